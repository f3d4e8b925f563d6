#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
struct ImFont;
union SDL_Event;

namespace platform {

// A desktop window with an OpenGL 3 context and Dear ImGui on it. The frame is drawn into an offscreen
// picture of the screen's size, so that it can be read back, and then shown in the window. Screen points
// are pixels from the bottom-left corner, as Input and Screen count them.
class Window {
private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned depthBuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    ImFont* font_ = nullptr;
    bool closed_ = false;
    // The mouse as the window's events left it, in window coordinates, handed to ImGui each frame, as
    // its back end reads the mouse only while the window has the keyboard focus.
    float mouseX_ = -1.0f;
    float mouseY_ = -1.0f;
    bool mouseHeld_ = false;

public:
    // Opens a resizable portrait window, the 1080 x 1920 reference screen scaled down to fit the display,
    // hidden when `visible` is false; labels use `fontFile`. Throws std::runtime_error when no display or
    // no OpenGL 3 context can be had.
    Window(bool visible, const std::string& fontFile);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    ImFont& font() const { return *font_; }
    // True once the person closed the window.
    bool closed() const { return closed_; }

    // Hands the window's pending events to ImGui, Input and Screen; a close marks the window closed.
    void PollEvents();
    // Starts a frame: the offscreen picture bound, a new ImGui frame begun.
    void BeginFrame();
    // Ends a frame: ImGui drawn over the picture, the picture shown in the window.
    void EndFrame();
    // The last frame's pixels, RGBA rows from the top.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    // The reference screen's size scaled down to fit the display's usable area.
    static std::pair<int, int> FitPortrait();
    void Resize(int width, int height);
    float ScreenY(float windowY) const;
};

}  // namespace platform
