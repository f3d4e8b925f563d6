/*
 * Plays one toast as a single tween sequence on a pooled object. Init resets what the last use
 * left behind, sets the text and starts the sequence, whose end hands the object back to the pool.
 * If a reference is missing, the object goes back at once, so it is not lost to the pool.
 */
#include "game/interface/currency/UIMessege.h"

#include "game/data/language/TextRebuilder.h"
#include "game/data/pools/ObjectPool.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

namespace TALMERIX::Component::UI {

void UIMessege::Init(const std::string& context) {
    if (!canvasGroup || !contextText) {
        platform::Log::Error("[UIMessege] the toast lacks its text or canvas group");
        ObjectPool::Instance().ReturnObjectToPool(&gameObject());
        return;
    }
    // The last run faded this to 0, so a reused toast would stay invisible without the reset.
    canvasGroup->set_alpha(1.0f);
    contextText->set_text(context);
    TextRebuilder::TextRebuild(*contextText);
    platform::Transform& scaled = canvasGroup->transform();
    platform::Ref<platform::GameObject> self = &gameObject();
    // With the default values it grows to 1.2 in 0.1 s, settles to 1 in 0.05 s, waits 1 s and
    // fades in 0.2 s, 1.35 s in all.
    platform::Tweens::Sequence()
        .Append(platform::Tweens::DOScale(scaled, scaleFactor, duration))
        .Append(platform::Tweens::DOScale(scaled, 1.0f, duration / 2.0f))
        .AppendInterval(delay)
        .Append(platform::WidgetTweens::DOFade(*canvasGroup, 0.0f, fadeDuration))
        .OnComplete([self] {
            // The object may be gone by the time the sequence ends.
            if (self) {
                ObjectPool::Instance().ReturnObjectToPool(self.Get());
            }
        })
        .SetLink(&gameObject());
}

void UIMessege::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("contextText", contextText);
    visitor.Field("canvasGroup", canvasGroup);
    visitor.Field("duration", duration);
    visitor.Field("scaleFactor", scaleFactor);
    visitor.Field("delay", delay);
    visitor.Field("fadeDuration", fadeDuration);
}

}  // namespace TALMERIX::Component::UI
