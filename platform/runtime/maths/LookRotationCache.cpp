#include "platform/runtime/maths/LookRotationCache.h"

#include <bit>
#include <cstdint>

namespace platform {
namespace {

// Bit for bit, so that -0 and 0 (whose rotations may differ in a sign) or two NaNs are told apart.
bool Same(Vector3 a, Vector3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

Quaternion LookRotationCache::operator()(Vector3 forward, Vector3 upwards) {
    if (!held_ || !Same(forward, forward_) || !Same(upwards, upwards_)) {
        forward_ = forward;
        upwards_ = upwards;
        rotation_ = Quaternion::LookRotation(forward, upwards);
        held_ = true;
    }
    return rotation_;
}

}  // namespace platform
