/*
 * Shows the reward popup and reports to its opener when it has closed. Show keeps the amount and
 * the callback, and a press on either closing button starts the director's hide, which ends in
 * OnHidden. Without a director, OnHidden runs directly, so the opener is answered on both paths.
 */
#include "framework/ads/dis/DISWPSampleView.h"

#include <string>
#include <utility>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

namespace {

// Shows or hides a bound button; a part the template lacks was logged when binding.
void SetShown(platform::Button* button, bool shown) {
    if (button != nullptr) {
        button->gameObject().SetActive(shown);
    }
}

}  // namespace

void DISWPSampleView::OnButtonEvent(platform::Button& button) {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("OnButtonEvent");
    log.Begin("button name: " + button.gameObject().name());
    // Buttons are told apart by address, so a part that was not bound is null and matches no
    // press.
    if (&button == BTN_GetReward || &button == BTN_OK) {
        if (_showHideDirector) {
            _showHideDirector->Hide([this] { OnHidden(); });
        } else {
            OnHidden();
        }
    }
    log.End();
}

void DISWPSampleView::Init() {
    if (_showHideDirector) {
        // The empty callback keeps OnHidden, and with it PostHide, out of this first hide.
        _showHideDirector->Hide({}, true);
    }
    PostInit();
    gameObject().SetActive(false);
}

void DISWPSampleView::Show(std::int32_t rewardAmount, std::function<void()> onHideCallback) {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Show");
    log.Begin("rewardAmount: " + std::to_string(rewardAmount));
    gameObject().SetActive(true);
    _rewardAmount = rewardAmount;
    _onHideCallback = std::move(onHideCallback);
    // Reads _rewardAmount, so the amount must be stored first.
    RefreshButtons();
    PostShow();
    if (_showHideDirector) {
        _showHideDirector->Show();
    }
    log.End();
}

void DISWPSampleView::RefreshButtons() {
    // Both are hidden first because an earlier popup may have left either one visible. An amount
    // of 50 then shows "GET 50"; 0 or less shows only OK.
    SetShown(BTN_GetReward, false);
    SetShown(BTN_OK, false);
    if (_rewardAmount <= 0) {
        SetShown(BTN_OK, true);
        return;
    }
    SetShown(BTN_GetReward, true);
    if (TMP_GetRewardCaption != nullptr) {
        TMP_GetRewardCaption->SetText("GET " + std::to_string(_rewardAmount));
    }
}

void DISWPSampleView::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_showHideDirector", _showHideDirector);
}

void DISWPSampleView::OnHidden() {
    PostHide();
    // Emptying the member before the call means one Show is answered at most once.
    if (auto onHide = std::exchange(_onHideCallback, nullptr)) {
        onHide();
    }
    gameObject().SetActive(false);
}

Util::LogClassPrinter& DISWPSampleView::Printer() {
    static Util::LogClassPrinter printer("FT.DISWP.SampleView", "#c07fff");
    return printer;
}

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
