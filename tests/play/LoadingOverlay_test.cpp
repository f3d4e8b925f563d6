#include <gtest/gtest.h>

#include <string>

#include "framework/ui/UiKitTypes.h"
#include "framework/ui/loading/SimpleLoading.h"
#include "framework/ui/loading/SimpleLoadingView.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/support/GameFixture.h"

namespace {

using Orrivane::Util::SimpleLoading;
using Orrivane::Util::SimpleLoadingView;

constexpr int kBootFrames = 60 * 30;

// The overlay's parts as the shipped template names them.
platform::GameObject* OverlayPart(const std::string& path) {
    auto* view = platform::Object::FindObjectOfType<SimpleLoadingView>();
    platform::Transform* part = view != nullptr ? view->transform().Find(path) : nullptr;
    return part != nullptr ? &part->gameObject() : nullptr;
}

bool IconShows() {
    platform::GameObject* icon = OverlayPart("PartsOfScreen/IMG_LoadingIcon");
    return icon != nullptr && icon->activeInHierarchy();
}

float IconTurn() {
    return OverlayPart("PartsOfScreen/IMG_LoadingIcon")->transform().localRotation().eulerAngles().z;
}

// What a tap at the middle of the screen lands on first.
std::string TopHitAtTheMiddle() {
    const auto hits = platform::EventSystem::current()->RaycastAll({540, 960});
    return hits.empty() ? "" : hits.front().gameObject->name();
}

class LoadingOverlayPlay : public testing_support::GameTest {};

// A purchase on Stage1 as the shop screens make one: the small overlay with its turning icon covers the
// screen while the store answers (a second here), goes when it has answered, and a full-screen wait that
// follows fades its dimmed layer in over a quarter second.
TEST_F(LoadingOverlayPlay, TheSmallOverlayTurnsItsIconAroundAPurchaseAndTheFullScreenFadesInAfter) {
    const int code = RunGame([](platform::Engine& engine) {
        Orrivane::UI::UiKitTypes::Register();
        if (!engine.RunUntil(kBootFrames,
                             [] { return platform::SceneManager::GetActiveScene().name() == "Stage1"; })) {
            return 1;  // the boot never reached Stage1
        }
        engine.RunFrames(30);
        SimpleLoading::ShowPartsOfScreen();
        if (!IconShows()) {
            return 2;  // the icon did not show
        }
        const float before = IconTurn();
        engine.RunFrames(10);
        const float after = IconTurn();
        if (before == after) {
            return 3;  // the icon did not turn
        }
        if (TopHitAtTheMiddle() != "IMG_Dimd") {
            return 4;  // a tap went past the overlay
        }
        engine.RunFrames(60);
        SimpleLoading::HidePartsOfScreen();
        if (IconShows() || TopHitAtTheMiddle() == "IMG_Dimd") {
            return 5;  // the overlay stayed after the purchase answered
        }
        bool faded = false;
        SimpleLoading::ShowFullOfScreen([&faded] { faded = true; });
        auto* full = OverlayPart("FullOfScreen")->GetComponent<platform::CanvasGroup>();
        engine.RunFrames(8);
        if (faded || full->alpha() < 0.45f || full->alpha() > 0.6f) {
            return 6;  // half way through the fade the layer was not half shown
        }
        if (!engine.RunUntil(10, [&faded] { return faded; }) || full->alpha() != 1.0f) {
            return 7;  // the fade-in did not end within a quarter second
        }
        return 0;
    });
    EXPECT_EQ(code, 0)
        << "1 boot, 2 icon shown, 3 icon turning, 4 tap blocked, 5 overlay gone, 6 half faded, "
           "7 faded in";
}

}  // namespace
