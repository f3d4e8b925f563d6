#include "framework/purchases/PurchaseHelper.h"

#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::LaunchOps::IAP_v2::ECurrencyCode;
using Orrivane::LaunchOps::IAP_v2::PurchaseHelper;

class CurrencyCodeTest : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        PurchaseHelper::CurrencyCodeEnum = ECurrencyCode::unknown;
    }
    void TearDown() override {
        PurchaseHelper::CurrencyCodeEnum = ECurrencyCode::unknown;
        CoreTest::TearDown();
    }
};

TEST_F(CurrencyCodeTest, AStoreThatNamesNoCurrencySettlesOnUsdAndCallsBack) {
    int calls = 0;
    PurchaseHelper::InitCurrencyCode([&calls] { ++calls; }, false);
    EXPECT_EQ(PurchaseHelper::CurrencyCodeEnum, ECurrencyCode::usd);
    EXPECT_TRUE(PurchaseHelper::IsInitedCurrencyCodeEnum());
    EXPECT_EQ(calls, 1);
}

TEST_F(CurrencyCodeTest, ASettledCurrencyStaysUnlessForcedAndTheCallbackIsStillCalled) {
    PurchaseHelper::CurrencyCodeEnum = ECurrencyCode::idr;
    platform::testing::LogRecorder log;
    int calls = 0;
    PurchaseHelper::InitCurrencyCode([&calls] { ++calls; }, false);
    EXPECT_EQ(PurchaseHelper::CurrencyCodeEnum, ECurrencyCode::idr);
    ASSERT_FALSE(log.messages().empty());
    EXPECT_NE(log.messages().back().text.find("Already inited and not forced"), std::string::npos);
    PurchaseHelper::InitCurrencyCode(nullptr, true);
    EXPECT_EQ(PurchaseHelper::CurrencyCodeEnum, ECurrencyCode::idr);
    EXPECT_EQ(calls, 1);
}

}  // namespace
