/*
 * Turns a tap into one use of the showing. The tap moves the state from shown to in use, asks for
 * a rewarded video or shows a toast, and hides the offer without waiting for the video. The reward
 * arrives later through the video's callback, while the timer is already in its next phase.
 */
#include "game/interface/rewards/timers/ClickableRVTimer.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdsHelper.h"
#include "game/data/language/LanguageManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"

void ClickableRVTimer::OnClick() {
    if (!_clickable || _state != TimerState::Show) {
        return;
    }
    // Set before anything else, so a second tap is refused and `HideRV` will take its after-use
    // branch.
    _state = TimerState::Use;
    if (Orrivane::Ads::AdManager::IsRewardedAdReady()) {
        // The video can outlast this object, so the callback holds a reference and tests it before
        // use.
        const platform::Ref<ClickableRVTimer> self(this);
        Orrivane::LaunchOps::Ads::AdsHelper::RewardedVideo::ShowWithExt(
            Orrivane::LaunchOps::Ads::ERewardedPlacement::RVItem, _data ? _data->nameKey : std::string(),
            [self](bool rewarded) {
                if (self) {
                    self->OnVideoEnded(rewarded);
                }
            });
    } else if (auto* hub = TALMERIX::Component::UI::UIIndicator::Existing()) {
        hub->OpenUIMessage(LanguageManager::GetLanguageData(kNoVideoText));
    }
    HideProduction();
}

void ClickableRVTimer::OnVideoEnded(bool rewarded) {
    if (!rewarded) {
        return;
    }
    GrantRVReward();
    if (auto* camera = TALMERIX::CameraManager::Existing()) {
        camera->ZoomReset();
    }
}

void ClickableRVTimer::IncreaseTimer() {
    if ((_state != TimerState::Respawn && _state != TimerState::Use) || !_data || !_timerCoroutine) {
        return;
    }
    const float advanced = _time + _data->SpecialChance;
    const float limit = static_cast<float>(_state == TimerState::Respawn ? _data->IdleRespawnTime
                                                                         : _data->PostUseRespawnTime);
    // With a limit of 100 s and an advance of 20 s, a wait at 40 s moves to 60 s, since 40 s
    // remain; one at 60 s would leave 20 s and stays where it is.
    if (limit - advanced < LIMIT_RESPAWN_TIME) {
        return;
    }
    _time = advanced;
}
