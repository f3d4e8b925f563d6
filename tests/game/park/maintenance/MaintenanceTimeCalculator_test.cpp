/*
 * Pins down the repair arithmetic: how long a repair takes for a number of waiting places, and
 * what share of the gauge the avatar or a worker fills per second. Shares are rates, so the tests
 * invert them to get seconds and add them when two repair together.
 */
#include "game/park/maintenance/MaintenanceTimeCalculator.h"

#include <gtest/gtest.h>

namespace {

using TALMERIX::Maintenance::MaintenanceTimeCalculator;

TEST(MaintenanceTimeCalculator, RepairTimeGrowsHalfASecondPerWaitingPlaceAfterTheFirst) {
    // Zero places count as one, so the time never drops below 1.5 s; five give 1.5 + 4 x 0.5 = 3.5
    // s.
    EXPECT_FLOAT_EQ(MaintenanceTimeCalculator::Calculate(0), 1.5f);
    EXPECT_FLOAT_EQ(MaintenanceTimeCalculator::Calculate(1), 1.5f);
    EXPECT_FLOAT_EQ(MaintenanceTimeCalculator::Calculate(5), 3.5f);
}

TEST(MaintenanceTimeCalculator, TheRepairSpeedUpgradeShortensTheAvatarsRepair) {
    // T = 3 s at +50 %: the gauge fills in 2 s.
    EXPECT_FLOAT_EQ(1.0f / MaintenanceTimeCalculator::IncrementByPlayer(3.0f, 50.0f), 2.0f);
    EXPECT_FLOAT_EQ(1.0f / MaintenanceTimeCalculator::IncrementByPlayer(2.0f, 0.0f), 2.0f);
    // A repair time of zero or less gives a rate of 0 instead of a division by zero or a gauge
    // running backwards.
    EXPECT_EQ(MaintenanceTimeCalculator::IncrementByPlayer(0.0f, 50.0f), 0.0f);
    EXPECT_EQ(MaintenanceTimeCalculator::IncrementByPlayer(-1.0f, 50.0f), 0.0f);
}

struct WorkerCase {
    float power;
    // Repair times the worker needs alone.
    float times;
};

class WorkerRate : public testing::TestWithParam<WorkerCase> {};

// Power 1 needs four repair times, each power more one time less, never under one time.
TEST_P(WorkerRate, NeedsFewerRepairTimesWithMorePower) {
    const WorkerCase worker = GetParam();
    // For a 2 s repair, power 2 needs three times that, 6 s, a rate of 1/6.
    EXPECT_FLOAT_EQ(1.0f / MaintenanceTimeCalculator::IncrementByWorker(2.0f, worker.power),
                    2.0f * worker.times);
}

INSTANTIATE_TEST_SUITE_P(Powers, WorkerRate,
                         testing::Values(WorkerCase{1.0f, 4.0f}, WorkerCase{2.0f, 3.0f},
                                         WorkerCase{3.0f, 2.0f}, WorkerCase{4.0f, 1.0f},
                                         WorkerCase{5.0f, 1.0f}, WorkerCase{9.0f, 1.0f}));

TEST(MaintenanceTimeCalculator, TheAvatarAndAPowerTwoWorkerShareTheGauge) {
    const float perSecond = MaintenanceTimeCalculator::IncrementByPlayer(2.0f, 0.0f) +
                            MaintenanceTimeCalculator::IncrementByWorker(2.0f, 2.0f);
    // 1/2 + 1/6 = 2/3 of the gauge a second, hence 1.5 s together.
    EXPECT_NEAR(perSecond, 0.5f + 1.0f / 6.0f, 1e-6f);
    EXPECT_NEAR(1.0f / perSecond, 1.5f, 1e-5f);
    EXPECT_EQ(MaintenanceTimeCalculator::IncrementByWorker(0.0f, 2.0f), 0.0f);
}

}  // namespace
