/*
 * Drives the facility upgrade popup through its whole life: opened by a paid level pad, filled
 * with one card per variant, then closed by a choice or left open. The fixture calls Upgrade on
 * the ride's set controller, which brings up the singleton popup, so each test starts with a
 * choice waiting. A card's confirm, ticket, video or preview action then shows up in the saved
 * record, the dismissal counter, the user's tickets and the popup's buttons. Helpers reach cards
 * through the singleton, which is null once a choice is made. Later tests check the shipped
 * preview sprites on every stage and the digit-stripping helper.
 */
#include "game/interface/upgrade/FacilityUpgradeUI.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/currency/UIMessege.h"
#include "game/interface/upgrade/FacilityUpgradeUIContent.h"
#include "game/park/TriggerManager.h"
#include "game/park/pads/UpgradeMoneyTrigger.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/framework/ads/ScriptedAdapter.h"
#include "tests/support/FacilityFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Component::UI::FacilityUpgradeUI;
using TALMERIX::Component::UI::FacilityUpgradeUIContent;
using TALMERIX::DB::DataManager;
using AdManager = Orrivane::Ads::AdManager;

// These are the numeric values of a card's producttype; the cards at index 0 and 1 are expected to
// be normal and the one at index 2 premium.
constexpr int kNormal = 0;
constexpr int kPremium = 2;
// One number serves three checks: what the pad grants, what each card prints as star points, and
// how far the saved StarPoint rises after a confirm.
constexpr int kLevelOneStars = 7;
// The pass-ticket price of a facility upgrade in the shipped table.
constexpr float kPrice = 20.0f;

// A kids' ride at level 0 with three variants at levels 1 and 2, its first level pad worth 7 star points,
// the shipped popup, pool and sprites, and the HUD hub with the currency counters; the ride's level pad
// has been paid, so the popup is open.
class FacilityUpgradeUITest : public testing_support::FacilityTest {
protected:
    // The pad gets its points and its place in the trigger dictionary before the ride is made and
    // Upgrade is called. The closing assertion guards the helpers, which dereference the
    // singleton: when it fails, gtest skips the test body, yet TearDown still runs.
    void SetUp() override {
        FacilityTest::SetUp();
        LoadStage1Sprites();
        platform::GameObject* hud = platform::GameObject::Create("HUD");
        hub_ = hud->AddComponent<TALMERIX::Component::UI::UIIndicator>();
        hud->AddComponent<TALMERIX::Component::UI::MoneyUI>();
        pad_ = platform::GameObject::Create("KidsRide01_Lv1")
                   ->AddComponent<TALMERIX::Component::GameObjects::WUI::UpgradeMoneyTrigger>();
        pad_->_getexp = kLevelOneStars;
        TALMERIX::Azurel::TriggerManager::Instance().TriggerDict_Add("KidsRide01_Lv1", *pad_);
        ride_ = Make({.key = FacilityKeys::KidsRide01, .variants = {1, 3, 3}, .level = 0, .hired = true});
        engine().RunFrames(1);
        ride_.facility->_buildingSetController->Upgrade(kLevelOneStars, [this] { ++dismissed_; });
        ASSERT_NE(FacilityUpgradeUI::Instance(), nullptr) << "the paid level pad opened no popup";
    }
    // The ad manager's state is static and outlives a fixture. Without this reset, the scripted
    // network that one test installs would still answer in the next one, and the test that expects
    // no video would find one ready.
    void TearDown() override {
        AdManager::Enable = false;
        AdManager::singleton = {};
        FacilityTest::TearDown();
    }

    // Needs an open popup, because Instance() is null after a confirm. A test that looks at the
    // popup or a card after closing must take its reference beforehand.
    static FacilityUpgradeUI& Popup() { return *FacilityUpgradeUI::Instance(); }
    // The index counts from 0, while the sprite names count from 1, so Card(1) belongs to the key
    // ending in _2. An index past the list throws from at() instead of reading beyond it.
    static FacilityUpgradeUIContent& Card(int index) {
        return *Popup().contentList.at(static_cast<std::size_t>(index));
    }
    // A press on a button as the player's finger makes it: a button that takes no input ignores it.
    static void Press(platform::Button& button) {
        platform::PointerEventData press;
        button.OnPointerClick(press);
    }
    // The card keeps only the label of its confirm button, so the button is reached as the
    // component on the label's parent. Moving the label deeper in the popup's hierarchy would
    // break this lookup.
    static platform::Button& ConfirmButton(FacilityUpgradeUIContent& card) {
        return *card._confirmBtnText->transform().parent()->gameObject().GetComponent<platform::Button>();
    }
    static platform::Button& PreviewButton(FacilityUpgradeUIContent& card) {
        return *card.previewImage->gameObject().GetComponent<platform::Button>();
    }
    // Usable for the premium card alone: the first normal card is checked below to have an empty
    // passticketBTNTrf, which leaves nothing to dereference.
    static platform::Button& TicketButton(FacilityUpgradeUIContent& card) {
        return *card.passticketBTNTrf->gameObject().GetComponent<platform::Button>();
    }
    // True when every button is in the asked state, so AllButtonsOn(false) means all are off and
    // is not the opposite of AllButtonsOn(true); a mixed list fails both. An empty list also
    // answers false, so a popup that lost its buttons cannot pass a check by having nothing to
    // compare.
    static bool AllButtonsOn(bool on) {
        for (const platform::Ref<platform::Button>& button : Popup().buttons) {
            if (button->interactable() != on) {
                return false;
            }
        }
        return !Popup().buttons.empty();
    }
    // Reads the ride's saved record and not the popup, so it stays valid after the popup has
    // closed.
    int Level() const { return ride_.record().Level; }

    Parts ride_;
    platform::Ref<TALMERIX::Component::UI::UIIndicator> hub_;
    platform::Ref<TALMERIX::Component::Trigger::MoneyTrigger> pad_;
    // Counts runs of the callback given to Upgrade. A counter, unlike a flag, shows a choice that
    // was carried out twice.
    int dismissed_ = 0;
};

TEST_F(FacilityUpgradeUITest, TheCardsFollowTheVariantsWithTheirIncomeStarsAndLooks) {
    EXPECT_EQ(Popup()._faciltyleveltxt->text(), "LEVEL 1");
    EXPECT_EQ(Popup()._faciltyNametxt->text(), "ATTRACTION UPGRADE");
    ASSERT_EQ(Popup().contentList.size(), 3u);
    // Both lists are indexed by level. The ride stands at level 0 and the cards offer level 1,
    // hence the at(1) in the income check below.
    const std::vector<int> normal =
        GameInfo::GetInComeMoney(FacilityKeys::KidsRide01, BuildingProductType::Normal);
    const std::vector<int> premium =
        GameInfo::GetInComeMoney(FacilityKeys::KidsRide01, BuildingProductType::Premium);
    auto& sprites = TALMERIX::ResourcesPoolingManager::Instance();
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        FacilityUpgradeUIContent& card = Card(index);
        const bool isPremium = index == 2;
        EXPECT_EQ(card._index, index);
        EXPECT_EQ(static_cast<int>(card.producttype), isPremium ? kPremium : kNormal);
        EXPECT_EQ(card._previewSpriteKey, "UpgradeSelect_KidsRide01_Lv01_" + std::to_string(index + 1));
        // The null check comes first because two missing sprites would compare equal on the next
        // line and hide the loss.
        ASSERT_NE(card.previewImage->sprite(), nullptr) << "the preview sprite ships";
        EXPECT_EQ(card.previewImage->sprite(), sprites.GetSprite(card._previewSpriteKey));
        EXPECT_EQ(card.moneyImage->sprite(), sprites.GetSprite(isPremium ? "UpgradeSelect_Coin_Box_Purple"
                                                                         : "UpgradeSelect_Coin_Box_Blue"));
        ASSERT_NE(card.moneyImage->sprite(), nullptr);
        EXPECT_EQ(card.increasedMoneyText->text(), std::to_string((isPremium ? premium : normal).at(1)));
        EXPECT_EQ(card.starPointText->text(), std::to_string(kLevelOneStars));
        EXPECT_EQ(card.adimg->gameObject().activeSelf(), isPremium);
        EXPECT_EQ(card._confirmBtnText->text(), ::LanguageManager::GetLanguageData(66));
        // The ride's current variant is index 0, so only the first mark may be lit before any
        // preview is pressed.
        EXPECT_EQ(Popup().selectImage.at(static_cast<std::size_t>(index))->gameObject().activeSelf(),
                  index == 0)
            << "the current variant is marked";
    }
    EXPECT_FALSE(Card(0).passticketBTNTrf);
    EXPECT_TRUE(Card(2).passticketBTNTrf->gameObject().activeSelf());
    EXPECT_EQ(Card(2).passCost, static_cast<int>(kPrice));
    EXPECT_EQ(Card(2).passticketText->text(), "20");
    EXPECT_TRUE(AllButtonsOn(true));
}

// Only the snack shop is titled a snack shop; the second snack shop counts as an attraction.
TEST_F(FacilityUpgradeUITest, TheTitleNamesTheSnackShopAloneAndTheLevelLineCountsFromTheSavedLevel) {
    struct Case {
        FacilityKeys key;
        int level;
        const char* title;
        const char* line;
    };
    // The line and the sprite key show the level being bought, one above the saved one: a saved
    // level of 1 gives "LEVEL 2" and a key with _Lv02_2 for the second card.
    for (const Case& c : {Case{FacilityKeys::SnackShop, 0, "SNACKSHOP UPGRADE", "LEVEL 1"},
                          Case{FacilityKeys::SnackShop02, 1, "ATTRACTION UPGRADE", "LEVEL 2"},
                          Case{FacilityKeys::Viking, 0, "ATTRACTION UPGRADE", "LEVEL 1"}}) {
        SCOPED_TRACE(platform::Enum<FacilityKeys>::Name(c.key));
        Parts other = Make({.key = c.key, .variants = {1, 3, 3}, .level = c.level, .position = {20, 0, 0}});
        // Refills the open popup for another facility directly. Show would be refused here,
        // because the popup from SetUp is still open.
        Popup().UpdateContent(*other.facility, 0);
        EXPECT_EQ(Popup()._faciltyNametxt->text(), c.title);
        EXPECT_EQ(Popup()._faciltyleveltxt->text(), c.line);
        EXPECT_EQ(Card(1)._previewSpriteKey, "UpgradeSelect_" + platform::Enum<FacilityKeys>::Name(c.key) +
                                                 "_Lv0" + std::to_string(c.level + 1) + "_2");
    }
}

// The handler is called directly and not through Press, so a switched-off button cannot swallow
// the second call. The handler itself has to ignore it.
TEST_F(FacilityUpgradeUITest, ConfirmPressedTwiceUpgradesOnce) {
    const int stars = DataManager::user.stageStarData[DataManager::user.SelectedStage].StarPoint;
    // Both references are taken before the first confirm, because Popup() and Card() have no
    // instance to go through afterwards. The object can still be read later because it is pooled
    // and not destroyed.
    const FacilityUpgradeUI& popup = Popup();
    FacilityUpgradeUIContent& card = Card(1);
    card.OnclickConfirmButton();
    card.OnclickConfirmButton();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(ride_.record().ModelingIndex, 1);
    EXPECT_EQ(dismissed_, 1);
    EXPECT_EQ(FacilityUpgradeUI::Instance(), nullptr);
    EXPECT_TRUE(FacilityUpgradeUI::isSelect()) << "the choice stays made until the next popup";
    EXPECT_FALSE(popup.gameObject().activeSelf()) << "the popup went back to the pool";
    // Exactly one grant of 7 points: a second confirm that got through would give 14.
    EXPECT_EQ(DataManager::user.stageStarData[DataManager::user.SelectedStage].StarPoint,
              stars + kLevelOneStars);
}

TEST_F(FacilityUpgradeUITest, ConfirmThenThePassTicketButtonUpgradesOnceAndSpendsNothing) {
    // With 100 tickets against a price of 20 the purchase is affordable, so an unchanged balance
    // shows that the earlier choice blocked it and not a lack of tickets.
    DataManager::user.set_PassTicket(100.0f);
    // Fetched before the confirm on card 0, which clears the singleton that Card() depends on.
    FacilityUpgradeUIContent& premium = Card(2);
    Card(0).OnclickConfirmButton();
    premium.OnClickConfirmBTNPassTicket();
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(ride_.record().ModelingIndex, 0);
    EXPECT_EQ(dismissed_, 1);
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 100.0f);
}

TEST_F(FacilityUpgradeUITest, EnoughPassTicketsBuyThePremiumVariant) {
    // The balance equals the price, which tests the inclusive edge: 20 buys the variant and leaves
    // 0. The popup was filled in SetUp, before this balance was set, so UpdateContent has to run
    // again for the ticket button to take its new look.
    DataManager::user.set_PassTicket(kPrice);
    Popup().UpdateContent(*ride_.facility, kLevelOneStars);
    EXPECT_EQ(Card(2).passTicketBTNImg->sprite(), hub_->purpleBTNSpr);
    EXPECT_EQ(Card(2).passTicketIconImg->sprite(), hub_->pupleIconSpr);
    Press(TicketButton(Card(2)));
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 0.0f);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(ride_.record().ModelingIndex, 2);
    EXPECT_EQ(dismissed_, 1);
}

TEST_F(FacilityUpgradeUITest, TooFewPassTicketsGiveTheGreyButtonThatDoesNothing) {
    // One ticket short, 19 against 20, the nearest whole balance that must be refused.
    DataManager::user.set_PassTicket(kPrice - 1.0f);
    Popup().UpdateContent(*ride_.facility, kLevelOneStars);
    // Without this check, a hub with no grey sprite and a card with no sprite would match as two
    // nulls.
    ASSERT_NE(hub_->grayBTNSpr, nullptr);
    EXPECT_EQ(Card(2).passTicketBTNImg->sprite(), hub_->grayBTNSpr);
    EXPECT_EQ(Card(2).passTicketIconImg->sprite(), hub_->grayIconSpr);
    Press(TicketButton(Card(2)));
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), kPrice - 1.0f);
    EXPECT_EQ(Level(), 0);
    EXPECT_NE(FacilityUpgradeUI::Instance(), nullptr);
    EXPECT_FALSE(FacilityUpgradeUI::isSelect());
    // The refused press must not leave the popup locked, so its buttons are still on and another
    // card can be chosen.
    EXPECT_TRUE(AllButtonsOn(true));
}

// No ad network is installed in this test, so the premium confirm has no video to show. That path
// must release the avatar, show a message and leave the choice unmade.
TEST_F(FacilityUpgradeUITest, APremiumCardWithoutAVideoShowsTheToastFreesTheAvatarAndStaysOpen) {
    ASSERT_FALSE(stick().isjoyStickMove) << "the paid pad stopped the avatar";
    Press(ConfirmButton(Card(2)));
    EXPECT_TRUE(stick().isjoyStickMove) << "the avatar is free again";
    engine().RunFrames(2);
    auto* toast = platform::Object::FindObjectOfType<TALMERIX::Component::UI::UIMessege>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->contextText->text(), ::LanguageManager::GetLanguageData(17));
    EXPECT_NE(FacilityUpgradeUI::Instance(), nullptr);
    EXPECT_FALSE(FacilityUpgradeUI::isSelect());
    EXPECT_TRUE(AllButtonsOn(true));
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(dismissed_, 0);
    // A normal card needs no video, so this press completes the upgrade and proves that the failed
    // premium press used nothing up.
    Press(ConfirmButton(Card(0)));
    EXPECT_EQ(Level(), 1) << "the choice is still open";
}

TEST_F(FacilityUpgradeUITest, AWatchedVideoConfirmsThePremiumCardAndAnUnwatchedOneLeavesItOpen) {
    // The scripted network keeps the callback of each rewarded video it is asked to show. The test
    // ends a video by calling that entry with a result code, so the outcome and its moment are
    // under its control.
    testing_support::ScriptedAdapter& network = testing_support::ScriptedAdapter::Install();
    ASSERT_TRUE(AdManager::IsRewardedAdReady());
    Press(ConfirmButton(Card(2)));
    ASSERT_EQ(network.rewarded.size(), 1u);
    EXPECT_EQ(network.rewardedPlacements[0], "Premium_Building");
    EXPECT_TRUE(AllButtonsOn(false));
    // The video holds the avatar while the camera rests at the ride.
    engine().RunFrames(2);
    // The stick is stopped by hand so that the later check means something: it can only be true
    // again if the end of the video released it.
    stick().MoveStick(false);
    // SUCCESS alone does not earn the premium variant. The level stays at 0 and the buttons, off
    // during the video, come back for another try.
    network.rewarded[0](AdManager::Code::SUCCESS);
    engine().RunFrames(2);
    EXPECT_TRUE(stick().isjoyStickMove) << "the avatar is free again";
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(FacilityUpgradeUI::isSelect());
    EXPECT_TRUE(AllButtonsOn(true));

    Press(ConfirmButton(Card(2)));
    ASSERT_EQ(network.rewarded.size(), 2u);
    // Only this code confirms the card. The second press has its own callback at index 1, so the
    // first, spent one plays no part.
    network.rewarded[1](AdManager::Code::REWARED);
    engine().RunFrames(2);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(ride_.record().ModelingIndex, 2);
    EXPECT_EQ(dismissed_, 1);
    EXPECT_EQ(FacilityUpgradeUI::Instance(), nullptr);
}

TEST_F(FacilityUpgradeUITest, ASecondPreviewWithinAHundredMillisecondsFindsTheButtonsOff) {
    // A preview shows the offered level's model on the ride and moves the selection mark without
    // touching the saved level. It also switches all buttons off for a short while.
    Press(PreviewButton(Card(1)));
    EXPECT_TRUE(ride_.Model(1, 1).activeSelf());
    EXPECT_TRUE(Popup().selectImage[1]->gameObject().activeSelf());
    EXPECT_FALSE(Popup().selectImage[0]->gameObject().activeSelf());
    EXPECT_TRUE(AllButtonsOn(false));
    // Half of the hundred milliseconds, so the next press lands while the buttons are still off
    // and is ignored.
    engine().RunFor(0.05);
    Press(PreviewButton(Card(2)));
    EXPECT_TRUE(ride_.Model(1, 1).activeSelf()) << "the second preview did not reach the facility";
    EXPECT_FALSE(ride_.Model(1, 2).activeSelf());
    // Waits for the state itself and not for a fixed time, then repeats the same press to show
    // that only the pause had blocked it.
    ASSERT_TRUE(engine().RunUntil(30, [] { return AllButtonsOn(true); }))
        << "waited for the buttons to come back";
    Press(PreviewButton(Card(2)));
    EXPECT_TRUE(ride_.Model(1, 2).activeSelf());
}

// While a popup is open, Show returns null and drops the new request. The open popup keeps its
// facility and its callback, so the later confirm raises dismissed_ and never refused.
TEST_F(FacilityUpgradeUITest, ARefusedShowLeavesTheOpenPopupAndItsCallback) {
    int refused = 0;
    Parts other =
        Make({.key = FacilityKeys::Viking, .variants = {1, 3, 3}, .level = 0, .position = {20, 0, 0}});
    EXPECT_EQ(FacilityUpgradeUI::Show(*other.facility, 0, [&refused] { ++refused; }), nullptr);
    EXPECT_EQ(Popup()._faciltyleveltxt->text(), "LEVEL 1");
    EXPECT_EQ(Card(0)._facility.Get(), ride_.facility);
    Card(0).OnclickConfirmButton();
    EXPECT_EQ(dismissed_, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(Level(), 1);
}

TEST_F(FacilityUpgradeUITest, TheNextShowOpensAFreshChoice) {
    Card(0).OnclickConfirmButton();
    // The confirm still holds the camera for a while, so the second upgrade waits until the camera
    // reports ready.
    ASSERT_TRUE(engine().RunUntil(180, [] { return TALMERIX::CameraManager::IsCameraReady(); }))
        << "waited for the confirm to release the camera";
    int second = 0;
    ride_.facility->_buildingSetController->Upgrade(3, [&second] { ++second; });
    FacilityUpgradeUI* again = FacilityUpgradeUI::Instance();
    ASSERT_NE(again, nullptr);
    // The flag from the first confirm stayed set after closing, so opening again must clear it or
    // every card would refuse its press.
    EXPECT_FALSE(FacilityUpgradeUI::isSelect());
    EXPECT_EQ(again->_faciltyleveltxt->text(), "LEVEL 2");
    EXPECT_EQ(Card(1)._previewSpriteKey, "UpgradeSelect_KidsRide01_Lv02_2");
    Card(1).OnclickConfirmButton();
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(second, 1);
    // Still 1: the second confirm ran its own callback and not the one left from the first popup.
    EXPECT_EQ(dismissed_, 1);
}

TEST_F(FacilityUpgradeUITest, ABrokenButtonListIsLoggedAndTheRestSwitched) {
    Popup().buttons.push_back(nullptr);
    // The recorder is created just before the call, so the single error it counts comes from the
    // null entry met by EnableButtonsOn.
    platform::testing::LogRecorder log;
    Popup().EnableButtonsOn(false);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_FALSE(Popup().buttons.front()->interactable());
}

// The shipped popup, pool and tables: every stage's sprites hold a preview for each card at each level above
// 0 of each facility on the stage's table, and the coin boxes.
class FacilityUpgradeSprites : public testing_support::AvatarTest {
protected:
    // Starts the asynchronous load and runs frames until it reports done, so callers can read
    // sprites straight away. The coroutine lambda takes its values as parameters and not as
    // captures: parameters are kept in the coroutine's frame, while captures would vanish with the
    // temporary lambda at the end of the statement.
    void LoadSprites(Enums::Stage stage) {
        bool loaded = false;
        [](Enums::Stage which, bool& done) -> platform::Task<void> {
            co_await TALMERIX::ResourcesPoolingManager::Instance().SpriteLoad(which);
            done = true;
        }(stage, loaded)
                                                  .Forget();
        ASSERT_TRUE(engine().RunUntil(60, [&loaded] { return loaded; })) << "waited for the sprites to load";
    }
};

TEST_F(FacilityUpgradeSprites, EveryStageHoldsThePreviewOfEachCardAtEachLevelWithVariants) {
    platform::GameObject* taken = ObjectPool::Instance().GetObjectFromPool("UI_FacilityUpgrade");
    ASSERT_NE(taken, nullptr);
    // The card count comes from the shipped popup, which goes straight back to the pool. The name
    // loop below thus follows the popup, and the assertion flags a change in the number of cards.
    const std::size_t cards = taken->GetComponent<FacilityUpgradeUI>()->contentList.size();
    ObjectPool::Instance().ReturnObjectToPool(taken);
    ASSERT_EQ(cards, 3u);
    auto& sprites = TALMERIX::ResourcesPoolingManager::Instance();
    for (int number = 0; number < static_cast<int>(Enums::Stage::End); ++number) {
        const auto stage = static_cast<Enums::Stage>(number);
        // Each stage has its own sprite load, so it must finish before that stage's names are
        // looked up.
        LoadSprites(stage);
        EXPECT_NE(sprites.GetSprite("UpgradeSelect_Coin_Box_Purple"), nullptr);
        EXPECT_NE(sprites.GetSprite("UpgradeSelect_Coin_Box_Blue"), nullptr);
        int previews = 0;
        for (const auto& [key, row] : GameInfo::StageSettingInfo[stage].FacilityInfo) {
            // Starts at 1 because previews belong to the level being bought, and level 0 is never
            // bought. A facility with maxLevel 2 and three cards needs six sprites, from _Lv01_1
            // to _Lv02_3.
            for (int level = 1; level <= row.maxLevel; ++level) {
                for (std::size_t card = 1; card <= cards; ++card) {
                    const std::string name = "UpgradeSelect_" + platform::Enum<FacilityKeys>::Name(key) +
                                             "_Lv0" + std::to_string(level) + "_" + std::to_string(card);
                    EXPECT_NE(sprites.GetSprite(name), nullptr) << name << " on stage " << number + 1;
                    ++previews;
                }
            }
        }
        // A stage with no facilities in its table would skip the loops and pass unnoticed; this
        // makes it fail.
        EXPECT_GT(previews, 0) << "stage " << number + 1;
    }
}

// Only digits go; letters, the underscore and the space stay in place. A text made of digits alone
// becomes empty.
TEST(FacilityUpgradeUIText, RemovenumDropsEveryDigit) {
    EXPECT_EQ(FacilityUpgradeUI::Removenum("Lv02_3 Viking9"), "Lv_ Viking");
    EXPECT_EQ(FacilityUpgradeUI::Removenum("123"), "");
}

}  // namespace
