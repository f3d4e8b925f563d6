#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/data/loading/SceneChanger.h"
#include "platform/core/input/Input.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/frontend/Frontend.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/platform/frontend/VirtualDisplay.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"

namespace {

// Codes the windowed run answers with, one per wait or check that can fail.
enum Outcome { Played = 0, NoWindow = 10, NeverPlayable, NoJoystick, JoystickNotDrawn, PressMissed };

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

// Whether the picture shows `image`'s colour at `centre`, the middle of its rectangle.
bool DrawnAt(const platform::Frontend& frontend, const platform::Image& image, platform::Vector2 centre) {
    const std::vector<std::uint8_t> picture = frontend.window().ReadPixels();
    const auto at = [&](platform::Vector2 screen) {
        const int row = frontend.window().height() - 1 - static_cast<int>(screen.y);
        return picture.data() + (static_cast<std::size_t>(row) * frontend.window().width() +
                                 static_cast<std::size_t>(screen.x)) *
                                    4;
    };
    const std::uint8_t* pixel = at(centre);
    const platform::Color color = image.color();
    return std::abs(pixel[0] - color.r * 255.0f) < 24.0f && std::abs(pixel[1] - color.g * 255.0f) < 24.0f &&
           std::abs(pixel[2] - color.b * 255.0f) < 24.0f;
}

TEST_F(Stage1WindowPlay, TheParkShowsItsJoystickWhereThePointerFindsIt) {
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
                  const auto corners = joystick->GetComponent<platform::RectTransform>()->GetWorldCorners();
                  const platform::Vector2 centre((corners[0].x + corners[2].x) / 2.0f,
                                                 (corners[0].y + corners[2].y) / 2.0f);
                  if (!DrawnAt(*frontend, *joystick->GetComponent<platform::Image>(), centre)) {
                      return JoystickNotDrawn;
                  }
                  SDL_Event press{};
                  press.type = SDL_MOUSEBUTTONDOWN;
                  press.button.button = SDL_BUTTON_LEFT;
                  press.button.x = static_cast<int>(centre.x);
                  press.button.y = frontend->window().height() - static_cast<int>(centre.y);
                  SDL_PushEvent(&press);
                  engine.RunFrames(2);
                  const platform::Vector3 pointer = platform::Input::mousePosition();
                  const bool hit = platform::Input::GetMouseButton(0) &&
                                   joystick->GetComponent<platform::Image>()->Raycast({pointer.x, pointer.y});
                  return hit ? Played : PressMissed;
              }),
              Played);
}

}  // namespace
