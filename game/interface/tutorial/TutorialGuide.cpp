/*
 * Drives the guide label: Show kills the running pulse and resets the scale, then either hides the
 * label or starts a new pulse.
 */
#include "game/interface/tutorial/TutorialGuide.h"

#include "platform/core/objects/GameObject.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX::Tutorial {

void TutorialGuide::Show(const std::optional<std::string>& text) {
    Kill();
    platform::TextMeshProUGUI* label = _tutorialText.Get();
    if (label == nullptr) {
        return;
    }
    platform::Transform& scaling = label->transform();
    // Kill leaves the label at whatever scale the pulse had reached, so the rest scale is restored
    // here.
    scaling.set_localScale({kRestScale, kRestScale, kRestScale});
    if (!text) {
        label->gameObject().SetActive(false);
        return;
    }
    label->gameObject().SetActive(true);
    label->set_text(*text);
    TutorialSequence = platform::Tweens::Sequence();
    TutorialSequence.Append(
        platform::Tweens::DOScale(scaling, kPulseScale, kPulseSeconds).SetEase(platform::Ease::Linear));
    TutorialSequence.Append(
        platform::Tweens::DOScale(scaling, kRestScale, kPulseSeconds).SetEase(platform::Ease::Linear));
    // A round runs 0.8 to 1.0 to 0.8 in 2 s, so restarting shows no jump.
    TutorialSequence.SetLoops(-1, platform::LoopType::Restart);
    TutorialSequence.SetLink(&label->gameObject());
}

void TutorialGuide::Kill() {
    TutorialSequence.Kill();
}

}  // namespace TALMERIX::Tutorial
