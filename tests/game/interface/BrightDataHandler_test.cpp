#include "game/interface/BrightDataHandler.h"

#include <gtest/gtest.h>

#include "framework/ads/BrightDataHelper.h"
#include "game/data/boot/DataManager.h"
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

// The offer's stage condition: Rail01 built on stage 1, the ticket office built on the others.
TEST_F(BrightDataHandlerTest, TheOfferWaitsForItsFacilityToBeBuilt) {
    auto& user = TALMERIX::DB::DataManager::user;
    user.SelectedStage = Enums::Stage::Stage1;
    auto& facilities = TALMERIX::DB::DataManager::stageData().buildingDatas;
    facilities[FacilityKeys::Rail01].Level = -1;
    EXPECT_FALSE(BrightDataHandler::ActivateUIOpenCondition());
    facilities[FacilityKeys::Rail01].Level = 0;
    EXPECT_TRUE(BrightDataHandler::ActivateRVObjectCondition());
    EXPECT_FALSE(BrightDataHandler::SubCondition(FacilityKeys::Rail01, TALMERIX::Azurel::TriggerType::_Lv2));
    facilities[FacilityKeys::Rail01].Level = 2;
    EXPECT_TRUE(BrightDataHandler::SubCondition(FacilityKeys::Rail01, TALMERIX::Azurel::TriggerType::_Lv2));
    TALMERIX::DB::DataManager::stageDataDic.clear();
}

// The basic condition needs a started SDK on a supported device and no agreement yet.
TEST_F(BrightDataHandlerTest, TheBasicConditionNeedsASupportedDeviceAndNoAgreement) {
    EXPECT_FALSE(BrightDataHandler::BasicCondition());
    BrightDataHandler::IsSupportedDevice = true;
    EXPECT_TRUE(BrightDataHandler::BasicCondition());
    BrightDataHandler::set_IsAgreed(true);
    EXPECT_FALSE(BrightDataHandler::BasicCondition());
}

}  // namespace
