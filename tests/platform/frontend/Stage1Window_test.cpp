#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/boot/DataManager.h"
#include "game/data/loading/SceneChanger.h"
#include "platform/core/input/Input.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/frontend/Frontend.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/platform/frontend/MouseEvent.h"
#include "tests/platform/frontend/VirtualDisplay.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"

namespace {

// Codes the windowed run answers with, one per wait or check that can fail.
enum Outcome {
    Played = 0,
    NoWindow = 10,
    NeverPlayable,
    NoJoystick,
    JoystickNotDrawn,
    PressMissed,
    NoMoneyCounter,
    MoneyCounterNotDrawn,
    AvatarNotDrawn,
    AvatarDidNotWalk,
};
// What each code means, for the failure message.
const char* const kLegend =
    "10 no window, 11 Stage1 never playable, 12 no joystick, 13 joystick not drawn, 14 press missed the "
    "joystick, 15 no money counter, 16 money counter not drawn with its amount, 17 avatar not drawn where "
    "it stands, 18 a drag on the joystick did not walk the avatar";

constexpr int kBootFrames = 60 * 30;

// The whole game booted in a hidden window over a private X server, as `jubilora --screenshot` runs it.
class Stage1WindowPlay : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (!testing_support::VirtualDisplay::Shared().ready()) {
            GTEST_SKIP() << "no display for the window tests: "
                         << testing_support::VirtualDisplay::Shared().why();
        }
    }
};

// The last frame, read back, and questions about its pixels at screen points (from the bottom left).
class Picture {
private:
    std::vector<std::uint8_t> pixels_;
    int width_;
    int height_;

public:
    explicit Picture(const platform::Frontend& frontend)
        : pixels_(frontend.window().ReadPixels()),
          width_(frontend.window().width()),
          height_(frontend.window().height()) {}

    // Whether the pixel at `screen` is `color` within a small tolerance.
    bool Is(platform::Vector2 screen, const platform::Color& color) const {
        return Shades(screen, color, 1.0f);
    }
    // Whether the pixel at `screen` is `color` darkened by the world's light (to no less than 40 %).
    bool Lit(platform::Vector2 screen, const platform::Color& color) const {
        const std::uint8_t* pixel = At(screen);
        if (pixel == nullptr) {
            return false;
        }
        const float brightest = std::max({color.r, color.g, color.b}) * 255.0f;
        const float light =
            static_cast<float>(std::max({pixel[0], pixel[1], pixel[2]})) / std::max(brightest, 1.0f);
        return light >= 0.4f && Shades(screen, color, light);
    }
    // How many pixels of the rectangle between `from` and `to` pass `match`.
    template <typename Match>
    int Count(platform::Vector2 from, platform::Vector2 to, Match match) const {
        int count = 0;
        for (float y = from.y; y < to.y; y += 1.0f) {
            for (float x = from.x; x < to.x; x += 1.0f) {
                count += match(platform::Vector2(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

private:
    const std::uint8_t* At(platform::Vector2 screen) const {
        const int x = static_cast<int>(screen.x);
        const int y = height_ - 1 - static_cast<int>(screen.y);
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return nullptr;
        }
        return pixels_.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4;
    }
    bool Shades(platform::Vector2 screen, const platform::Color& color, float light) const {
        const std::uint8_t* pixel = At(screen);
        return pixel != nullptr && std::abs(pixel[0] - color.r * light * 255.0f) < 24.0f &&
               std::abs(pixel[1] - color.g * light * 255.0f) < 24.0f &&
               std::abs(pixel[2] - color.b * light * 255.0f) < 24.0f;
    }
};

// The screen rectangle of a canvas object: lower-left and upper-right corners.
std::pair<platform::Vector2, platform::Vector2> ScreenRect(const platform::GameObject& object) {
    const auto corners = object.GetComponent<platform::RectTransform>()->GetWorldCorners();
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

platform::Vector2 Centre(const std::pair<platform::Vector2, platform::Vector2>& rect) {
    return {(rect.first.x + rect.second.x) / 2.0f, (rect.first.y + rect.second.y) / 2.0f};
}

// A left-button mouse event at a screen point (from the bottom left), as the window's system sends it.
void PushMouse(const platform::Frontend& frontend, Uint32 type, platform::Vector2 screen) {
    SDL_Event event = testing_support::MouseEvent(type, static_cast<int>(screen.x),
                                                  frontend.window().height() - static_cast<int>(screen.y));
    SDL_PushEvent(&event);
}

// The money counter shows its plum bar and, after the record's money changed, the white amount.
Outcome CheckMoneyCounter(platform::Engine& engine, const platform::Frontend& frontend) {
    platform::GameObject* bar = platform::GameObject::Find("MoneyBar");
    const platform::Transform* amount = bar != nullptr ? bar->transform().Find("Text") : nullptr;
    if (amount == nullptr || bar->GetComponent<platform::Image>() == nullptr) {
        return NoMoneyCounter;
    }
    TALMERIX::DB::DataManager::user.set_StageMoney(1000.0f);
    engine.RunFrames(2);
    const Picture picture(frontend);
    const auto barRect = ScreenRect(*bar);
    const auto textRect = ScreenRect(amount->gameObject());
    const platform::Color barColor = bar->GetComponent<platform::Image>()->color();
    const int plum = picture.Count(barRect.first, barRect.second,
                                   [&](platform::Vector2 at) { return picture.Is(at, barColor); });
    const int white = picture.Count(textRect.first, textRect.second, [&](platform::Vector2 at) {
        return picture.Is(at, platform::Color::white());
    });
    return plum > 200 && white > 20 ? Played : MoneyCounterNotDrawn;
}

// The avatar's orange body shows where the main camera projects the middle of its body.
bool AvatarDrawn(const platform::Frontend& frontend) {
    platform::GameObject* avatar = platform::GameObject::Find("Player");
    const platform::Transform* body = avatar != nullptr ? avatar->transform().Find("Body") : nullptr;
    const auto* renderer =
        body != nullptr ? body->gameObject().GetComponent<platform::MeshRenderer>() : nullptr;
    if (renderer == nullptr || platform::Camera::main() == nullptr) {
        return false;
    }
    const platform::Vector3 at = platform::Camera::main()->WorldToScreenPoint(body->position());
    const Picture picture(frontend);
    const platform::Color orange = renderer->sharedMaterial()->color();
    return picture.Count({at.x - 4.0f, at.y - 4.0f}, {at.x + 4.0f, at.y + 4.0f},
                         [&](platform::Vector2 point) { return picture.Lit(point, orange); }) > 40;
}

// A mouse drag up from the stick's centre, held for a second, walks the avatar up the screen (+z).
Outcome DragWalks(platform::Engine& engine, const platform::Frontend& frontend, platform::Vector2 stick) {
    platform::GameObject* avatar = platform::GameObject::Find("Player");
    const platform::Vector3 start = avatar->transform().position();
    PushMouse(frontend, SDL_MOUSEBUTTONDOWN, stick);
    engine.RunFrames(2);
    PushMouse(frontend, SDL_MOUSEMOTION, {stick.x, stick.y + 100.0f});
    engine.RunFrames(60);
    PushMouse(frontend, SDL_MOUSEBUTTONUP, {stick.x, stick.y + 100.0f});
    engine.RunFrames(2);
    const platform::Vector3 walked = avatar->transform().position() - start;
    return walked.z > 1.0f && std::abs(walked.x) < 0.3f ? Played : AvatarDidNotWalk;
}

// Boots Stage1 in the hidden window; the joystick, the money counter and the avatar show where they are,
// a press lands on the stick, and a mouse drag on it walks the avatar.
TEST_F(Stage1WindowPlay, TheParkShowsItsHudAndAvatarAndTheMouseWalksTheAvatar) {
    EXPECT_EQ(RunGame([](platform::Engine& engine) {
                  std::unique_ptr<platform::Frontend> frontend;
                  try {
                      frontend = std::make_unique<platform::Frontend>(engine, false);
                  } catch (const std::runtime_error&) {
                      return NoWindow;
                  }
                  if (!testing_support::BootIntoStage1(engine)) {
                      return NeverPlayable;
                  }
                  engine.RunFrames(30);
                  platform::GameObject* joystick = platform::GameObject::Find("Joystick");
                  if (joystick == nullptr || joystick->GetComponent<platform::Image>() == nullptr) {
                      return NoJoystick;
                  }
                  const platform::Vector2 centre = Centre(ScreenRect(*joystick));
                  if (!Picture(*frontend).Is(centre, joystick->GetComponent<platform::Image>()->color())) {
                      return JoystickNotDrawn;
                  }
                  if (const Outcome money = CheckMoneyCounter(engine, *frontend); money != Played) {
                      return money;
                  }
                  if (!AvatarDrawn(*frontend)) {
                      return AvatarNotDrawn;
                  }
                  PushMouse(*frontend, SDL_MOUSEBUTTONDOWN, centre);
                  engine.RunFrames(2);
                  const platform::Vector3 pointer = platform::Input::mousePosition();
                  const bool hit = platform::Input::GetMouseButton(0) &&
                                   joystick->GetComponent<platform::Image>()->Raycast({pointer.x, pointer.y});
                  PushMouse(*frontend, SDL_MOUSEBUTTONUP, centre);
                  engine.RunFrames(2);
                  return hit ? DragWalks(engine, *frontend, centre) : PressMissed;
              }),
              Played)
        << kLegend;
}

}  // namespace
