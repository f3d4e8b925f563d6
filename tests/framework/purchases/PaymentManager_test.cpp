/*
 * Exercises the purchase facade together with the store, checking the bool each caller gets, the
 * log lines, the opened pages and the reported payments. A non-consumable first meets a version
 * gate, which compares the application's version with a minimum from the remote configuration and
 * can refuse the purchase and ask for the update popup. Purchases that pass go on to a step that
 * checks the product id, starts the store if needed and reports the revenue. The gate cases each
 * run through RunInChild with their own configuration and version.
 */
#include "framework/purchases/PaymentManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/app/update/AppUpdateNotifyManager.h"
#include "framework/app/update/AppUpdateNotifyPopupView.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/Journal.h"
#include "tests/framework/purchases/PurchaseFixture.h"

namespace {

using Orrivane::Core::PaymentManager;
using Orrivane::Core::AppUpdateNotify::AppUpdateNotifyManager;
using Orrivane::Core::AppUpdateNotify::AppUpdateNotifyPopupView;
using platform::testing::LogRecorder;
using testing::ElementsAre;

const std::string kNoAds = "jubilora.non.usd.noads_6.99";
const std::string kStorePage = "https://store.example/jubilora";
// Tag of the gate's lines. The purchase step behind it logs under names with a leading underscore,
// so its lines carry a different tag.
const std::string kPrefix = "[Orrivane.IAP.PaymentManager.PurchaseNonConsumable] ";

class PaymentManagerTest : public testing_support::PurchaseFixture {
protected:
    // The remote configuration of the run: the minimum version and the store page.
    static void Configure(const std::string& minimum, const std::string& storePage) {
        // The cases below switch the gate off with "0" in either value or with an empty minimum.
        Orrivane::Statics::DataBase::Parse<Orrivane::Statics::RemoteConfig>(
            nlohmann::json::array({{{"id", 0}, {"key", ""}, {"value", ""}},
                                   {{"id", 1}, {"key", "IAP_CIS"}, {"value", minimum}},
                                   {{"id", 2}, {"key", "USPATH_A"}, {"value", storePage}}})
                .dump());
    }
    // Buys a non-consumable through the facade and answers what it heard once the store is done.
    std::vector<bool> BuyNonConsumable(const std::string& productId = kNoAds) {
        // The callback shares ownership of the list, so an answer that comes after this method has
        // returned still has a valid place to go.
        auto answers = std::make_shared<std::vector<bool>>();
        PaymentManager::PurchaseNonConsumable([answers](bool bought) { answers->push_back(bought); },
                                              productId);
        // A fixed number of frames is run instead of stopping at the first answer, so a second
        // answer would show up as an extra element.
        engine().RunFrames(180);
        return *answers;
    }
};

// Gates that let the purchase through: an older minimum, part counts that differ, a key switched off.
TEST_F(PaymentManagerTest, TheVersionGateLetsThePurchaseThroughUnlessTheMinimumIsNewer) {
    struct Case {
        const char* minimum;
        const char* storePage;
        const char* version;
        const char* line;
    };
    // Version parts compare as numbers: 1.10.0 passes a minimum of 1.2.0 because 10 is above 2,
    // while a text comparison would put it below. A minimum of 1.3 has two parts against the three
    // of 1.2.9, so it is not applied and the purchase goes through. An equal version passes too.
    for (const Case& c : {Case{"1.2.0", "https://store.example", "1.10.0", "END"},
                          Case{"1.3", "https://store.example", "1.2.9", "END | INVALID OPTION"},
                          Case{"1.3.0", "0", "1.2.0", "END | OPTION OFF"},
                          Case{"0", "https://store.example", "1.2.0", "END | OPTION OFF"},
                          Case{"", "https://store.example", "1.2.0", "END | OPTION OFF"},
                          Case{"1.2.0", "https://store.example", "1.2.0", "END"}}) {
        EXPECT_EQ(RunInChild([&] {
                      Configure(c.minimum, c.storePage);
                      platform::Application::SetIdentity(c.version, "com.orrivane.jubilora", "Jubilora");
                      StartStore();
                      LogRecorder log;
                      const bool bought = BuyNonConsumable() == std::vector<bool>{true};
                      // The conjunction binds tighter than the conditional, so 0 means that the
                      // purchase succeeded, the expected line was logged and no page was opened.
                      return bought && Logged(log, kPrefix + c.line) && OpenedUrls().empty() ? 0 : 1;
                  }),
                  0)
            << c.minimum << " against " << c.version;
    }
}

// A newer minimum refuses the purchase whatever the popup answers; every answer but NotNow opens the
// store page.
TEST_F(PaymentManagerTest, ANewerMinimumRefusesAndOpensTheStorePageUnlessNotNow) {
    // The last two are not user choices: the popup cannot be shown, or another one is already
    // open. The gate treats both like Update.
    enum class Answer { Update, NotNow, FailedToShow, AlreadyShowing };
    struct Case {
        Answer answer;
        bool opens;
        const char* line;
    };
    for (const Case& c : {Case{Answer::NotNow, false, "END | CIS IS NOT NOW."},
                          Case{Answer::Update, true, "END | CIS IS UPDATE."},
                          Case{Answer::FailedToShow, true, "END | CIS IS UPDATE."},
                          Case{Answer::AlreadyShowing, true, "END | CIS IS UPDATE."}}) {
        EXPECT_EQ(RunInChild([&] {
                      Configure("1.3.0", kStorePage);
                      platform::Application::SetIdentity("1.2.0", "com.orrivane.jubilora", "Jubilora");
                      if (c.answer == Answer::FailedToShow) {
                          // Without its prefab the popup has nothing to load, so the request ends
                          // without a user choice.
                          std::filesystem::remove(
                              folder() / "assets/Resources/AppUpdateNotify/AppUpdateNotifyPopupView.json");
                      }
                      if (c.answer == Answer::AlreadyShowing) {
                          // This popup stays open and ignores its own result, so the one the
                          // purchase asks for finds the place taken.
                          AppUpdateNotifyManager::ShowPopup([](AppUpdateNotifyManager::EResult) {});
                      }
                      StartStore();
                      LogRecorder log;
                      auto answers = std::make_shared<std::vector<bool>>();
                      PaymentManager::PurchaseNonConsumable(
                          [answers](bool bought) { answers->push_back(bought); }, kNoAds);
                      // The view is used only in the Update and NotNow cases, since it may be null
                      // when the prefab was removed.
                      auto* view = platform::Object::FindObjectOfType<AppUpdateNotifyPopupView>(true);
                      if (c.answer == Answer::Update) {
                          view->OnButtonEvent(*view->BTN_Update);
                      } else if (c.answer == Answer::NotNow) {
                          view->OnButtonEvent(*view->BTN_NotNow);
                      }
                      // A purchase that went on despite the refusal would have these frames to
                      // reach the journal or the payments.
                      engine().RunFrames(180);
                      const bool refused = *answers == std::vector<bool>{false} && payments.empty();
                      // The whole list is compared, so opening the page twice would fail as well.
                      const bool opened = OpenedUrls() == (c.opens ? std::vector<std::string>{kStorePage}
                                                                   : std::vector<std::string>{});
                      const bool asked = Logged(log, kPrefix + "CALL | UpdateNotifyHelper.ShowPopup");
                      // Starting the store also writes journal entries under Store, so only an
                      // InitiatePurchase call counts as a purchase attempt.
                      const bool bought =
                          std::ranges::any_of(platform::Journal::EntriesFor("Store"),
                                              [](const auto& e) { return e["call"] == "InitiatePurchase"; });
                      return refused && opened && asked && !bought && Logged(log, kPrefix + c.line) ? 0 : 1;
                  }),
                  0)
            << c.line << " " << static_cast<int>(c.answer);
    }
}

// Refusals of the purchase step, each with its stop line and no report.
TEST_F(PaymentManagerTest, ThePurchaseStepRefusesUnknownIds) {
    StartStore();
    LogRecorder log;
    std::vector<bool> answers;
    PaymentManager::PurchaseNonConsumable([&answers](bool bought) { answers.push_back(bought); }, "");
    // A consumable id is refused here although the catalogue has it, and the next call tries the
    // reverse with a non-consumable.
    PaymentManager::PurchaseNonConsumable([&answers](bool bought) { answers.push_back(bought); },
                                          "jubilora.con.usd.passtickettier1_1.99");
    PaymentManager::PurchaseConsumable([&answers](bool bought) { answers.push_back(bought); }, kNoAds);
    // No frame has run since the calls, so all three refusals must have been answered inside them.
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    // The refused id was empty, so the line ends right after the colon and space.
    EXPECT_TRUE(Logged(
        log, "[Orrivane.IAP.PaymentManager._PurchaseNonConsumable] STOP | Invalid product_id. product_id: "));
    EXPECT_TRUE(Logged(
        log,
        "[Orrivane.IAP.PaymentManager._PurchaseConsumable] STOP | Not found product. product_id: " + kNoAds));
    // Gives a late report the chance to arrive before the payments are checked.
    engine().RunFrames(120);
    EXPECT_TRUE(payments.empty());
}

// A purchase before the store started starts it first; the revenue goes out in cents with the token.
TEST_F(PaymentManagerTest, APurchaseBeforeTheStoreStartedStartsItAndIsReported) {
    std::vector<bool> answers;
    PaymentManager::PurchaseConsumable([&answers](bool bought) { answers.push_back(bought); },
                                       "jubilora.con.usd.passtickettier4_9.99");
    // StartStore is not called here, so the wait covers both the store's start and the purchase
    // itself.
    RunUntil([&answers] { return !answers.empty(); });
    EXPECT_THAT(answers, ElementsAre(true));
    // The part after the colon is the price in cents: the id ends in 9.99, which gives 999.
    EXPECT_THAT(payments, ElementsAre("j2s5ye:999"));
}

// Ids the price cannot be read from are reported at 299 cents.
TEST_F(PaymentManagerTest, AnIdWithoutAReadablePriceIsReportedAt299) {
    // The first id has no underscore and so no price part; the second has one, but abc is not a
    // number. Ids and tokens pair up by position, so the first id is reported with tok001 and the
    // second with tok002.
    PaymentManager::RegistNonConsumable({"jubilora.non.usd.noads", "jubilora.non.usd.noads_abc"});
    PaymentManager::RegistAdjustNonConsumable({"tok001", "tok002"});
    nlohmann::json products = nlohmann::json::parse(Shipped("Settings/services.json"))["Store"]["products"];
    // The new products are added to the shipped list, and must be shipped before the store starts,
    // because it can only sell what its settings contain.
    products.push_back(
        {{"id", "jubilora.non.usd.noads"}, {"price", 2.99}, {"priceText", "$2.99"}, {"currency", "USD"}});
    products.push_back(
        {{"id", "jubilora.non.usd.noads_abc"}, {"price", 2.99}, {"priceText", "$2.99"}, {"currency", "USD"}});
    Ship({{"products", products}});
    StartStore();
    BuyNonConsumable("jubilora.non.usd.noads");
    BuyNonConsumable("jubilora.non.usd.noads_abc");
    EXPECT_THAT(payments, ElementsAre("tok001:299", "tok002:299"));
}

}  // namespace
