#pragma once

#include <cstdint>
#include <functional>

#include "framework/ads/dis/DISWPSampleView_Base.h"
#include "framework/ads/dis/IPopupView.h"
#include "framework/app/LogClassPrinter.h"
#include "framework/ui/popup/ShowHideDirector.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// The framework's ready-made reward popup: a get-reward button captioned with the amount, or an OK button
// when no reward is offered; either closes the popup through its show-hide director. A game's popup
// derives from it and fills the Post hooks.
class DISWPSampleView : public DISWPSampleView_Base, public IPopupView {
public:
    // Fades and scales the popup; set on the template.
    platform::Ref<UI::Popup::ShowHideDirector> _showHideDirector;

    // The get-reward and OK buttons close the popup; other buttons do nothing.
    void OnButtonEvent(platform::Button& button) override;
    // Hidden at once, PostInit, then the object inactive.
    void Init() override;
    // Activates, keeps the amount and the callback, sets the buttons up, PostShow, then shows animated.
    void Show(std::int32_t rewardAmount, std::function<void()> onHideCallback) override;
    // Only BTN_OK when no reward is offered, else only BTN_GetReward with "GET <amount>".
    virtual void RefreshButtons();
    // Hooks for derived views; empty here.
    virtual void PostInit() {}
    virtual void PostShow() {}
    virtual void PostHide() {}

    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    // The amount of the popup on screen.
    std::int32_t _rewardAmount = 0;
    // Called once the popup on screen has closed.
    std::function<void()> _onHideCallback;

private:
    // The director's hide is over: PostHide, the kept callback, then the object inactive.
    void OnHidden();
    static Util::LogClassPrinter& Printer();
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
