/*
 * Decides whether the social popup should appear by comparing a stored day of the month with
 * today's. If they differ, a cancellable task waits for a delay and for the popup flag, then
 * stores the day and opens the popup from the pool. The cancellation source is shared through
 * SnsPopUp, so a new request ends the earlier wait before starting its own.
 */
#include "game/interface/social/SnsBtn.h"

#include "game/characters/avatar/Player.h"
#include "game/data/pools/ObjectPool.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/popups/SnsPopUp.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/time/DateTime.h"

namespace TALMERIX {

void SnsBtn::Awake() {
    SnsPopUp::BtnInit(this, reddotIcon.Get());
    if (reddotIcon && SnsPopUp::AllFollowBoolCheck()) {
        reddotIcon->SetActive(false);
    }
}

void SnsBtn::SetSpawnSnsUI() {
    SnsPopUp::StopPopupWaiting();
    SnsPopUp::SnsPopUpcancellationtoken.emplace();
    const int today = platform::DateTime::Now().Day();
    const int stored = platform::PlayerPrefs::GetInt(SnsPopUp::kDateKey, 0);
    // Days run from 1 to 31, so 0 can only mean nothing is stored yet; that first run records the
    // day without a popup.
    if (stored == 0) {
        platform::PlayerPrefs::SetInt(SnsPopUp::kDateKey, today);
        return;
    }
    if (stored == today) {
        return;
    }
    DailyPopup(today).Forget();
}

platform::Task<void> SnsBtn::DailyPopup(int today) {
    // Taken before the first wait, so both waits keep this token even if the shared source is
    // replaced meanwhile.
    const platform::CancellationToken token = SnsPopUp::SnsPopUpcancellationtoken->Token();
    co_await platform::Tasks::Delay(kDailyDelay, platform::DelayType::DeltaTime, token);
    co_await platform::Tasks::WaitUntil([] { return SnsPopUp::isSnsPopupwait; }, token);
    if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
        hud->MapBtn_OnOff(false);
    }
    // Written after both waits, so a popup still waiting has not used up its day.
    platform::PlayerPrefs::SetInt(SnsPopUp::kDateKey, today);
    SetSnspopup();
}

void SnsBtn::SetSnspopup() {
    platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool("UI_SNSPopUp");
    auto* sns = popup != nullptr ? popup->GetComponent<SnsPopUp>() : nullptr;
    if (sns == nullptr) {
        platform::Log::Error(":::: no UI_SNSPopUp template");
        return;
    }
    popup->transform().set_localScale({1.0f, 1.0f, 1.0f});
    sns->SetSnsPopupUI_Init();
    TALMERIX::Component::Players::Player::PlayerMove(true);
}

void SnsBtn::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("reddotIcon", reddotIcon);
}

}  // namespace TALMERIX
