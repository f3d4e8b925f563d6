#include "framework/app/LoadingGauge.h"

#include <gtest/gtest.h>

namespace {

using Orrivane::Core::LoadingGauge;
using platform::Vector2;

// The fill grows from the start width to the full size as the clock runs from 5 s to 0, and stays full
// once the waits outlast the clock.
TEST(LoadingGaugeTest, SizeFollowsTheClockFromTheStartWidthToTheFullSize) {
    struct Case {
        float run;
        float width;
        bool running;
    };
    for (const Case& c : {Case{0.0f, 15.0f, true}, Case{2.0f, 415.0f, true}, Case{5.0f, 1015.0f, false},
                          Case{7.5f, 1015.0f, false}}) {
        LoadingGauge gauge(Vector2(1015.0f, 30.0f));
        gauge.Run(c.run);
        EXPECT_FLOAT_EQ(gauge.Size().x, c.width) << c.run;
        EXPECT_FLOAT_EQ(gauge.Size().y, 30.0f) << c.run;
        EXPECT_EQ(gauge.IsRunning(), c.running) << c.run;
    }
}

}  // namespace
