/*
 * Runs the real front end on a live engine in a virtual display and judges it by what comes out:
 * pixels read back from the window, input state, log entries and engine flags. The fixture brings
 * up the engine, registers the component types, opens the front end, loads one shared scene and
 * runs a single frame. Drawing tests therefore read the picture at once, while input tests push
 * SDL events and must run further frames before looking. Screen points count from the bottom-left
 * corner, but SDL mouse events count from the top-left.
 */
#include "platform/frontend/Frontend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/PlatformTypes.h"
#include "platform/core/input/Input.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Paths.h"
#include "platform/render/cameras/Camera.h"
#include "platform/ui/gui/GUI.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/SpriteLibrary.h"
#include "tests/platform/frontend/MouseEvent.h"
#include "tests/platform/frontend/VirtualDisplay.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// Channels are ints, so tests can add them without wrapping at 255; alpha is dropped.
struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
};

// One camera clearing to dark teal and looking along +Z at a red cube, a blue sphere, a green mesh the
// front end does not know and a playing effect above them, with a yellow swatch in the screen's lower-left
// corner, a label whose digits are tagged red in the upper-left one, a white label outlined in cyan a
// quarter of the way up the left edge, and a magenta image three times the size of the masked rectangle it
// sits in, in the lower-right one.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
    {"type": "platform.Camera", "fields": {"backgroundColor": [0.1, 0.3, 0.3, 0]}}]},
  {"name": "Crate", "scale": [2, 2, 2], "components": [
    {"type": "platform.MeshFilter", "fields": {"mesh": "Cube"}},
    {"type": "platform.MeshRenderer", "fields": {"materials": [{"colors": {"_Color": [1, 0, 0, 1]}}]}}]},
  {"name": "Ball", "position": [3, 0, 0], "components": [
    {"type": "platform.MeshFilter", "fields": {"mesh": "Sphere"}},
    {"type": "platform.MeshRenderer", "fields": {"materials": [{"colors": {"_Color": [0, 0, 1, 1]}}]}}]},
  {"name": "Teapot", "position": [-3, 0, 0], "components": [
    {"type": "platform.MeshFilter", "fields": {"mesh": "Teapot"}},
    {"type": "platform.MeshRenderer", "fields": {"materials": [{"colors": {"_Color": [0, 1, 0, 1]}}]}}]},
  {"name": "Sparkle", "position": [0, 3, 0], "components": [{"type": "platform.ParticleSystem"}]},
  {"name": "Hud", "components": [{"type": "platform.RectTransform"}, {"type": "platform.Canvas"}], "children": [
    {"name": "Clip", "components": [
      {"type": "platform.RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0],
                                                    "sizeDelta": [100, 100], "anchoredPosition": [-60, 60]}},
      {"type": "platform.RectMask2D"}], "children": [
      {"name": "Spill", "components": [
        {"type": "platform.RectTransform", "fields": {"sizeDelta": [300, 300]}},
        {"type": "platform.Image", "fields": {"color": [1, 0, 1, 1]}}]}]},
    {"name": "Money", "components": [
      {"type": "platform.RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1],
                                                    "sizeDelta": [300, 100], "anchoredPosition": [160, -60]}},
      {"type": "platform.TextMeshProUGUI", "fields": {"text": "<color=#FF0000>888</color>", "fontSize": 80}}]},
    {"name": "Outlined", "components": [
      {"type": "platform.RectTransform", "fields": {"anchorMin": [0, 0.25], "anchorMax": [0, 0.25],
                                                    "sizeDelta": [300, 100], "anchoredPosition": [160, 0]}},
      {"type": "platform.TextMeshProUGUI", "fields": {"text": "888", "fontSize": 80,
                                                      "outlineColor": [0, 1, 1, 1], "outlineWidth": 0.5}}]},
    {"name": "Swatch", "components": [
      {"type": "platform.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
                                                    "sizeDelta": [100, 100], "anchoredPosition": [60, 60]}},
      {"type": "platform.Image", "fields": {"color": [1, 1, 0, 1]}}]}]}
]})";

// An OnGUI button that counts its presses.
class PressCounter : public platform::Behaviour {
public:
    int presses = 0;
    void OnGUI() override {
        // The rectangle spans x 100 to 300 and y 300 to 380, so a mouse event at window pixel
        // (200, 340) hits its middle.
        if (platform::GUI::Button(platform::Rect(100, 300, 200, 80), "Press me")) {
            ++presses;
        }
    }
};

// A skip in SetUp returns from it at once; googletest then leaves out the test body but still runs
// TearDown, which has to cope with a half-built fixture.
class FrontendTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (!testing_support::VirtualDisplay::Shared().ready()) {
            GTEST_SKIP() << "no display for the window tests: "
                         << testing_support::VirtualDisplay::Shared().why();
        }
        platform::PlatformTypes::Register();
        try {
            frontend_ = std::make_unique<platform::Frontend>(engine(), false);
        } catch (const std::runtime_error& failure) {
            // Only a std::runtime_error from the constructor turns into a skip; another kind of
            // exception is not caught here.
            GTEST_SKIP() << failure.what();
        }
        // The file has to exist before LoadNow asks for the scene by its name.
        WriteAsset("Scenes/Yard.json", kScene);
        ASSERT_TRUE(engine().scenes().LoadNow("Yard"));
        // This frame is what the tests see when they call ReadPixels without running the engine
        // themselves.
        engine().Tick();
    }
    void TearDown() override {
        // The front end was built on the engine, so it goes before the base fixture takes the
        // engine down. After a skipped SetUp the pointer is null and reset does nothing.
        frontend_.reset();
        // The screen size is reached through static calls and follows the window while a front end
        // lives, so a fixed size is put back for whatever test runs next.
        platform::Screen::SetResolution(1080, 1920);
        EngineFixture::TearDown();
    }

    // Valid only in a test body, where SetUp has run through and the pointer is set.
    platform::Frontend& frontend() { return *frontend_; }

    // The picture's pixel at a screen point (pixels from the bottom-left corner).
    Pixel At(const std::vector<std::uint8_t>& picture, Vector2 screen) {
        const int width = frontend_->window().width();
        const int x = static_cast<int>(screen.x);
        // Rows are stored from the top while screen points count from the bottom: in a window 700
        // high, y = 60 is row 639. The caller keeps the point inside the window, as the offset is
        // used unchecked.
        const int y = frontend_->window().height() - 1 - static_cast<int>(screen.y);
        // Four bytes per pixel, rows without padding: width 400, row 639, x 10 gives (639 * 400 +
        // 10) * 4 = 1022440.
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return {picture[at], picture[at + 1], picture[at + 2]};
    }
    // How many pixels within `radius` of a screen point `match` takes.
    int CountNear(const std::vector<std::uint8_t>& picture, Vector2 centre, int radius,
                  const std::function<bool(Pixel)>& match) {
        int count = 0;
        // The area is a square with both ends included, so radius 50 looks at 101 x 101 = 10201
        // points. The whole square has to lie inside the window.
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                count +=
                    match(At(picture, {centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy)}))
                        ? 1
                        : 0;
            }
        }
        return count;
    }
    // Needs a main camera and an object of that name, since both pointers are used directly. The
    // depth in z is dropped.
    Vector2 Projected(const char* object) {
        const Vector3 point = platform::Camera::main()->WorldToScreenPoint(
            platform::GameObject::Find(object)->transform().position());
        return {point.x, point.y};
    }
    // SDL copies the event into its queue, so the caller may change and push the same one again.
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on error. A failed assertion leaves only this helper, not the test that called it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event Mouse(Uint32 type, int x, int y) { return testing_support::MouseEvent(type, x, y); }

    std::unique_ptr<platform::Frontend> frontend_;
};

TEST_F(FrontendTest, TheScreenIsAFittedPortraitOfTheWindow) {
    EXPECT_EQ(platform::Screen::width(), frontend().window().width());
    EXPECT_EQ(platform::Screen::height(), frontend().window().height());
    EXPECT_GT(platform::Screen::height(), platform::Screen::width());
    // The target ratio is 0.5625; the tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(
        static_cast<float>(platform::Screen::width()) / static_cast<float>(platform::Screen::height()),
        1080.0f / 1920.0f, 0.01f);
}

// The limits ask for a clearly dominant channel rather than 255, because light darkens the
// surfaces. The teapot's mesh is not a known primitive, yet it must still show up in its
// material's colour.
TEST_F(FrontendTest, EachRendererShowsInItsColourWhereTheCameraProjectsIt) {
    const std::vector<std::uint8_t> picture = frontend().window().ReadPixels();
    const Pixel crate = At(picture, Projected("Crate"));
    EXPECT_GT(crate.r, 100);
    EXPECT_LT(crate.g + crate.b, 60);
    const Pixel ball = At(picture, Projected("Ball"));
    EXPECT_GT(ball.b, 100);
    EXPECT_LT(ball.r + ball.g, 60);
    const Pixel teapot = At(picture, Projected("Teapot"));
    EXPECT_GT(teapot.g, 100);
    EXPECT_LT(teapot.r + teapot.b, 60);
    // Three mesh renderers and one particle system make four; the canvas items do not count.
    EXPECT_EQ(frontend().world().drawnLastFrame(), 4);
}

TEST_F(FrontendTest, APlayingEffectShowsBillboardsAroundItsObject) {
    const std::vector<std::uint8_t> picture = frontend().window().ReadPixels();
    const Vector2 centre = Projected("Sparkle");
    // The filter takes bright, yellowish pixels. Neither the teal background nor the pure red,
    // blue and green meshes can pass it, so the matches come from the effect.
    EXPECT_GT(CountNear(picture, centre, 40, [](Pixel p) { return p.r > 200 && p.g > 200 && p.b < 180; }),
              20);
}

TEST_F(FrontendTest, ALabelDrawsItsTextInItsRichTextColourInsideItsRectangle) {
    const std::vector<std::uint8_t> picture = frontend().window().ReadPixels();
    const float top = static_cast<float>(frontend().window().height());
    const auto red = [](Pixel p) { return p.r > 180 && p.g < 80 && p.b < 80; };
    // The label is 300 x 100 around (160, top - 60), so it reaches from top - 110 to top - 10,
    // exactly the height of the square searched.
    EXPECT_GT(CountNear(picture, {160.0f, top - 60.0f}, 50, red), 100);
    // This square ends at top - 150, which is 40 pixels below the label's lower edge.
    EXPECT_EQ(CountNear(picture, {160.0f, top - 200.0f}, 50, red), 0);
}

TEST_F(FrontendTest, AnOutlinedLabelHasARimOfItsOutlineColour) {
    const std::vector<std::uint8_t> picture = frontend().window().ReadPixels();
    // The label's anchor is at a quarter of the height with no vertical offset, so its centre is
    // at y = 175 in a window 700 high.
    const Vector2 label(160.0f, static_cast<float>(frontend().window().height()) * 0.25f);
    const auto cyan = [](Pixel p) { return p.r < 80 && p.g > 180 && p.b > 180; };
    const auto white = [](Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(CountNear(picture, label, 50, cyan), 100);
    EXPECT_GT(CountNear(picture, label, 50, white), 100) << "the glyphs stay in their own colour on top";
    EXPECT_EQ(
        CountNear(picture, {160.0f, static_cast<float>(frontend().window().height()) - 60.0f}, 50, cyan), 0)
        << "a label without an outline has none";
}

TEST_F(FrontendTest, TheWorldClearsToTheCamerasBackgroundColour) {
    const std::vector<std::uint8_t> picture = frontend().window().ReadPixels();
    // Ten pixels in from the top-right corner, where the scene places nothing.
    const Pixel corner = At(picture, {static_cast<float>(frontend().window().width()) - 10.0f,
                                      static_cast<float>(frontend().window().height()) - 10.0f});
    // 0.1 * 255 = 25.5 and 0.3 * 255 = 76.5, so the expected bytes are 26 and 77. The narrow
    // tolerance also shows that the clear colour is not shaded.
    EXPECT_NEAR(corner.r, 26, 3);
    EXPECT_NEAR(corner.g, 77, 3);
    EXPECT_NEAR(corner.b, 77, 3);
}

TEST_F(FrontendTest, ACanvasImageDrawsOverTheWorldAtItsRectangle) {
    const std::vector<std::uint8_t> picture = frontend().window().ReadPixels();
    const Pixel swatch = At(picture, {60.0f, 60.0f});
    EXPECT_GT(swatch.r, 200);
    EXPECT_GT(swatch.g, 200);
    EXPECT_LT(swatch.b, 40);
    // The swatch covers x 10 to 110, so this point is 30 pixels past its right edge. Low red is
    // enough to rule out yellow.
    const Pixel beside = At(picture, {140.0f, 60.0f});
    EXPECT_LT(beside.r, 200);
}

// A 200 x 100 image at the screen's centre showing a two-pixel picture (red left, blue right), and above it
// an image whose sprite's picture is missing, which shows the sprite's green swatch instead.
TEST_F(FrontendTest, ASpriteShowsItsPictureOrWithoutOneItsSwatch) {
    const std::filesystem::path folder = platform::Paths::resourcesPath() / "Pictures";
    std::filesystem::create_directories(folder);
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    // The stride is 8 bytes, two pixels of four channels. The folder is created first because stb
    // does not make directories, and the call returns 0 on failure.
    ASSERT_NE(stbi_write_png((folder / "halves.png").string().c_str(), 2, 1, 4, pixels, 8), 0);
    WriteAsset("Resources/Pictures/sprites.json", R"({"sprites": [
        {"name": "Halves", "size": [2, 1], "image": "halves.png"},
        {"name": "Lost", "size": [4, 4], "image": "lost.png", "color": [0, 1, 0, 1]}]})");
    // Hangs an image under Hud, the object with the canvas. The anchors stay at their defaults, so
    // the position counts from the screen's centre.
    const auto place = [](const char* name, const char* sprite, Vector2 at, Vector2 size) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->transform().SetParent(&platform::GameObject::Find("Hud")->transform());
        auto* rect = object->AddComponent<platform::RectTransform>();
        rect->set_sizeDelta(size);
        rect->set_anchoredPosition(at);
        object->AddComponent<platform::Image>()->set_sprite(platform::SpriteLibrary::Load(sprite));
    };
    place("Picture", "Pictures/Halves", {0, 0}, {200, 100});
    place("Swatch2", "Pictures/Lost", {0, 150}, {100, 100});
    // Recording starts after both sprites are loaded and placed, so the one warning expected below
    // arises while the frames run.
    platform::testing::LogRecorder log;
    // With two frames, a warning repeated on each frame would be counted twice and fail the test.
    engine().RunFrames(2);
    const std::vector<std::uint8_t> picture = frontend().window().ReadPixels();
    const Vector2 centre(static_cast<float>(frontend().window().width()) / 2.0f,
                         static_cast<float>(frontend().window().height()) / 2.0f);
    // The picture reaches 100 pixels to each side, so an offset of 50 samples the middle of each
    // half, well away from the seam.
    const Pixel left = At(picture, {centre.x - 50.0f, centre.y});
    const Pixel right = At(picture, {centre.x + 50.0f, centre.y});
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 60);
    const Pixel swatch = At(picture, {centre.x, centre.y + 150.0f});
    EXPECT_GT(swatch.g, 200);
    EXPECT_LT(swatch.r + swatch.b, 60);
    EXPECT_EQ(log.count(platform::LogType::Warning), 1) << "the missing picture is told once";
}

TEST_F(FrontendTest, AMaskClipsWhatIsBelowItToItsRectangle) {
    const std::vector<std::uint8_t> picture = frontend().window().ReadPixels();
    const float right = static_cast<float>(frontend().window().width());
    const auto magenta = [](Pixel p) { return p.r > 200 && p.g < 40 && p.b > 200; };
    EXPECT_TRUE(magenta(At(picture, {right - 60.0f, 60.0f})));
    // The mask covers x from right - 110 to right - 10 and y from 10 to 110, while its image
    // reaches from right - 210 and up to y = 210. This point and the next lie within the image but
    // outside the mask, so only clipping can keep them from being magenta.
    EXPECT_FALSE(magenta(At(picture, {right - 180.0f, 60.0f})));
    EXPECT_FALSE(magenta(At(picture, {right - 60.0f, 180.0f})));
}

TEST_F(FrontendTest, AScreenshotIsAPngOfTheLastFrame) {
    const std::string file = (folder() / "frame.png").string();
    ASSERT_TRUE(frontend().WriteScreenshot(file));
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for four channels gives the same RGBA layout as ReadPixels, whatever the file holds;
    // the deleter hands the buffer back to stb.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> loaded(
        stbi_load(file.c_str(), &width, &height, &channels, 4), &stbi_image_free);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(width, frontend().window().width());
    EXPECT_EQ(height, frontend().window().height());
    // No frame runs between the screenshot and this read, so both show the same frame and can be
    // compared byte for byte.
    const std::vector<std::uint8_t> picture = frontend().window().ReadPixels();
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), loaded.get()));
}

TEST_F(FrontendTest, AScreenshotToAnUnwritablePlaceFailsAndSaysSo) {
    platform::testing::LogRecorder log;
    // The folder "missing" is never created, so the file cannot be opened.
    EXPECT_FALSE(frontend().WriteScreenshot((folder() / "missing" / "frame.png").string()));
    ASSERT_FALSE(log.messages().empty());
    EXPECT_EQ(log.messages().back().type, platform::LogType::Error);
}

TEST_F(FrontendTest, TheLeftButtonIsThePointerCountedFromTheBottom) {
    const int height = frontend().window().height();
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40));
    engine().RunFrames(2);
    EXPECT_TRUE(platform::Input::GetMouseButton(0));
    // The pointer's y is height - 40, without the extra 1 that At subtracts to find a pixel row.
    EXPECT_EQ(platform::Input::mousePosition(), Vector3(30.0f, static_cast<float>(height - 40), 0.0f));
    Push(Mouse(SDL_MOUSEMOTION, 80, 40));
    Push(Mouse(SDL_MOUSEBUTTONUP, 80, 40));
    engine().RunFrames(2);
    EXPECT_FALSE(platform::Input::GetMouseButton(0));
    EXPECT_EQ(platform::Input::mousePosition(), Vector3(80.0f, static_cast<float>(height - 40), 0.0f));
}

// Neither key is released, so both count as held when the checks run. Only the type and key code
// are filled in; the rest of the event is zero.
TEST_F(FrontendTest, KeysReachInputAndArrowsSteer) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    Push(key);
    key.key.keysym.sym = SDLK_LEFT;
    Push(key);
    engine().RunFrames(2);
    EXPECT_TRUE(platform::Input::GetKey("Space"));
    EXPECT_FLOAT_EQ(platform::Input::GetAxisRaw("Horizontal"), -1.0f);
}

TEST_F(FrontendTest, AResizedWindowResizesTheScreen) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 700);
    // A resize passes through the window system and may take several frames to arrive, so the test
    // polls instead of counting on a fixed number.
    EXPECT_TRUE(engine().RunUntil(120, [] { return platform::Screen::width() == 400; }))
        << "waited for the resize to reach the screen";
    EXPECT_EQ(platform::Screen::height(), 700);
    // The picture read back must follow the new size too, at four bytes per pixel.
    EXPECT_EQ(frontend().window().ReadPixels().size(), 400u * 700u * 4u);
}

// Hover, press and release are pushed one at a time with frames between them, so OnGUI passes run
// in each state. Frames go on after the release, so a count of 1 also shows that one click is not
// reported again.
TEST_F(FrontendTest, AClickOnAnOnGuiButtonPressesItInTheNextPass) {
    auto* counter = platform::GameObject::Create("Debug")->AddComponent<PressCounter>();
    engine().RunFrames(2);
    Push(Mouse(SDL_MOUSEMOTION, 200, 340));
    engine().RunFrames(2);
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 200, 340));
    engine().RunFrames(2);
    Push(Mouse(SDL_MOUSEBUTTONUP, 200, 340));
    engine().RunFrames(3);
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(FrontendTest, ClosingTheWindowPausesAndQuitsTheApplication) {
    SDL_Event close{};
    close.type = SDL_QUIT;
    Push(close);
    // A single tick must be enough for the close event to take effect.
    engine().Tick();
    EXPECT_TRUE(engine().paused());
    EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
