/*
 * Computes the offsets of hops, punches and shakes from the fraction of the way travelled. A shake
 * draws its list of keys once from the given generator, and Sample then reads between them.
 */
#include "platform/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Quaternion.h"

namespace platform {

namespace {

Vector3 RandomDirection(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (;;) {
        const Vector3 candidate(unit(random), unit(random), unit(random));
        const float length = candidate.magnitude();
        // Dropping points outside the unit sphere keeps directions evenly spread; dropping tiny
        // ones avoids dividing by almost nothing.
        if (length > 0.01f && length <= 1.0f) {
            return candidate / length;
        }
    }
}

}  // namespace

float TweenShapes::Hop(float ratio, int jumps) {
    // With 2 jumps, ratio 0.25 gives phase 0.5 and so height 1.
    const float phase = ratio * static_cast<float>(std::max(jumps, 1));
    const float within = phase - std::floor(phase);
    return 4.0f * within * (1.0f - within);
}

float TweenShapes::Punch(float ratio, int vibrato, float elasticity) {
    const float t = Mathf::Clamp01(ratio);
    const float swing = Mathf::Sin(t * Mathf::PI * static_cast<float>(std::max(vibrato, 1)));
    // With vibrato 2 and elasticity 0.5, ratio 0.25 gives 0.75 and ratio 0.75 gives -0.125.
    const float size = (1.0f - t) * (swing < 0.0f ? Mathf::Clamp01(elasticity) : 1.0f);
    return swing * size;
}

std::vector<Vector3> TweenShapes::ShakeKeys(Vector3 strength, float duration, int vibrato, float randomness,
                                            bool fadeOut, std::mt19937& random) {
    // At least 2, so that a key lies between the two zeros and jolts - 1 is not 0.
    const int jolts = std::max(2, static_cast<int>(std::lround(duration * static_cast<float>(vibrato))));
    std::uniform_real_distribution<float> turn(-randomness, randomness);
    std::vector<Vector3> keys(1, Vector3::zero());
    Vector3 direction = RandomDirection(random);
    for (int i = 1; i < jolts; ++i) {
        const float size = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(jolts - 1) : 1.0f;
        keys.push_back(Vector3::Scale(direction, strength) * size);
        direction = Quaternion::AngleAxis(turn(random), RandomDirection(random)) * -direction;
    }
    keys.push_back(Vector3::zero());
    return keys;
}

Vector3 TweenShapes::Sample(const std::vector<Vector3>& keys, float ratio) {
    const float position = Mathf::Clamp01(ratio) * static_cast<float>(keys.size() - 1);
    // At ratio 1 the index stays one short of the last key, so that a next key exists; this needs
    // at least two keys.
    const auto index = std::min(static_cast<size_t>(position), keys.size() - 2);
    return Vector3::LerpUnclamped(keys[index], keys[index + 1], position - static_cast<float>(index));
}

}  // namespace platform
