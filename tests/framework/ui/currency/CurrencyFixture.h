#pragma once

#include "framework/ui/currency/CurrencyEffector.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace testing_support {

// An effector on the canvas with the coin icon template, a spread marker low on the screen and an absorb
// marker at the top right, where a counter would be.
class CurrencyFixture : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        WriteAsset("Resources/Fx/Coin.json", R"({"object": {"id": 1, "name": "Coin", "components": [
            {"type": "platform.RectTransform", "fields": {"sizeDelta": [60, 60]}}, {"type": "platform.Image"},
            {"type": "platform.CanvasGroup"},
            {"type": "Orrivane.UI.CurrencyParticle", "fields": {"_rectTransform": {"ref": 1}, "_icon": {"ref": 1},
                "_group": {"ref": 1}}}]}})");
        effector =
            Widget("Effector", canvas(), {0, 0}, {1080, 1920}).AddComponent<Orrivane::UI::CurrencyEffector>();
        effector->_particleOrigin =
            platform::Resources::Load("Fx/Coin")->GetComponent<Orrivane::UI::CurrencyParticle>();
        effector->_spread_CenterPoint =
            &platform::RectTransform::Of(Widget("Spread", canvas(), {0, -300}, {10, 10}));
        effector->_absorb_CenterPoint =
            &platform::RectTransform::Of(Widget("Absorb", canvas(), {300, 800}, {10, 10}));
    }
    // How many icons are in flight.
    int Used() const {
        int used = 0;
        for (const auto& icon : effector->_particleList) {
            used += icon && icon->IsUsed() ? 1 : 0;
        }
        return used;
    }
    Orrivane::UI::CurrencyEffector* effector = nullptr;
};

}  // namespace testing_support
