#pragma once

#include <functional>
#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::GameObjects::WUI {

// The drain of one pay pad: while the avatar stands still on it, the pad's full price per second flows
// from the stage money into the pad; when the whole price is in, the pad's work runs once.
class TriggerMoneyAnimation {
public:
    // The pad's transform, fill gauge, volume and price text.
    platform::Ref<platform::Transform> _transform;
    platform::Ref<platform::Image> _gaugeImage;
    platform::Ref<platform::BoxCollider> _collider;
    platform::Ref<platform::TextMeshProUGUI> _text;
    // The pad's key, under which its remaining price is saved.
    std::string _triggerkey;
    // The price still to pay while draining, and the full price.
    float _currentprise = 0.0f;
    int _settingprise = 0;
    // The avatar already stood on the pad when it appeared: no drain until it steps off and on again.
    bool _isOverLapSinceEnable = false;
    // The pad's work, run once when the price is paid.
    std::function<void()> _onFullFilled;
    // The spending sound must start at the next still step.
    bool isSoundSFX = false;
    // Stops the spending sound and the coin flights of the current run; none between runs.
    std::function<void()> _cancelSFX;
    // Seconds since the last haptic tap.
    float vibrationTimer = 0.0f;
    // Ends the coin flights at their next coin.
    bool isCancelMoneyAnim = false;

    // `pad` hosts the coin flights; the drain starts at `currentprise`.
    TriggerMoneyAnimation(platform::Behaviour& pad, platform::Image* gauge, platform::BoxCollider* collider,
                          int currentprise, platform::TextMeshProUGUI* text);

    // The pad is draining or may drain; a change switches the pad-guarded HUD buttons the other way.
    bool isTriggering() const { return _isTriggering; }
    void set_isTriggering(bool value);

    // The pad object was shown: it grows in and notes whether the avatar already stands on it.
    void Appear();
    // The avatar entered the volume.
    void Enter();
    // One physics step of `deltaTime` with the avatar in the volume; `dragging` while the stick is held.
    void Stay(float deltaTime, bool dragging);
    // The avatar left the volume.
    void Exit();

    // The full price shown, nothing paid.
    void SetCost(int prise);
    // The saved remaining price of a pad of full price `prise`.
    void SaveDataSetCost(int currentprise, int prise);

private:
    // The pad that hosts the coin flights.
    platform::Ref<platform::Behaviour> owner_;
    bool _isTriggering = false;
    platform::CancellationTokenSource soundSource_;

    // Sound and coin flights of a new run, and the stop action that ends them.
    void StartRun();
    // Ends the sound and the coin flights only; the drain may go on at the next still step.
    void StopEffects();
    // Writes the pad's progress and the money, so that the two files agree whatever happens next.
    void Save() const;
    void RanOut();
    void Paid();
    void ShowProgress();
    platform::Task<void> StartMoneyAnimation();
};

}  // namespace TALMERIX::Component::GameObjects::WUI
