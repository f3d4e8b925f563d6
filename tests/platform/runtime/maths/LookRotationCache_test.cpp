#include "platform/runtime/maths/LookRotationCache.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/platform/runtime/maths/MathTestHelpers.h"

namespace platform {
namespace {

using platform::mathtest::Show;

// Bit for bit: == on rotations is approximate and would hide a rounding apart.
bool SameBits(Quaternion a, Quaternion b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z) &&
           std::bit_cast<std::uint32_t>(a.w) == std::bit_cast<std::uint32_t>(b.w);
}

// A run of headings as a frame loop asks for them: held, changed, changed back, the up direction alone
// changed, the two zeros, a zero heading and one along up. Every answer is LookRotation's, bit for bit.
TEST(LookRotationCacheTest, EveryAnswerIsTheLookRotationOfThatHeading) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vector3 forward;
        Vector3 up;
    } asks[] = {
        {{0.3f, 0.0f, 0.9f}, Vector3::up()},   {{0.3f, 0.0f, 0.9f}, Vector3::up()},
        {{0.3f, 0.0f, 0.9f}, Vector3::up()},   {{-0.5f, 0.2f, 0.1f}, Vector3::up()},
        {{0.3f, 0.0f, 0.9f}, Vector3::up()},   {{0.3f, 0.0f, 0.9f}, {0.0f, 0.0f, 1.0f}},
        {{0.3f, 0.0f, 0.9f}, Vector3::up()},   {{0.0f, 0.0f, -1.0f}, Vector3::up()},
        {{-0.0f, 0.0f, -1.0f}, Vector3::up()}, {{0.0f, 0.0f, -1.0f}, Vector3::up()},
        {Vector3::zero(), Vector3::up()},      {Vector3::zero(), Vector3::up()},
        {Vector3::up(), Vector3::up()},        {{nan, 0.0f, 1.0f}, Vector3::up()},
        {{nan, 0.0f, 1.0f}, Vector3::up()},    {{0.3f, 0.0f, 0.9f}, Vector3::up()},
    };
    LookRotationCache cache;
    for (const auto& ask : asks) {
        SCOPED_TRACE("forward " + Show(ask.forward) + " up " + Show(ask.up));
        const Quaternion expected = Quaternion::LookRotation(ask.forward, ask.up);
        const Quaternion cached = cache(ask.forward, ask.up);
        EXPECT_TRUE(SameBits(cached, expected)) << cached << " is not " << expected;
    }
}

// Two callers keep their own headings.
TEST(LookRotationCacheTest, EachCacheHoldsItsOwnHeading) {
    LookRotationCache left;
    LookRotationCache right;
    const Vector3 west(-1.0f, 0.0f, 0.0f);
    const Vector3 east(1.0f, 0.0f, 0.0f);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(SameBits(left(west), Quaternion::LookRotation(west)));
        EXPECT_TRUE(SameBits(right(east), Quaternion::LookRotation(east)));
    }
}

}  // namespace
}  // namespace platform
