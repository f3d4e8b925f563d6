/*
 * Drains the price of a pay pad out of the stage money, one physics step at a time. Enter decides
 * whether draining may begin, Stay moves the money, and Exit, RanOut or Paid ends it. The run of
 * sound and coins is separate from the money: isSoundSFX asks Stay to start one, and a non-empty
 * _cancelSFX means one is under way. Progress goes into the trigger save data under _triggerkey on
 * each draining step short of the full price, and is saved with the money.
 */
#include "game/park/pads/TriggerMoneyAnimation.h"

#include <cmath>
#include <utility>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/widgets/UITriggeringActive.h"
#include "game/park/TriggerManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX::Component::GameObjects::WUI {

namespace {
// Seconds before a shown pad grows in, and how long it grows.
constexpr float kAppearDelay = 0.4f;
constexpr float kAppearSeconds = 0.6f;
// The pad swells a little while the avatar stands on it.
constexpr float kStandScale = 1.1f;
constexpr float kStandSeconds = 0.2f;

DB::User& User() {
    return DB::DataManager::user;
}
}  // namespace

TriggerMoneyAnimation::TriggerMoneyAnimation(platform::Behaviour& pad, platform::Image* gauge,
                                             platform::BoxCollider* collider, int currentprise,
                                             platform::TextMeshProUGUI* text)
    : _transform(&pad.transform()),
      _gaugeImage(gauge),
      _collider(collider),
      _text(text),
      _currentprise(static_cast<float>(currentprise)),
      owner_(&pad) {}

void TriggerMoneyAnimation::set_isTriggering(bool value) {
    if (value == _isTriggering) {
        return;
    }
    _isTriggering = value;
    if (auto* hud = UI::UIIndicator::Existing()) {
        for (const auto& button : hud->uiBTNs) {
            if (button) {
                button->ActivateDeActive(!value);
            }
        }
    }
}

void TriggerMoneyAnimation::Appear() {
    platform::Transform& pad = *_transform;
    pad.set_localScale(platform::Vector3::zero());
    platform::Ref<platform::Transform> grown(&pad);
    // The pad may be gone when the call comes 0.4 seconds later, hence the check. Full size is
    // reached 1.0 second after Appear: 0.4 of delay and 0.6 of growth.
    platform::Tweens::DelayedCall(kAppearDelay, [grown] {
        if (grown) {
            platform::Tweens::DOScale(*grown, 1.0f, kAppearSeconds)
                .SetEase(platform::Ease::OutBack)
                .SetLink(&grown->gameObject());
        }
    }).SetLink(&pad.gameObject());
    if (!_collider) {
        return;
    }
    const platform::Vector3 center = pad.position() + _collider->center();
    const platform::Vector3 halfExtents = _collider->bounds().extents;
    const int avatarLayer = platform::LayerMask::GetMask("Player");
    if (!platform::Physics::OverlapBox(center, halfExtents, pad.rotation(), avatarLayer).empty()) {
        _isOverLapSinceEnable = true;
    }
}

void TriggerMoneyAnimation::Enter() {
    platform::Tweens::DOScale(*_transform, kStandScale, kStandSeconds).SetLink(&_transform->gameObject());
    // The first Enter after such an appearance only clears the mark. isTriggering stays false, so
    // Stay does nothing until the avatar leaves and enters again.
    if (_isOverLapSinceEnable) {
        _isOverLapSinceEnable = false;
        set_isTriggering(false);
    } else if (User().StageMoney() > 0.0f) {
        set_isTriggering(true);
        isSoundSFX = true;
    } else {
        set_isTriggering(false);
    }
}

void TriggerMoneyAnimation::Stay(float deltaTime, bool dragging) {
    if (_isOverLapSinceEnable || !_isTriggering) {
        return;
    }
    if (dragging) {
        // Money flows only while the avatar stands still; the drain itself resumes at the next still step.
        if (_cancelSFX) {
            // StopEffects and not _cancelSFX: the stop action would also clear isTriggering, and
            // the drain could not go on without a new Enter.
            StopEffects();
            Save();
        }
        isSoundSFX = true;
        return;
    }
    if (isSoundSFX) {
        StartRun();
    }
    vibrationTimer += deltaTime;
    if (vibrationTimer >= Vibration::trigger_vibrationInterval) {
        Vibration::Vibrate();
        vibrationTimer = 0.0f;
    }
    // A full price takes one second whatever its size: at 100 and a step of 0.02 seconds, 2 flows
    // each step, 50 steps in all. A part-paid pad needs only its share of that second.
    const float step = deltaTime * static_cast<float>(_settingprise);
    User().set_StageMoney(User().StageMoney() - step);
    _currentprise -= step;
    if (User().StageMoney() <= 0.0f) {
        // No return here, because the step that empties the purse may also complete the price.
        // With 2 of money, 2 to pay and a step of 2, both reach 0 and Paid must still run.
        RanOut();
    }
    if (_currentprise <= 0.0f) {
        Paid();
        return;
    }
    ShowProgress();
}

void TriggerMoneyAnimation::Exit() {
    vibrationTimer = 0.0f;
    if (_cancelSFX) {
        _cancelSFX();
    }
    _isOverLapSinceEnable = false;
    platform::Tweens::DOScale(*_transform, 1.0f, kStandSeconds).SetLink(&_transform->gameObject());
    set_isTriggering(false);
    Save();
}

void TriggerMoneyAnimation::SetCost(int prise) {
    _settingprise = prise;
    _currentprise = static_cast<float>(prise);
    if (_gaugeImage) {
        _gaugeImage->set_fillAmount(0.0f);
    }
    if (_text) {
        _text->set_text(ExtensionMethods::Convert(prise));
    }
}

// _settingprise is left alone, so the drain speed and the later gauge fills still use the value
// from SetCost.
void TriggerMoneyAnimation::SaveDataSetCost(int currentprise, int prise) {
    _currentprise = static_cast<float>(currentprise);
    if (_gaugeImage) {
        // A pad without a price has nothing left to pay.
        const float paid =
            prise > 0 ? 1.0f - static_cast<float>(currentprise) / static_cast<float>(prise) : 1.0f;
        // With 50 left of 200 the gauge shows 1 - 0.25 = 0.75.
        _gaugeImage->set_fillAmount(paid);
    }
    if (_text) {
        _text->set_text(ExtensionMethods::Convert(currentprise));
    }
}

void TriggerMoneyAnimation::StartRun() {
    // Cleared before the coin task starts, which would otherwise stop at its first loop test.
    isCancelMoneyAnim = false;
    isSoundSFX = false;
    soundSource_ = platform::CancellationTokenSource();
    Sound::SoundManager::Instance().PlaySFXLoop(Sound::SFX::SE_SpendMoney_v2, soundSource_).Forget();
    _cancelSFX = [this] {
        set_isTriggering(false);
        StopEffects();
    };
    if (owner_) {
        owner_->StartTask([this] { return StartMoneyAnimation(); }).Forget();
    }
}

void TriggerMoneyAnimation::StopEffects() {
    Sound::SoundManager::Instance().Cancellation(&soundSource_);
    isCancelMoneyAnim = true;
    _cancelSFX = nullptr;
}

void TriggerMoneyAnimation::Save() const {
    Azurel::TriggerManager::Instance().SaveTriggerData();
    DB::DataManager::SaveUser_Data(false);
}

void TriggerMoneyAnimation::RanOut() {
    vibrationTimer = 0.0f;
    // The balance is zero or below here, so subtracting it puts the part that was not covered back
    // on the price: at -1, a remaining 8 becomes 9. It must happen before the money is set to 0.
    _currentprise -= User().StageMoney();
    User().set_StageMoney(0.0f);
    if (_cancelSFX) {
        _cancelSFX();
    }
    _isOverLapSinceEnable = false;
    set_isTriggering(false);
    Azurel::TriggerManager::Instance()._triggerSaveData._savetriggerdata[_triggerkey] =
        static_cast<int>(_currentprise);
    Save();
}

void TriggerMoneyAnimation::Paid() {
    vibrationTimer = 0.0f;
    set_isTriggering(false);
    // _currentprise is zero or negative here, so subtracting it hands back what the last step took
    // too much: 50 with -0.4 gives 50.4, rounded to 50.
    User().set_StageMoney(std::nearbyint(User().StageMoney() - _currentprise));
    if (_cancelSFX) {
        _cancelSFX();
    }
    // A pad works once per scene.
    std::function<void()> work = std::exchange(_onFullFilled, nullptr);
    if (work) {
        work();
    }
    Azurel::TriggerManager::Instance().LockTrigger_Check();
}

void TriggerMoneyAnimation::ShowProgress() {
    if (_gaugeImage && _settingprise > 0) {
        _gaugeImage->set_fillAmount((static_cast<float>(_settingprise) - _currentprise) /
                                    static_cast<float>(_settingprise));
    }
    if (_text) {
        _text->set_text(ExtensionMethods::Convert(_currentprise));
    }
    Azurel::TriggerManager::Instance()._triggerSaveData._savetriggerdata[_triggerkey] =
        static_cast<int>(_currentprise);
    Save();
}

platform::Task<void> TriggerMoneyAnimation::StartMoneyAnimation() {
    const int stage = static_cast<int>(User().SelectedStage);
    while (!isCancelMoneyAnim) {
        platform::GameObject* coin = ObjectPool::Instance().GetObjectFromPool("Money");
        Players::Player* avatar = Players::Player::Existing();
        // Without a coin or an avatar the coins end, but the money keeps flowing, since Stay does
        // not depend on this task.
        if (!coin || !avatar) {
            co_return;
        }
        coin->SetActive(true);
        coin->transform().set_localRotation(platform::Quaternion::identity());
        coin->transform().set_position(avatar->transform().position() + platform::Vector3::up());
        for (int i = 0; i < coin->transform().childCount(); ++i) {
            coin->transform().GetChild(i)->gameObject().SetActive(i == stage);
        }
        // Waiting for the flight keeps the loop to one coin in the air and lets it test the cancel
        // flag between coins.
        co_await ExtensionMethods::MoveObject(coin->transform(), _transform->position(), nullptr, true);
    }
}

}  // namespace TALMERIX::Component::GameObjects::WUI
