#include <cstdio>

#include <gtest/gtest.h>

#include "framework/ui/UiKitTypes.h"
#include "game/data/boot/DataManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/shop/UIItemShop.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ParkDriver.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"

namespace {

using platform::LayoutRebuilder;
using TALMERIX::Component::UI::UIIndicator;

class LayoutPassOverPlay : public testing_support::GameTest {};

int Boot(platform::Engine& engine) {
    LayoutRebuilder::CheckPassedOverTrees(true);
    Orrivane::UI::UiKitTypes::Register();
    return testing_support::BootIntoStage1(engine) ? 0 : 1;
}

int PlayAWhile(platform::Engine& engine) {
    engine.RunFrames(60 * 5);
    return 0;
}

// The money counter's label grows and shrinks with the sums it shows, and its bar's row follows.
int MoneyComesAndGoes(platform::Engine& engine) {
    for (const float money : {7.0f, 1000.0f, 123456.0f, 55.0f, 2500000.0f}) {
        TALMERIX::DB::DataManager::user.set_StageMoney(money);
        engine.RunFrames(30);
    }
    return 0;
}

// The player plays the park on their own a while: walks, pays pads, serves, taps its windows away.
int PlayThePark(platform::Engine& engine) {
    constexpr float kMinutes = 4.0f;
    testing_support::ParkDriver driver(engine, kMinutes, kMinutes);
    driver.PlayToEnd();
    return 0;
}

// The player taps the item shop's button in the HUD and looks at the shop a while.
int OpenShop(platform::Engine& engine) {
    platform::GameObject* object = platform::GameObject::Find("ItemShopBtn");
    if (!testing_support::TapOrSayWhy(
            engine, object != nullptr ? object->GetComponent<platform::Button>() : nullptr) ||
        !engine.RunUntil(60 * 3, [] {
            const UIItemShop* shop = UIIndicator::Instance().uiItemShop.Get();
            return shop != nullptr && shop->gameObject().activeInHierarchy();
        })) {
        return 2;
    }
    engine.RunFrames(60 * 2);
    return 0;
}

int NoneMoved(platform::Engine&) {
    std::fprintf(stderr, "%d layout trees passed over, %d of them moved by a rebuild\n",
                 LayoutRebuilder::passedOverTrees(), LayoutRebuilder::passedOverTreesThatMoved());
    if (LayoutRebuilder::passedOverTrees() == 0) {
        return 3;
    }
    return LayoutRebuilder::passedOverTreesThatMoved() == 0 ? 0 : 4;
}

// The per-frame layout passes over a tree only where a rebuild would change nothing: with the check on,
// every tree passed over from the loading screen to Stage1, through a few seconds of play, a money counter
// that changes its width, minutes of the park played and the item shop's opening is rebuilt all the same,
// and none of them moves.
TEST_F(LayoutPassOverPlay, ATreePassedOverIsOneARebuildLeavesAlone) {
    const int step = RunSteps({Boot, PlayAWhile, MoneyComesAndGoes, PlayThePark, OpenShop, NoneMoved});
    EXPECT_EQ(step, 0) << FailedWait(step, {"Stage1 to become playable", "the item shop to open",
                                            "a layout tree passed over", "no tree passed over to move"});
}

}  // namespace
