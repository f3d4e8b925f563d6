#include "game/interface/BrightDataHandler.h"

#include <gtest/gtest.h>

#include "framework/ads/BrightDataHelper.h"
#include "tests/support/ServicesFixture.h"

namespace {

class BrightDataHandlerTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        // A start still booked runs here, so that none is left for the next test.
        engine().Tick();
        Reset();
        ServicesFixture::TearDown();
    }
    static void Reset() {
        BrightDataHandler::IsInit = false;
        BrightDataHandler::IsSupportedDevice = false;
        Orrivane::BrightData::BrightDataHelper::IsInited = false;
    }
};

// The first stage load's start: the flags are set on the frame after Init, when the SDK start has run.
TEST_F(BrightDataHandlerTest, FlagsAreSetOnTheFrameAfterInit) {
    BrightDataHandler::Init();
    EXPECT_FALSE(BrightDataHandler::IsInit);
    engine().Tick();
    EXPECT_TRUE(BrightDataHandler::IsInit);
    EXPECT_TRUE(BrightDataHandler::IsSupportedDevice);
    EXPECT_TRUE(Orrivane::BrightData::BrightDataHelper::IsInited);
}

// A second Init while the start is booked is answered at once, and its answer sets the flags too.
TEST_F(BrightDataHandlerTest, SecondInitWhileBookedSetsTheFlagsAtOnce) {
    BrightDataHandler::Init();
    BrightDataHandler::Init();
    EXPECT_TRUE(BrightDataHandler::IsInit);
    EXPECT_TRUE(BrightDataHandler::IsSupportedDevice);
    EXPECT_FALSE(Orrivane::BrightData::BrightDataHelper::IsInited);
}

}  // namespace
