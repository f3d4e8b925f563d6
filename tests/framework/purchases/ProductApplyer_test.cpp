#include "framework/purchases/ProductApplyer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/framework/purchases/PurchaseFixture.h"

namespace {

using Orrivane::LaunchOps::IAP_v2::EBuyResult;
using Orrivane::LaunchOps::IAP_v2::EProductCategory;
using Orrivane::LaunchOps::IAP_v2::EProductName;
using Orrivane::LaunchOps::IAP_v2::ProductApplyer;
using testing::ElementsAre;

class ProductApplyerTest : public testing_support::PurchaseFixture {};

// The game grants its products itself: the applier's table is empty, so a completed purchase that it hears
// writes no line of its own.
TEST_F(ProductApplyerTest, WithTheEmptyTableAPurchaseRunsNothing) {
    ProductApplyer::Init();
    StartStore();
    platform::testing::LogRecorder log;
    EXPECT_THAT(Buy(EProductCategory::Nonconsumable, EProductName::NoAds), ElementsAre(EBuyResult::Success));
    for (const auto& message : log.messages()) {
        EXPECT_EQ(message.text.find("[Orrivane.ProductApplyer]"), std::string::npos) << message.text;
    }
}

}  // namespace
