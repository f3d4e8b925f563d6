#pragma once

#include "platform/runtime/time/Clock.h"
#include "platform/runtime/time/DateTime.h"
#include "platform/runtime/time/TimeSpan.h"

namespace testing_support {

// A fixture on `Base` whose wall clock stands at 2024-05-01 12:00 UTC, with local time equal to UTC, until
// the test moves it (Clock::Advance); the system clock comes back once `Base` has torn down, so that what
// is saved on the way out (a session's end, for one) is still stamped with the pinned time.
template <typename Base>
class PinnedClock : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        platform::Clock::PinLocalOffset(platform::TimeSpan());
        platform::Clock::PinUtcTicks(
            platform::DateTime(2024, 5, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc).Ticks());
    }
    void TearDown() override {
        Base::TearDown();
        platform::Clock::Reset();
    }
};

}  // namespace testing_support
