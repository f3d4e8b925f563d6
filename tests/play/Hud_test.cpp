/*
 * Boots Stage1 once and runs four checks of the interface on that same running stage: the money
 * bar, the icon flight, the toast and the camera queue. Each check sets something off, advances
 * the engine by frames and answers kPlayed or the Step it got stuck on, which then picks the text
 * of the failure message.
 */
#include <array>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/data/boot/DataManager.h"
#include "game/data/loading/SceneChanger.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/currency/UIMessege.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Object.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/GameFixture.h"

namespace {

using TALMERIX::CameraManager;
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::UI::MoneyUI;
using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::Component::UI::UIMessege;

constexpr int kBootFrames = 60 * 30;

// What each failed step of a run waited for.
enum Step {
    kPlayed = 0,
    kBoot,
    kCounter,
    kFlightEnd,
    kIcons,
    kToastShown,
    kToastBack,
    kMovesInTurn,
    kFrozen,
    kFreed,
};
// Indexed by Step, so a new step needs its text at the same position and a larger array size.
constexpr std::array<const char*, 10> kWaitedFor = {
    "",
    "Stage1 to become playable",
    "the money bar to read 1.0k",
    "a flight of seven money icons to end",
    "seven money icons in the air when the flight ended",
    "a toast with its text on screen",
    "the toast to leave the screen",
    "two camera moves to end one after the other",
    "the avatar to stay frozen through both moves",
    "the avatar to be free once the camera settled",
};

// All the conditions must hold in the same frame: the scene being active is not enough while the
// stick, the player or the camera is still busy.
bool Boot(platform::Engine& engine) {
    return engine.RunUntil(kBootFrames, [] {
        return platform::SceneManager::GetActiveScene().name() == "Stage1" && SceneChanger::IsReadyMove &&
               UIJoystick::Instance().isjoyStickMove && !Player::isProcessing &&
               CameraManager::IsCameraReady();
    });
}

// Counts direct children by their own active flag, so a hidden parent does not lower the number.
int ActiveChildren(const platform::Transform& holder) {
    int shown = 0;
    for (int i = 0; i < holder.childCount(); ++i) {
        shown += holder.GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    }
    return shown;
}

int MoneyOnTheBar(platform::Engine& engine) {
    TALMERIX::DB::DataManager::user.set_StageMoney(1000.0f);
    engine.RunFrames(1);
    return MoneyUI::Instance().moneyText->text() == "1.0k" ? kPlayed : kCounter;
}

int IconsFly(platform::Engine& engine) {
    UIIndicator& hub = UIIndicator::Instance();
    bool ended = false;
    // The lambda captures nothing and takes its state as parameters: the closure is gone after
    // this statement, while the coroutine may still be suspended and keeps its parameters in its
    // own frame.
    [](UIIndicator& flights, bool& done) -> platform::Task<void> {
        co_await flights.MoneyMoveToUI(TALMERIX::DB::GoodsType::Gold, 7, nullptr);
        done = true;
    }(hub, ended)
                                                .Forget();
    if (!engine.RunUntil(60, [&ended] { return ended; })) {
        return kFlightEnd;
    }
    // Counted right after the flight reports its end, with no further frame run after that; the
    // match is exact, so an eighth active child fails it too.
    return ActiveChildren(*hub.moneyUITrf) == 7 ? kPlayed : kIcons;
}

// Matching the text as well as the active state keeps another toast on screen from being taken for
// this one.
UIMessege* ShownToast() {
    for (UIMessege* toast : platform::Object::FindObjectsOfType<UIMessege>()) {
        if (toast->gameObject().activeInHierarchy() && toast->contextText->text() == "Hello") {
            return toast;
        }
    }
    return nullptr;
}

int Toast(platform::Engine& engine) {
    UIIndicator::Instance().OpenUIMessage("Hello");
    engine.RunFrames(1);
    if (ShownToast() == nullptr) {
        return kToastShown;
    }
    return engine.RunUntil(120, [] { return ShownToast() == nullptr; }) ? kPlayed : kToastBack;
}

int CameraMovesInTurn(platform::Engine& engine) {
    CameraManager& director = CameraManager::Instance();
    platform::Transform& target = platform::GameObject::Create("Sight")->transform();
    target.set_position({6, 0, 6});
    int done = 0;
    director.MoveCamToTarget(&target, 0.5f, [&done] { ++done; });
    director.MoveCamToTarget(&target, 0.5f, [&done] { ++done; });
    int freeFrames = 0;
    // Steps one frame at a time so that the stick can be sampled after each; it gives up after 240
    // frames if the second callback has not come.
    for (int frame = 0; frame < 240 && done < 2; ++frame) {
        engine.RunFrames(1);
        // Frames count only while a move is outstanding, since the stick may rightly be free once
        // the second has ended. Two free frames are tolerated, three fail.
        freeFrames += UIJoystick::Instance().isjoyStickMove && done < 2 ? 1 : 0;
    }
    if (done < 2) {
        return kMovesInTurn;
    }
    if (freeFrames > 2) {
        return kFrozen;
    }
    // The second callback does not prove that the camera has settled, so readiness and the freed
    // stick get their own wait of up to 90 frames.
    return engine.RunUntil(
               90, [] { return CameraManager::IsCameraReady() && UIJoystick::Instance().isjoyStickMove; })
               ? kPlayed
               : kFreed;
}

class HudPlay : public testing_support::GameTest {};

// On Stage1 the money bar shows the short form of the balance, earnings fly into the bar, a toast comes
// and goes, and two camera visits asked at once run one after the other with the avatar held still.
TEST_F(HudPlay, CountersFlightsToastsAndQueuedCameraMovesOnStage1) {
    const int step = RunSteps({[](platform::Engine& engine) { return Boot(engine) ? kPlayed : kBoot; },
                               MoneyOnTheBar, IconsFly, Toast, CameraMovesInTurn});
    // A negative step must stop the test here: cast to an unsigned index below, it would be far
    // out of range and make the lookup throw.
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kPlayed) << "waited for " << kWaitedFor.at(static_cast<std::size_t>(step));
}

}  // namespace
