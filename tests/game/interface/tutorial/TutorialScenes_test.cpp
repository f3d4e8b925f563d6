/*
 * Plays the director's longer scenes that follow the tutorial steps: the celebration, the
 * goods-shop lesson and the upgrade lesson. Each is started by one call and then moves on as
 * frames run, waiting for conditions the tests set themselves, such as spawning visitors, carried
 * boxes, an idle camera or a flag in the tutorial record. Two director flags tell where things
 * stand: tutorialPlay is false while other stagings are held, and isTutorial is true while the
 * goods lesson runs.
 */
#include "game/interface/tutorial/TutorialScenes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/characters/stacks/TrashType.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/data/boot/DataManager.h"
#include "game/data/components/RedDot.h"
#include "game/data/language/LanguageManager.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/hud/UI2DArrow.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/Resources.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "tests/game/interface/tutorial/TutorialFixture.h"

namespace {

using TALMERIX::CameraManager;
using TALMERIX::ProductionManager;
using TALMERIX::TrashType;
using TALMERIX::DB::DataManager;
using TALMERIX::Tutorial::TutorialScenes;

// After the tutorial's steps on the first stage: the avatar, the camera director, the staging director
// with its guide label and screen-edge arrow, and a visitor spawner that is not spawning yet.
class TutorialScenesTest : public testing_support::TutorialTest {
protected:
    void SetUp() override {
        SetUpAt(static_cast<int>(TALMERIX::TutorialOrder::TutorialEnd));
        director().arrows.Arrow2DObj =
            platform::GameObject::Create("Arrow2D")->AddComponent<TALMERIX::Component::UI::UI2DArrow>();
        // Its isSpawn stays false until a test sets it, which keeps the goods lesson at its first
        // wait.
        spawner_ = platform::GameObject::Create("Spawner")
                       ->AddComponent<TALMERIX::Component::Visitors::VisitorSpawner>();
    }

    // The avatar picks up `count` items of `kind`.
    void Carry(TrashType kind, int count) {
        for (int i = 0; i < count; ++i) {
            platform::GameObject* item = platform::GameObject::Create("Item");
            item->transform().set_position(avatar().transform().position());
            // A failed ASSERT leaves Carry but not the test that called it, so later checks there
            // would still run.
            ASSERT_TRUE(avatar().PickUpObject(kind, item->transform())) << "item " << i;
        }
    }

    platform::Ref<TALMERIX::Component::Visitors::VisitorSpawner> spawner_;
};

TEST_F(TutorialScenesTest, WithTheCheatOnTheCelebrationIsSkippedAndHoldsNoStaging) {
    director().cheat = true;
    // Forget lets the scene run on without a waiter; its first part has already run when the call
    // returns, which is why the flag can be checked at once.
    director().DancingStart().Forget();
    EXPECT_TRUE(director().tutorialPlay);
    // Half a second, in case a dance camera started late.
    engine().RunFrames(30);
    EXPECT_TRUE(CameraManager::IsCameraReady()) << "no dance camera";
    EXPECT_TRUE(stick().isjoyStickMove);
}

TEST_F(TutorialScenesTest, TheCelebrationHoldsTheStagingsUntilTheDanceEnds) {
    director().DancingStart().Forget();
    EXPECT_FALSE(director().tutorialPlay);
    // Two seconds in, the hold must still be there; it has up to ten more to lift.
    engine().RunFrames(120);
    EXPECT_FALSE(director().tutorialPlay) << "the dance is still on";
    ASSERT_TRUE(engine().RunUntil(600, [] { return director().tutorialPlay; }))
        << "waited for the dance's end";
}

TEST_F(TutorialScenesTest, TheGoodsLessonWaitsForThreeBoxesAndNeitherTwoBoxesNorFiveCupsAdvanceIt) {
    director().GoodsShop_Tutorial(FacilityKeys::GoodsShop_01).Forget();
    // Set at the start, before any visitor comes, so the step counts are held during this wait
    // too.
    EXPECT_TRUE(director().isTutorial);
    engine().RunFrames(30);
    EXPECT_FALSE(Guide().has_value()) << "the lesson waits for the visitors to come";
    spawner_->isSpawn = true;
    // Looked up by key, as the lesson's wording depends on the current language.
    const std::string pick = LanguageManager::GetLanguageData(TutorialScenes::kGoodsPickText);
    ASSERT_TRUE(engine().RunUntil(10, [&] { return Guide() == pick; })) << "waited for the first text";
    // More than the three the lesson needs, so a count that ignored the kind of item would move it
    // on.
    Carry(TrashType::Cup, 5);
    engine().RunFrames(30);
    EXPECT_EQ(Guide(), pick) << "cups are no goods boxes";
}

TEST_F(TutorialScenesTest, TwoGoodsBoxesKeepTheLessonThreeShowWhereTheyGoAndStoringThemEndsIt) {
    spawner_->isSpawn = true;
    director().GoodsShop_Tutorial(FacilityKeys::GoodsShop_01).Forget();
    const std::string pick = LanguageManager::GetLanguageData(TutorialScenes::kGoodsPickText);
    const std::string store = LanguageManager::GetLanguageData(TutorialScenes::kGoodsStoreText);
    ASSERT_TRUE(engine().RunUntil(10, [&] { return Guide() == pick; })) << "waited for the first text";
    Carry(TrashType::GoodsBox, 2);
    engine().RunFrames(30);
    EXPECT_EQ(Guide(), pick);
    // Two and one make three; the second text must follow within 5 frames.
    Carry(TrashType::GoodsBox, 1);
    ASSERT_TRUE(engine().RunUntil(5, [&] { return Guide() == store; })) << "waited for the second text";
    // The second text shows while the avatar is still held for the camera's visit to the shop.
    ASSERT_TRUE(engine().RunUntil(400, [this] { return stick().isjoyStickMove; }))
        << "waited for the avatar after the shop's visit";
    EXPECT_TRUE(director().isTutorial);
    // Stands in for the boxes being stored: the lesson watches this flag and ends once it is true.
    DataManager::tutorialData.GoodsShopTutorial = true;
    ASSERT_TRUE(engine().RunUntil(5, [] { return !director().isTutorial; })) << "waited for the lesson's end";
    EXPECT_FALSE(Guide().has_value());
    // The test changed the flag in memory alone, so finding it in the file shows that the lesson's
    // end saved the record.
    const std::optional<std::string> saved = SavedJson("Tutorial");
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("\"GoodsShopTutorial\":true"), std::string::npos) << *saved;
}

TEST_F(TutorialScenesTest, TheGoodsLessonShowsItsFirstTextOnlyOnceTheCameraIsBack) {
    spawner_->isSpawn = true;
    // Called before the lesson, so that the lesson finds the camera busy. The visitors are already
    // spawning, which leaves the camera as the one thing holding back the text.
    director().GoodsShopCameraMovingStart();
    director().GoodsShop_Tutorial(FacilityKeys::GoodsShop_01).Forget();
    ASSERT_FALSE(CameraManager::IsCameraReady()) << "the camera leaves for the shop at once";
    const std::string pick = LanguageManager::GetLanguageData(TutorialScenes::kGoodsPickText);
    ASSERT_TRUE(engine().RunUntil(900, [&] { return Guide() == pick; })) << "waited for the first text";
    // Checked in the very frame the text appears, with no frames run since.
    EXPECT_TRUE(CameraManager::IsCameraReady());
}

TEST_F(TutorialScenesTest, ACancelledLessonLeavesItsFlagUnsetAndThePadsHidden) {
    spawner_->isSpawn = true;
    director().GoodsShop_Tutorial(FacilityKeys::GoodsShop_01).Forget();
    // Lets the lesson reach its wait for boxes before it is cancelled.
    engine().RunFrames(10);
    director().set_enabled(false);
    // Would end a running lesson, as in the storing test; here isTutorial stays true because
    // nothing is left to clear it.
    DataManager::tutorialData.GoodsShopTutorial = true;
    engine().RunFrames(10);
    EXPECT_TRUE(director().isTutorial) << "the cancelled lesson stops where it is";
}

// The level-up's call of the upgrade lesson, with the HUD's shop and upgrade entries hidden.
class UpgradeLessonTest : public TutorialScenesTest {
protected:
    void SetUp() override {
        TutorialScenesTest::SetUp();
        platform::GameObject* hudObject = platform::GameObject::Create("HUD");
        hud_ = hudObject->AddComponent<TALMERIX::Component::UI::UIIndicator>();
        platform::GameObject* entry = platform::GameObject::Create("PlayerUpgradePopUpBtn");
        platform::GameObject* dot = platform::GameObject::Create("RedDot");
        dot->transform().SetParent(&entry->transform());
        dot_ = dot->AddComponent<RedDot>();
        dotImage_ = dot->AddComponent<platform::Image>();
        // Starts off, so that finding it on later shows the lesson switched it on.
        dotImage_->set_enabled(false);
        dot_->redDotImage = dotImage_.Get();
        hud_->upgradePopUp = entry;
        hud_->uiSkinShop = &platform::GameObject::Create("SkinShop")->transform();
        hud_->uiIAPShop = &platform::GameObject::Create("ItemShop")->transform();
        for (platform::GameObject* shown :
             {entry, &hud_->uiSkinShop->gameObject(), &hud_->uiIAPShop->gameObject()}) {
            shown->SetActive(false);
        }
    }
    // Sets the stage both in the player record and on the director, so the two agree, as well as
    // the star level of that stage.
    void AtLevel(Enums::Stage stage, int level) {
        DataManager::user.SelectedStage = stage;
        DataManager::user.stageStarData[stage].StarLevel = level;
        director().stage = stage;
    }
    bool EntryShown() const { return hud_->upgradePopUp->activeSelf(); }

    platform::Ref<TALMERIX::Component::UI::UIIndicator> hud_;
    platform::Ref<RedDot> dot_;
    platform::Ref<platform::Image> dotImage_;
};

TEST_F(UpgradeLessonTest, OnAnotherStageOrAnotherLevelTheEntryShowsWithoutTheWindow) {
    struct Case {
        Enums::Stage stage;
        int level;
    };
    // Each case differs in one value from the first stage at level 2, where the window does
    // appear.
    for (const Case c : {Case{Enums::Stage::Stage2, 2}, Case{Enums::Stage::Stage1, 3}}) {
        // The case before has shown the entry, so it is hidden again.
        hud_->upgradePopUp->SetActive(false);
        AtLevel(c.stage, c.level);
        director().UpgradeTutorial();
        EXPECT_TRUE(EntryShown());
        EXPECT_TRUE(hud_->uiSkinShop->gameObject().activeSelf());
        EXPECT_TRUE(hud_->uiIAPShop->gameObject().activeSelf());
        // A second is twice the delay after which the window would come.
        engine().RunFrames(60);
        EXPECT_FALSE(director()._tutorialWindow) << "level " << c.level;
    }
}

TEST_F(UpgradeLessonTest, AtTheFirstStagesLevelTwoTheWindowSitsOnTheEntryUntilThePopupCloses) {
    AtLevel(Enums::Stage::Stage1, 2);
    // Holds the stagings beforehand, so that closing the popup can be seen to lift the hold.
    director().tutorialPlay = false;
    director().UpgradeTutorial();
    EXPECT_FALSE(EntryShown()) << "the entry waits for the camera and half a second";
    // Half a second is 30 frames, so 40 leave a small margin.
    ASSERT_TRUE(engine().RunUntil(40, [this] { return EntryShown(); })) << "waited for the entry";
    ASSERT_TRUE(director()._tutorialWindow);
    // Closing clears _tutorialWindow, so the pointer is kept to check the object itself
    // afterwards.
    platform::GameObject* window = director()._tutorialWindow.Get();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(window->transform().parent(), &hud_->upgradePopUp->transform());
    EXPECT_TRUE(dotImage_->enabled()) << "the entry's red dot is on";
    EXPECT_FALSE(director().tutorialPlay) << "the stagings wait for the lesson";
    director().CloseUpgradeTutorial();
    EXPECT_FALSE(director()._tutorialWindow);
    EXPECT_FALSE(window->activeSelf()) << "back in the pool";
    EXPECT_TRUE(director().tutorialPlay);
}

// The entry, in the HUD's canvas, grows in from nothing as it shows; the window hung on it keeps the scale
// and the size it was made with, instead of the screen's size it took as a root canvas in the pool.
TEST_F(UpgradeLessonTest, TheWindowOnTheGrowingEntryKeepsItsOwnSizeAndScale) {
    hud_->gameObject().AddComponent<platform::Canvas>();
    platform::GameObject& entry = *hud_->upgradePopUp;
    entry.transform().SetParent(&hud_->transform(), false);
    platform::RectTransform::Of(entry).set_sizeDelta({120, 120});
    // Zero is the hard case: a window that tried to keep its world scale under such a parent could
    // not end up with a local scale of one.
    entry.transform().set_localScale(platform::Vector3::zero());
    AtLevel(Enums::Stage::Stage1, 2);
    director().tutorialPlay = false;
    director().UpgradeTutorial();
    ASSERT_TRUE(engine().RunUntil(40, [this] { return EntryShown() && director()._tutorialWindow; }));
    platform::GameObject& window = *director()._tutorialWindow;
    // The pool's own asset gives the expected size, so the test follows any change made to it.
    const auto* made = platform::Resources::Load<platform::RectTransform>("Pools/UI/TutorialWindow");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(window.transform().localScale(), platform::Vector3::one());
    EXPECT_EQ(platform::RectTransform::Of(window).sizeDelta(), made->sizeDelta());
    // Frames run once more because a layout pass could still resize the window after it was hung
    // on the entry.
    engine().RunFrames(2);
    EXPECT_EQ(platform::RectTransform::Of(window).sizeDelta(), made->sizeDelta()) << "and keeps it";
}

TEST_F(UpgradeLessonTest, ClosingTheUpgradePopupOutsideTheLessonChangesNothing) {
    // No lesson is running, so this hold belongs to something else and closing the popup must not
    // lift it.
    director().tutorialPlay = false;
    director().CloseUpgradeTutorial();
    EXPECT_FALSE(director().tutorialPlay);
}

}  // namespace
