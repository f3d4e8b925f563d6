/*
 * Runs the player upgrade popup and the HUD button that opens it against a small known price
 * table. Opening fills four rows from the saved levels and the candy; a row's click either buys
 * one level, saves and refreshes, or plays the cancel sound and changes nothing. The red dot on
 * the HUD button watches the same levels and candy, so the button tests add it on top of the popup
 * fixture. The last tests cover closing, with and without a tutorial waiting. All of this goes
 * through the global user data, which SetUp puts back to level 0.
 */
#include "game/interface/upgrade/PlayerUpgradeUI.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/components/RedDot.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/popups/UIOpener.h"
#include "game/interface/upgrade/PlayerUpgradePopUpBtn.h"
#include "game/interface/upgrade/PlayerUpgradeUIContents.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::DB::DataManager;
using TALMERIX::DB::UpgradeData;
using TALMERIX::UI::PlayerUpgrade::PlayerUpgradePopUpBtn;
using TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI;
using Upgrade = Enums::Upgrade;

// Six levels of every upgrade, the next one always dearer: 10, 20, 40, 80 and 160 candy.
const std::vector<UpgradeData> kSixRows = {{0, 0}, {5, 10}, {10, 20}, {15, 40}, {20, 80}, {25, 160}};

// The shipped popup over the shipped pool and sprites, the HUD hub with its button looks, an avatar,
// and every upgrade on a six-row table at level 0 with no candy.
class PlayerUpgradeUITest : public testing_support::AvatarTest {
protected:
    // Writes its own table and level for all four upgrades, so the prices in the tests do not
    // depend on the shipped balance. This must happen before a popup is opened, since the rows
    // show what they read then.
    void SetUp() override {
        AvatarTest::SetUp();
        LoadStage1Sprites();
        hub_ = platform::GameObject::Create("HUD")->AddComponent<TALMERIX::Component::UI::UIIndicator>();
        for (Upgrade upgrade :
             {Upgrade::MoveSpeed, Upgrade::Income, Upgrade::MaintenanceSpeed, Upgrade::Lucky}) {
            GameInfo::PlayerUpgradeInfo[upgrade] = kSixRows;
            DataManager::user.UpgradeLevelInfo[upgrade] = 0;
        }
        engine().RunFrames(1);
    }

    // Opens the popup as the HUD button does and answers the copy shown.
    PlayerUpgradeUI& Open() {
        TALMERIX::UI::Utill::UIOpener<PlayerUpgradeUI>{}.OnClick("UI_PlayerUpgrade");
        // The name alone is not enough: a pooled copy that is not in use may carry the same one,
        // so the search also asks for an active object.
        platform::GameObject* shown = platform::GameObject::FindFirst([](platform::GameObject& object) {
            return object.name() == "UI_PlayerUpgrade" && object.activeSelf();
        });
        EXPECT_NE(shown, nullptr) << "the popup did not open";
        return *shown->GetComponent<PlayerUpgradeUI>();
    }
    static PlayerUpgradeUIContents& Row(PlayerUpgradeUI& ui, Upgrade upgrade) {
        switch (upgrade) {
            case Upgrade::MoveSpeed:
                return *ui.moveSpeed;
            case Upgrade::Income:
                return *ui.income;
            case Upgrade::MaintenanceSpeed:
                return *ui.maintenanceSpeed;
            case Upgrade::Lucky:
                // Lucky leaves the switch and is answered by the final return, which also gives
                // the function a result on every path.
                break;
        }
        return *ui.lucky;
    }
    static void SetCandy(float candy) { DataManager::user.set_Candy(candy); }
    static int Level(Upgrade upgrade) { return DataManager::user.UpgradeLevelInfo[upgrade]; }
    // The effects whose clips the pooled sound players hold after a few frames.
    std::vector<std::string> SoundsPlayed() {
        engine().RunFrames(3);
        std::vector<std::string> played;
        for (platform::AudioSource* source : platform::Object::FindObjectsOfType<platform::AudioSource>()) {
            if (source->gameObject().name() == "SoundPlayer" && source->clip() != nullptr) {
                played.push_back(source->clip()->address());
            }
        }
        return played;
    }
    // The slash and the dot pin the whole file name: asking for "SE_Btn" does not match a clip
    // named "SE_Btn_Cancel".
    static bool Holds(const std::vector<std::string>& played, const std::string& effect) {
        return std::ranges::any_of(played, [&effect](const std::string& address) {
            return address.find("/" + effect + ".") != std::string::npos;
        });
    }

    platform::Ref<TALMERIX::Component::UI::UIIndicator> hub_;
};

TEST_F(PlayerUpgradeUITest, ARowOfASixRowTableStopsAtLevelFiveWithMaxAndAGreyInertButton) {
    DataManager::user.UpgradeLevelInfo[Upgrade::Income] = 5;
    // Plenty of candy, so the grey button can only come from the level being at the top and not
    // from the price.
    SetCandy(1000);
    PlayerUpgradeUI& ui = Open();
    PlayerUpgradeUIContents& row = Row(ui, Upgrade::Income);
    EXPECT_EQ(row.maxLevel, 5);
    EXPECT_EQ(row.candyText->text(), "MAX");
    EXPECT_EQ(row.completeStatText->text(), "25%");
    EXPECT_TRUE(row.complete->activeSelf());
    EXPECT_FALSE(row.progress->activeSelf());
    EXPECT_FALSE(row.button->interactable());
    ASSERT_NE(hub_->grayBTNSpr, nullptr);
    EXPECT_EQ(row.buttonImg->sprite(), hub_->grayBTNSpr);
    EXPECT_FALSE(row.IsUpgradeOn());
}

TEST_F(PlayerUpgradeUITest, CandyEqualToThePriceBuysTheLevelAndSavesWithoutTheChangeEvent) {
    // Exactly the first price. The purchase leaves 0 against a next price of 20, which is why the
    // same row turns grey afterwards.
    SetCandy(10);
    PlayerUpgradeUI& ui = Open();
    PlayerUpgradeUIContents& row = Row(ui, Upgrade::Lucky);
    EXPECT_EQ(row.currentStatText->text(), "0%");
    EXPECT_EQ(row.nextStatText->text(), "5%");
    EXPECT_EQ(row.candyText->text(), "10");
    EXPECT_TRUE(row.button->interactable());
    EXPECT_EQ(row.buttonImg->sprite(), hub_->OrangeBtnSpr);
    EXPECT_EQ(row.buttonIconImg->sprite(), TALMERIX::ResourcesPoolingManager::Instance().GetSprite("Candy"));
    int changes = 0;
    // Set after the candy was given, so it counts only what the purchase raises. The count of 0
    // shows that the new candy and level are written without this event.
    DataManager::user.OnValueChanged = [&changes] { ++changes; };

    row.OnClick();

    EXPECT_FLOAT_EQ(DataManager::user.Candy(), 0.0f);
    EXPECT_EQ(Level(Upgrade::Lucky), 1);
    EXPECT_EQ(changes, 0);
    TALMERIX::DB::User saved;
    // Reads the save back from storage. The source must be the file, because a default user handed
    // back instead would make the checks below say nothing about saving.
    ASSERT_EQ(LocalDatabase::GetData("User", saved), LocalDatabase::Source::File);
    EXPECT_EQ(saved.UpgradeLevelInfo[Upgrade::Lucky], 1);
    EXPECT_FLOAT_EQ(saved.Candy(), 0.0f);
    EXPECT_EQ(ui.candyText->text(), "0");
    EXPECT_EQ(row.currentStatText->text(), "5%");
    EXPECT_EQ(row.candyText->text(), "20");
    EXPECT_FALSE(row.button->interactable());
    EXPECT_EQ(row.buttonIconImg->sprite(),
              TALMERIX::ResourcesPoolingManager::Instance().GetSprite("Candy_Gray"));
    EXPECT_TRUE(Holds(SoundsPlayed(), "SE_CashRegister"));
}

TEST_F(PlayerUpgradeUITest, AClickThatCannotBuyPlaysTheCancelSoundAndChangesNothing) {
    struct Case {
        const char* what;
        int level;
        float candy;
    };
    // From level 1 the next price is 20, so 19 is one short. Level 5 has no next price, so even
    // 1000 buys nothing. OnClick is called directly, which means the row has to refuse by itself
    // without relying on its switched-off button.
    for (const Case c : {Case{"short of candy", 1, 19}, Case{"at the top", 5, 1000}}) {
        DataManager::user.UpgradeLevelInfo[Upgrade::MaintenanceSpeed] = c.level;
        SetCandy(c.candy);
        PlayerUpgradeUI& ui = Open();
        // Taken after the popup opened, so the comparison covers the click alone.
        const std::optional<std::string> saved = RawSave("User");
        Row(ui, Upgrade::MaintenanceSpeed).OnClick();
        EXPECT_EQ(Level(Upgrade::MaintenanceSpeed), c.level) << c.what;
        EXPECT_FLOAT_EQ(DataManager::user.Candy(), c.candy) << c.what;
        EXPECT_TRUE(Holds(SoundsPlayed(), "SE_Btn_Cancel")) << c.what;
        EXPECT_EQ(RawSave("User"), saved) << c.what;
        ui.OnClickCancel();
        engine().RunFrames(40);
    }
}

TEST_F(PlayerUpgradeUITest, BuyingMoveSpeedSpeedsTheAvatarUpAtOnceAndBuyingIncomeLeavesItAlone) {
    const float before = avatar().movingSpeed();
    ASSERT_FLOAT_EQ(before, Player::DefaultSpeed());
    // Enough for two first levels at 10 each, one for Income and one for MoveSpeed. Income goes
    // first, so the speed can be seen unchanged before the purchase that should raise it.
    SetCandy(20);
    PlayerUpgradeUI& ui = Open();
    Row(ui, Upgrade::Income).OnClick();
    EXPECT_EQ(Level(Upgrade::Income), 1);
    EXPECT_FLOAT_EQ(avatar().movingSpeed(), before);
    // The next pile collected pays 5 % more.
    EXPECT_FLOAT_EQ(GameInfo::GetUpgradeValueByPercent(Upgrade::Income), 1.05f);
    Row(ui, Upgrade::MoveSpeed).OnClick();
    EXPECT_EQ(Level(Upgrade::MoveSpeed), 1);
    // Level 1 is worth 5 percent, so the factor is 1 + 5 / 100 = 1.05, and it reaches the avatar
    // without a frame being run.
    EXPECT_FLOAT_EQ(avatar().movingSpeed(), Player::DefaultSpeed() * 1.05f);
}

TEST_F(PlayerUpgradeUITest, ARowMissingFromThePopupIsSkippedInEveryStep) {
    PlayerUpgradeUI& ui = Open();
    // Stands for a popup whose row is not wired up. Filling, refreshing and asking for an
    // affordable upgrade must each pass over the empty reference.
    ui.income = nullptr;
    ui.ContentsInitialize();
    ui.UpdateContent();
    EXPECT_FALSE(ui.IsUpgradeOn());
    // The three remaining rows go to the top, so none can be bought. Income, still at level 0 with
    // a price of 10, would be the only match for the 10 candy, and it is absent.
    DataManager::user.UpgradeLevelInfo[Upgrade::MoveSpeed] = 5;
    DataManager::user.UpgradeLevelInfo[Upgrade::MaintenanceSpeed] = 5;
    DataManager::user.UpgradeLevelInfo[Upgrade::Lucky] = 5;
    SetCandy(10);
    // Only the absent row could be bought.
    EXPECT_FALSE(ui.IsUpgradeOn());
}

// The HUD button as the HUD holds it: pop-in and opener on one object, the red dot beside it.
class PlayerUpgradeButtonTest : public PlayerUpgradeUITest {
protected:
    // The button's object is kept inactive until redDot is assigned, so whatever the button does
    // on becoming active already finds its dot. Activating it first would run that step with no
    // dot.
    void SetUp() override {
        PlayerUpgradeUITest::SetUp();
        platform::GameObject* dot = platform::GameObject::Create("RedDot");
        dot_ = dot->AddComponent<RedDot>();
        dot_->redDotImage = dot->AddComponent<platform::Image>();
        platform::GameObject* object = platform::GameObject::Create("PlayerUpgradePopUpBtn");
        object->SetActive(false);
        button_ = object->AddComponent<PlayerUpgradePopUpBtn>();
        button_->redDot = dot_.Get();
        object->SetActive(true);
        engine().RunFrames(1);
    }
    // The dot is shown or hidden through its image component, so the object's active state says
    // nothing about it.
    bool DotShown() const { return dot_->redDotImage->enabled(); }

    platform::Ref<RedDot> dot_;
    platform::Ref<PlayerUpgradePopUpBtn> button_;
};

// With all rows at level 0 the cheapest next price is 10. The dot changes as soon as the candy is
// set, with no frame in between, and 9.5 is not rounded up to 10.
TEST_F(PlayerUpgradeButtonTest, TheRedDotFollowsTheCandyAgainstTheCheapestNextPrice) {
    EXPECT_FALSE(DotShown());
    SetCandy(9);
    EXPECT_FALSE(DotShown());
    SetCandy(10);
    EXPECT_TRUE(DotShown());
    SetCandy(9.5f);
    EXPECT_FALSE(DotShown());
}

TEST_F(PlayerUpgradeButtonTest, RowsAtTheTopNeverLightTheRedDot) {
    for (Upgrade upgrade : {Upgrade::MoveSpeed, Upgrade::Income, Upgrade::MaintenanceSpeed, Upgrade::Lucky}) {
        DataManager::user.UpgradeLevelInfo[upgrade] = 5;
    }
    // Far above every price in the table, so only the missing next level can keep the dot dark.
    SetCandy(100000);
    EXPECT_FALSE(DotShown());
}

TEST_F(PlayerUpgradeButtonTest, APressOpensThePopupAndPutsTheDotOutWhichPurchasesLightAgain) {
    SetCandy(35);
    ASSERT_TRUE(DotShown());
    button_->OnClick();
    EXPECT_FALSE(DotShown());
    PlayerUpgradeUI* ui = nullptr;
    // The search serves as a walk over the objects: the lambda stores the popup it finds and
    // returns true to stop there.
    platform::GameObject::FindFirst([&ui](platform::GameObject& object) {
        if (object.name() == "UI_PlayerUpgrade" && object.activeSelf()) {
            ui = object.GetComponent<PlayerUpgradeUI>();
        }
        return ui != nullptr;
    });
    ASSERT_NE(ui, nullptr) << "the popup did not open";
    // 35 buys 10, leaving 25 for another first level.
    ui->moveSpeed->OnClick();
    EXPECT_TRUE(DotShown());
    // Income takes 25 to 15 and Lucky takes 15 to 5. MaintenanceSpeed at 10 is then the cheapest
    // next level, out of reach, so the dot goes out.
    ui->income->OnClick();
    ui->lucky->OnClick();
    EXPECT_FLOAT_EQ(DataManager::user.Candy(), 5.0f);
    EXPECT_FALSE(DotShown());
}

TEST_F(PlayerUpgradeButtonTest, AHiddenButtonNoLongerFollowsTheCandy) {
    // The dot was already dark with no candy. Ten candy would light it if the inactive button were
    // still listening.
    button_->gameObject().SetActive(false);
    SetCandy(10);
    EXPECT_FALSE(DotShown());
}

TEST_F(PlayerUpgradeUITest, ClosingDuringTheUpgradeTutorialEndsItAndFreesTheAvatar) {
    auto& director = TALMERIX::ProductionManager::Instance();
    platform::GameObject* window = ObjectPool::Instance().GetObjectFromPool("UIMessege");
    ASSERT_NE(window, nullptr);
    window->SetActive(true);
    // Sets up a waiting tutorial by hand: an open message window held by the director,
    // tutorialPlay off and the avatar stopped. Closing the popup must undo all three.
    director._tutorialWindow = window;
    director.tutorialPlay = false;
    Player::PlayerMove(false);
    engine().RunFrames(2);
    ASSERT_FALSE(stick().isjoyStickMove);

    PlayerUpgradeUI& ui = Open();
    ui.OnClickCancel();
    engine().RunFrames(2);

    EXPECT_FALSE(window->activeSelf());
    // The director has to let go of the window as well as hide it, since a hidden window still
    // referenced would look like a running tutorial.
    EXPECT_FALSE(director._tutorialWindow);
    EXPECT_TRUE(director.tutorialPlay);
    EXPECT_TRUE(stick().isjoyStickMove);
    EXPECT_FALSE(ui.gameObject().activeSelf());
}

// Differs from the test above in having no tutorial window. Closing must then leave both
// tutorialPlay and the stopped avatar as they were, because the popup did not stop the avatar
// here.
TEST_F(PlayerUpgradeUITest, ClosingOutsideTheTutorialOnlySoundsAndPoolsThePopup) {
    auto& director = TALMERIX::ProductionManager::Instance();
    director.tutorialPlay = false;
    Player::PlayerMove(false);
    engine().RunFrames(2);
    PlayerUpgradeUI& ui = Open();
    ui.OnClickCancel();
    EXPECT_FALSE(ui.gameObject().activeSelf());
    EXPECT_TRUE(Holds(SoundsPlayed(), "SE_Btn_Cancel"));
    EXPECT_FALSE(director.tutorialPlay);
    EXPECT_FALSE(stick().isjoyStickMove);
}

}  // namespace
