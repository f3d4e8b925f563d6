/*
 * Restarts a shadow's scale animation from a given start size, with one tween handle shared by
 * successive calls.
 */
#include "game/park/shadows/ShadowScale.h"

#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/objects/GameObject.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX {

void ShadowScale::Between(platform::Transform& shadow, platform::Vector3 from, platform::Vector3 to,
                          platform::Tween& running) {
    // Killed first, or the old tween would go on overwriting the scale set below.
    running.Kill();
    shadow.set_localScale(from);
    running = platform::Tweens::DOScale(shadow, to, KeyStore::SCALE_TRANSIT_DURATION)
                  .SetEase(platform::Ease::OutQuint)
                  .SetLink(&shadow.gameObject());
}

}  // namespace TALMERIX
