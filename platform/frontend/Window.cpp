/*
 * Runs the desktop window: it sets up SDL, an OpenGL 3.3 core context and Dear ImGui, feeds input
 * events onward and presents each frame. A frame goes through PollEvents, BeginFrame, the caller's
 * drawing and EndFrame; ReadPixels can then copy the picture. Resize keeps width_, height_, Screen
 * and the offscreen buffers in step, and the pointer conversions depend on those sizes. PollEvents
 * belongs outside a BeginFrame and EndFrame pair, because a resize replaces the buffers' storage
 * and leaves the window's own framebuffer bound.
 */
#include "platform/frontend/Window.h"

#include <SDL2/SDL.h>
// The GL headers declare functions such as glGenFramebuffers only if this is defined before they
// are included.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <imgui.h>
#include <imgui/backends/imgui_impl_opengl3.h>
#include <imgui/backends/imgui_impl_sdl.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/core/input/Input.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Screen.h"

namespace platform {

namespace {

constexpr int kReferenceWidth = 1080;
constexpr int kReferenceHeight = 1920;
constexpr float kFontPixels = 48.0f;

// The keys that also steer, as a keyboard stands in for the joystick.
const std::map<SDL_Keycode, std::pair<const char*, float>>& AxisKeys() {
    static const std::map<SDL_Keycode, std::pair<const char*, float>> keys = {
        {SDLK_LEFT, {"Horizontal", -1.0f}},
        {SDLK_RIGHT, {"Horizontal", 1.0f}},
        {SDLK_DOWN, {"Vertical", -1.0f}},
        {SDLK_UP, {"Vertical", 1.0f}}};
    return keys;
}

}  // namespace

Window::Window(bool visible, const std::string& fontFile) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("no display for a window: ") + SDL_GetError());
    }
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // first. Version 3.3 core matches the "#version 330 core" shaders.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const auto [width, height] = FitPortrait();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window_ =
        SDL_CreateWindow("Jubilora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    context_ = window_ != nullptr ? SDL_GL_CreateContext(window_) : nullptr;
    if (context_ == nullptr) {
        // Copied before the cleanup, since later SDL calls may replace the error text. The
        // destructor does not run when a constructor throws, so the window and SDL are released
        // here.
        const std::string reason = SDL_GetError();
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();
        throw std::runtime_error("no OpenGL 3 window: " + reason);
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Swaps do not wait for the display's refresh, so EndFrame sets no frame rate.
    SDL_GL_SetSwapInterval(0);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // The check comes first because ImGui may assert on a font file it cannot open. The fallback
    // below leaves font_ set, which font() relies on when it dereferences it.
    if (std::filesystem::is_regular_file(fontFile)) {
        font_ = io.Fonts->AddFontFromFileTTF(fontFile.c_str(), kFontPixels);
    }
    if (font_ == nullptr) {
        Log::Warning("The font " + fontFile + " cannot be read; labels use the built-in font");
        font_ = io.Fonts->AddFontDefault();
    }
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
    // Sets the first size without waiting for an event, so that the framebuffer exists before the
    // first BeginFrame.
    Resize(drawableWidth, drawableHeight);
}

Window::~Window() {
    // GL objects go while the context still lives, the ImGui back ends before the ImGui context,
    // and the GL context before its window.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::pair<int, int> Window::FitPortrait() {
    SDL_Rect usable{0, 0, kReferenceWidth, kReferenceHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The tighter side decides, with a tenth left free, and the window never starts larger than
    // the reference. A usable area of 1920 x 1040 gives the least of 1, 1.6 and 0.4875, so the
    // window is 526 x 936.
    const float scale = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / kReferenceWidth,
                                  0.9f * static_cast<float>(usable.h) / kReferenceHeight});
    return {std::max(1, static_cast<int>(kReferenceWidth * scale)),
            std::max(1, static_cast<int>(kReferenceHeight * scale))};
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        Handle(event);
    }
}

void Window::Handle(const SDL_Event& event) {
    const auto fingerPoint = [&](float x, float y) {
        // SDL reports touches as fractions from the top-left corner, so y is flipped: in a 540 x
        // 960 picture (0.5, 0.25) becomes (270, 720).
        return Vector2(x * static_cast<float>(width_), static_cast<float>(height_) * (1.0f - y));
    };
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int drawableWidth = 0;
                int drawableHeight = 0;
                SDL_GL_GetDrawableSize(window_, &drawableWidth, &drawableHeight);
                Resize(drawableWidth, drawableHeight);
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closed_ = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            break;
        case SDL_FINGERDOWN:
            Input::PointerDown(fingerPoint(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            Input::PointerMove(fingerPoint(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            Input::PointerUp(fingerPoint(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool held = event.type == SDL_KEYDOWN;
            // Auto-repeat events of a held key are skipped, so holding it reports a single press.
            if (event.key.repeat == 0) {
                Input::SetKey(SDL_GetKeyName(event.key.keysym.sym), held);
                const auto axis = AxisKeys().find(event.key.keysym.sym);
                if (axis != AxisKeys().end()) {
                    Input::SetAxis(axis->second.first, held ? axis->second.second : 0.0f);
                }
            }
            break;
        }
        default:
            break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    // SDL also sends mouse events made from touches; the finger cases in Handle already report
    // those, so taking them here would count a touch twice.
    if ((motion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID ||
        (!motion && event.button.button != SDL_BUTTON_LEFT)) {
        return;
    }
    // Kept in window coordinates with y down for ImGui, while the point given to Input is in
    // picture pixels with y up.
    mouseX_ = static_cast<float>(motion ? event.motion.x : event.button.x);
    mouseY_ = static_cast<float>(motion ? event.motion.y : event.button.y);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const Vector2 point(mouseX_ * static_cast<float>(width_) / static_cast<float>(std::max(windowWidth, 1)),
                        ScreenY(mouseY_));
    if (motion) {
        Input::PointerMove(point);
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseHeld_ = true;
        Input::PointerDown(point);
    } else {
        mouseHeld_ = false;
        Input::PointerUp(point);
    }
}

void Window::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    Screen::SetResolution(width_, height_);
    // The names are made once; later calls replace the storage behind them, so the old picture is
    // lost on a resize.
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colorBuffer_);
        glGenRenderbuffers(1, &depthBuffer_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

float Window::ScreenY(float windowY) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const float scale = static_cast<float>(height_) / static_cast<float>(std::max(windowHeight, 1));
    // With a 960 pixel picture in a window 480 units high, windowY 120 scales to 240 and gives 720
    // from the bottom.
    return static_cast<float>(height_) - windowY * scale;
}

void Window::BeginFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Must come after the SDL back end's NewFrame, which may write the mouse state itself, and
    // before ImGui::NewFrame, which reads it. The button is or-ed so that a press the back end saw
    // is kept.
    io.MousePos = ImVec2(mouseX_, mouseY_);
    io.MouseDown[0] = io.MouseDown[0] || mouseHeld_;
    ImGui::NewFrame();
}

void Window::EndFrame() {
    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
}

std::vector<std::uint8_t> Window::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                     4);
    // Reads the offscreen picture, since the window's back buffer is undefined after a swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run from the bottom; pictures from the top.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_ / 2; ++y) {
        // Row y trades places with its mirror from the end; with three rows only 0 and 2 swap and
        // the middle one stays.
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.end() - static_cast<std::ptrdiff_t>((y + 1) * row));
    }
    return pixels;
}

}  // namespace platform
