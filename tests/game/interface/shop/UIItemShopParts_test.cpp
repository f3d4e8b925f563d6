#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/interface/shop/UIItemShopContents.h"
#include "game/interface/shop/UIItemShopDiscount.h"
#include "game/interface/shop/UIItemShopPackageContents.h"

namespace {

using Orrivane::LaunchOps::IAP_v2::EProductName;

// The badge's percentage from the two price texts; a text that is no number, or no undiscounted price,
// gives no badge.
TEST(UIItemShopDiscountTest, ThePercentageComesFromTheTwoPriceTexts) {
    struct Case {
        std::string origin;
        std::string price;
        std::optional<int> percent;
    };
    for (const Case& c :
         {Case{"$9.99", "$6.99", 30}, Case{"6.99", "4.99", 28}, Case{"10", "7", 30},
          Case{"-", "4.99", std::nullopt}, Case{"6.99", "-", std::nullopt}, Case{"0", "0", std::nullopt},
          Case{"", "1", std::nullopt}, Case{"9.99x", "1", std::nullopt}}) {
        SCOPED_TRACE(c.origin + " / " + c.price);
        EXPECT_EQ(UIItemShopDiscount::DiscountPercent(c.origin, c.price), c.percent);
    }
}

// Package amounts above 1000 read in whole thousands.
TEST(UIItemShopPackageContentsTest, AmountsAboveAThousandReadInThousands) {
    EXPECT_EQ(UIItemShopPackageContents::AmountText(300), "300");
    EXPECT_EQ(UIItemShopPackageContents::AmountText(1000), "1000");
    EXPECT_EQ(UIItemShopPackageContents::AmountText(1500), "1K");
    EXPECT_EQ(UIItemShopPackageContents::AmountText(2500), "2K");
    EXPECT_EQ(UIItemShopPackageContents::AmountText(20000), "20K");
}

// Each package has its colour; nothing else has one.
TEST(UIItemShopContentsTest, PackagesHaveTheirColours) {
    EXPECT_EQ(UIItemShopContents::PackColor(EProductName::NoAdsPack), "Pink");
    EXPECT_EQ(UIItemShopContents::PackColor(EProductName::StarterPack), "Blue");
    EXPECT_EQ(UIItemShopContents::PackColor(EProductName::PremiumPack), "Purple");
    EXPECT_EQ(UIItemShopContents::PackColor(EProductName::NoAds2), "");
}

}  // namespace
