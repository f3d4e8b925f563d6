#include "framework/purchases/DataBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/purchases/PurchaseHelper.h"
#include "platform/core/storage/Journal.h"
#include "tests/framework/purchases/PurchaseFixture.h"

namespace {

using Orrivane::LaunchOps::IAP_v2::DataBase;
using Orrivane::LaunchOps::IAP_v2::ECurrencyCode;
using Orrivane::LaunchOps::IAP_v2::EProductCategory;
using Orrivane::LaunchOps::IAP_v2::EProductName;
using Orrivane::LaunchOps::IAP_v2::PurchaseHelper;
using Orrivane::LaunchOps::IAP_v2::PurchaseItem;
using Orrivane::LaunchOps::IAP_v2::RawData;
using platform::testing::LogRecorder;
using testing::ElementsAre;

class CatalogueTest : public testing_support::PurchaseFixture {
protected:
    // The names of a category's items, in order.
    static std::vector<EProductName> Names(EProductCategory category) {
        std::vector<EProductName> names;
        for (const PurchaseItem* item : DataBase::GetAllItemEnumerator(category)) {
            names.push_back(item->NameEnum);
        }
        return names;
    }
    // The registered products the store was started with, as "<type> <id>".
    static std::vector<std::string> Registered() {
        std::vector<std::string> products;
        const std::vector<nlohmann::json> calls = platform::Journal::EntriesFor("Store");
        for (const auto& product : calls.front()["details"]["products"]) {
            products.push_back(product["type"].get<std::string>() + " " + product["id"].get<std::string>());
        }
        return products;
    }
};

// The first scene load collected the shipped catalogue: six tiers as consumables, five non-consumables in
// catalogue order, and the store starts with exactly those ids.
TEST_F(CatalogueTest, TheFirstSceneLoadCollectsTheShippedCatalogue) {
    using E = EProductName;
    EXPECT_THAT(Names(EProductCategory::Consumable),
                ElementsAre(E::PassTicketTier1, E::PassTicketTier2, E::PassTicketTier3, E::PassTicketTier4,
                            E::PassTicketTier5, E::PassTicketTier6));
    EXPECT_THAT(Names(EProductCategory::Nonconsumable),
                ElementsAre(E::NoAds, E::PremiumPack, E::NoAdsPack, E::StarterPack, E::NoAds2));
    EXPECT_TRUE(Names(EProductCategory::Subscription).empty());
    StartStore();
    const std::vector<std::string> registered = Registered();
    ASSERT_EQ(registered.size(), 11u);
    EXPECT_EQ(registered[0], "Consumable jubilora.con.usd.passtickettier1_1.99");
    EXPECT_EQ(registered[5], "Consumable jubilora.con.usd.passtickettier6_29.99");
    EXPECT_EQ(registered[6], "NonConsumable jubilora.non.usd.noads_6.99");
    EXPECT_EQ(registered[10], "NonConsumable jubilora.non.usd.noads2_4.99");
}

// Every product's token is its own six-character setting, in catalogue order.
TEST_F(CatalogueTest, EveryProductCarriesItsOwnToken) {
    PurchaseHelper::InitCurrencyCode(nullptr, false);
    std::set<std::string> tokens;
    for (const RawData& entry : DataBase::RawDataEnumerator()) {
        EXPECT_EQ(entry.AdjustToken.size(), 6u) << entry.ProductId;
        tokens.insert(entry.AdjustToken);
    }
    EXPECT_EQ(tokens.size(), 11u);
    const PurchaseItem* noAds = DataBase::TryGetItem(EProductCategory::Nonconsumable, EProductName::NoAds);
    ASSERT_NE(noAds, nullptr);
    EXPECT_EQ(noAds->AdjustToken(), DataBase::RawDataEnumerator()[0].AdjustToken);
    EXPECT_EQ(noAds->ProductId(), "jubilora.non.usd.noads_6.99");
    EXPECT_EQ(noAds->Price(), "6.99");
}

// Ids the parser refuses, each with its line; an upper-case currency is lower-cased and accepted.
TEST_F(CatalogueTest, TheParserRefusesMalformedIdsWithTheirLines) {
    struct Case {
        const char* id;
        const char* line;
    };
    for (const Case& c : {Case{"jubilora.non.usd.noads_6.00", "failed to parse price. priceStr: 6.00"},
                          Case{"jubilora.non.usd.noads_699", "failed to parse price. priceStr: 699"},
                          Case{"jubilora.non.eur.noads_6.99", "not supported currency code. code: eur"},
                          Case{"jubilora.NON.usd.noads_6.99", "invlaid product category. category: NON"},
                          Case{"jubilora.non.usd.NoAds_6.99", "invalid product name. name: NoAds"},
                          Case{"other.non.usd.noads_6.99", "invalid product id."},
                          Case{"jubilora.non.usd.noads", "not found price infomation."},
                          Case{"jubilora.non.noads_6.99", "invlaid infomation. infomation: non.noads"}}) {
        LogRecorder log;
        const RawData entry{c.id, "abc123"};
        EXPECT_EQ(DataBase::TryAddItemToSet(&entry), nullptr) << c.id;
        EXPECT_TRUE(Logged(log, std::string("[Orrivane.IAP_v2.DataBase.TryAddItemToSet] ") + c.line))
            << c.line;
    }
    const RawData upper{"jubilora.con.USD.passtickettier1_0.33", "abc123"};
    const PurchaseItem* item = DataBase::TryAddItemToSet(&upper);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->MetaData.back().CurrencyEnum, ECurrencyCode::usd);
    EXPECT_EQ(item->MetaData.back().Price, "0.33");
    EXPECT_EQ(DataBase::TryAddItemToSet(nullptr), nullptr);
    const RawData noToken{"jubilora.con.usd.passtickettier1_1.99", ""};
    EXPECT_EQ(DataBase::TryAddItemToSet(&noToken), nullptr);
}

// A catalogue with a broken entry and two entries of one product.
class BrokenCatalogueTest : public CatalogueTest {
protected:
    std::string Catalogue() const override {
        return R"({"type": "Orrivane.LaunchOps.IAP_v2.ProductCatalogueSettings",
          "fields": {"_rawDatas": [
            {"ProductId": "jubilora.non.usd.noads_6.00", "AdjustToken": "aaaaaa"},
            {"ProductId": "jubilora.non.usd.noads_6.99", "AdjustToken": "bbbbbb"},
            {"ProductId": "jubilora.non.usd.noads_7.99", "AdjustToken": "cccccc"}]}})";
    }
};

// A broken entry is left out and the others are still collected; two entries of one product make one item
// with the later entry's metadata, while both ids are registered.
TEST_F(BrokenCatalogueTest, ABrokenEntryIsLeftOutAndTheOthersStay) {
    PurchaseHelper::InitCurrencyCode(nullptr, false);
    const PurchaseItem* item = DataBase::TryGetItem(EProductCategory::Nonconsumable, EProductName::NoAds);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->AdjustToken(), "cccccc");
    EXPECT_EQ(item->Price(), "7.99");
    StartStore();
    EXPECT_THAT(Registered(), ElementsAre("NonConsumable jubilora.non.usd.noads_6.99",
                                          "NonConsumable jubilora.non.usd.noads_7.99"));
}

// Before the helper's currency is settled an item answers no metadata; with idr it answers its usd one.
TEST_F(CatalogueTest, MetadataFollowsTheHelpersCurrency) {
    const PurchaseItem* tier =
        DataBase::TryGetItem(EProductCategory::Consumable, EProductName::PassTicketTier2);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->Price(), "-");
    EXPECT_EQ(tier->ProductId(), "");
    PurchaseHelper::CurrencyCodeEnum = ECurrencyCode::idr;
    LogRecorder log;
    EXPECT_EQ(tier->Price(), "4.99");
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
}

TEST_F(CatalogueTest, OnlyThreeEndingsArePrices) {
    EXPECT_TRUE(DataBase::CheckValidPrice("1.33"));
    EXPECT_TRUE(DataBase::CheckValidPrice("2.66"));
    EXPECT_TRUE(DataBase::CheckValidPrice("19.99"));
    EXPECT_FALSE(DataBase::CheckValidPrice("6.00"));
    EXPECT_FALSE(DataBase::CheckValidPrice("699"));
}

}  // namespace

namespace {

// A build that ships no catalogue settings.
class MissingCatalogueTest : public CatalogueTest {
protected:
    std::string Catalogue() const override { return ""; }
};

// Without its settings the catalogue sells nothing and says so once per run, however often it is asked.
TEST_F(MissingCatalogueTest, WithoutItsSettingsTheCatalogueSellsNothingAndSaysSoOnce) {
    LogRecorder log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(DataBase::RawDataEnumerator().empty());
    }
    EXPECT_EQ(log.count(platform::LogType::Error), 0) << "said at the first scene load already";
    EXPECT_EQ(DataBase::TryGetItem(EProductCategory::Nonconsumable, EProductName::NoAds), nullptr);
    std::string price;
    EXPECT_FALSE(PurchaseHelper::TryGetPrice(EProductCategory::Nonconsumable, EProductName::NoAds, price));
    EXPECT_EQ(price, "-");
}

}  // namespace
