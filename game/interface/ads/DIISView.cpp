/*
 * Opens the popup on one random content variant and settles the reward when it closes. The money
 * enters the user data at close, before anything is animated. The delay, the camera's zoom reset
 * and the flight to the counter run afterwards in a detached task, so the balance does not depend
 * on them.
 */
#include "game/interface/ads/DIISView.h"

#include "game/data/boot/DataManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/maths/Random.h"

namespace TALMERIX::Verdel::DIIS {

void DIISView::PostShow() {
    // With no variants there is no valid index to draw.
    if (_goContents.empty()) {
        return;
    }
    const int shown = platform::Random::Shared().Range(0, static_cast<int>(_goContents.size()));
    for (const auto& content : _goContents) {
        if (content) {
            content->SetActive(false);
        }
    }
    if (_goContents[shown]) {
        _goContents[shown]->SetActive(true);
    }
}

void DIISView::PostHide() {
    if (_rewardAmount == 0) {
        return;
    }
    // Copied so that the delayed flight shows the amount paid here, even if the member changes
    // meanwhile.
    const int amount = _rewardAmount;
    auto& user = DB::DataManager::user;
    user.set_StageMoney(user.StageMoney() + static_cast<float>(amount));
    StartTask([this, amount] { return FlyLater(amount); }).Forget();
}

platform::Task<void> DIISView::FlyLater(int amount) {
    co_await platform::Tasks::Delay(kFlightDelay);
    if (auto* camera = CameraManager::Existing()) {
        camera->ZoomReset();
    }
    if (auto* hub = ::TALMERIX::Component::UI::UIIndicator::Existing()) {
        co_await hub->MoneyMoveToUI(DB::GoodsType::Gold, amount, nullptr);
    }
}

void DIISView::Serialize(platform::FieldVisitor& visitor) {
    DISWPSampleView::Serialize(visitor);
    visitor.Field("_goContents", _goContents);
}

}  // namespace TALMERIX::Verdel::DIIS
