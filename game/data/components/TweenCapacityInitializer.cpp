/*
 * Reserves tween and sequence capacity in Awake, before the tweens that need it.
 */
#include "game/data/components/TweenCapacityInitializer.h"

#include "platform/tween/Tweens.h"

namespace {

constexpr int kTweens = 200;
constexpr int kSequences = 150;

}  // namespace

void TweenCapacityInitializer::Awake() {
    platform::Tweens::SetTweensCapacity(kTweens, kSequences);
}
