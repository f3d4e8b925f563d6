/*
 * Drives the staging director frame by frame through the tutorial steps, the skip, language
 * changes, cancellation and the pause save. A paid pad enters through Production_EventStart, which
 * advances and records the order within the call, while the pad's own action runs later, after a
 * wait or once a counted step is done. Visits and repairs raise currentNum, and a full count
 * advances the order on a following frame. The tests share the director singleton and the static
 * DataManager records, so the fixture sets both before each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/hud/UI2DArrow.h"
#include "game/park/TriggerManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "tests/game/interface/tutorial/TutorialFixture.h"

namespace {

using TALMERIX::CameraManager;
using TALMERIX::ProductionManager;
using TALMERIX::TutorialOrder;
using TALMERIX::DB::DataManager;

// The director holds its order as a plain int while the rows are keyed by the enum, so comparing
// or assigning a step needs this cast.
constexpr int Order(TutorialOrder order) {
    return static_cast<int>(order);
}

// The first stage on a fresh save with the shipped tutorial rows: the avatar, the camera director, the
// staging director with a guide label, and a hidden pad away from the avatar that the chain hands over.
class TutorialDirectorTest : public testing_support::TutorialTest {
protected:
    // The pad starts hidden because Shown() is how the tests tell that the deferred action has
    // run.
    void SetUp() override {
        SetUpAt(Order(TutorialOrder::Build_TicketOffice));
        pad_ = platform::GameObject::Create("Pad");
        pad_->transform().set_position({10, 0, 0});
        pad_->SetActive(false);
    }

    // The shipped guide text of `order` in English.
    static std::string RowText(TutorialOrder order) {
        return TALMERIX::GameInfo::TutorialData.at(order).tutorialGuideText[static_cast<int>(Language::_ENG)];
    }
    // Hands the pad to the director as the chain does when its last prerequisite is paid.
    void Arm() {
        // The action can run many frames after Arm returns, so it captures a copy of the pointer,
        // not a reference to this local.
        platform::GameObject* pad = pad_.Get();
        director().Production_EventStart([pad] { pad->SetActive(true); }, &pad->transform(), false);
    }
    bool Shown() const { return pad_->activeSelf(); }
    // Reads the record in memory; the skip test is the one that looks into the written tutorial
    // file.
    static int SavedOrder() { return DataManager::tutorialData.TutorialCount; }
    // Counts `n` ticket-office visits.
    static void Tickets(int n) {
        for (int i = 0; i < n; ++i) {
            director().Tutorial_Building(FacilityKeys::TicketOffice);
        }
    }
    // Runs until the director has reached `order` (a step's count reached advances it on the next frame).
    bool ReachesOrder(TutorialOrder order, int frames = 600) {
        // Gives false when the frames run out, so callers assert on it. The small limits, such as
        // 5, also check that the advance comes promptly.
        return engine().RunUntil(frames, [order] { return director().tutorialOrder == Order(order); });
    }

    platform::Ref<platform::GameObject> pad_;
};

TEST_F(TutorialDirectorTest, AFreshGameShowsTheFirstRowsTextWithNoArrowAndNoCamera) {
    director().OrderCheck();
    ASSERT_TRUE(engine().RunUntil(5, [this] { return Guide().has_value(); })) << "waited for the guide text";
    EXPECT_EQ(Guide(), RowText(TutorialOrder::Build_TicketOffice));
    // Two seconds is well past the 750 ms a camera visit waits, so a late start would show here.
    engine().RunFrames(120);
    EXPECT_TRUE(CameraManager::IsCameraReady()) << "the first step flies no camera";
    EXPECT_FALSE(camera_->_moveCamObject->activeSelf());
    EXPECT_FALSE(director().arrows.WorldArrowShown());
    EXPECT_TRUE(stick().isjoyStickMove);
    EXPECT_EQ(director().tutorialOrder, 0);
}

TEST_F(TutorialDirectorTest, EachPaidPadAdvancesTheOrderSavesItAndStagesThePadWithTheStepsText) {
    // The order goes from 0 to 1 inside this call, before any frame runs.
    Arm();
    EXPECT_EQ(director().tutorialOrder, Order(TutorialOrder::Build_Attraction01));
    EXPECT_EQ(SavedOrder(), 1) << "the advance is saved at once";
    // At 60 frames a second 750 ms is 45 frames: at 40 the pad must still be hidden, and the 20
    // frames allowed next reach 60.
    engine().RunFrames(40);
    EXPECT_FALSE(Shown()) << "the camera waits 750 ms first";
    EXPECT_FALSE(stick().isjoyStickMove) << "the avatar is held for the visit";
    ASSERT_TRUE(engine().RunUntil(20, [this] { return Shown(); })) << "waited for the pad to show";
    EXPECT_FALSE(CameraManager::IsCameraReady()) << "the camera travels to the pad";
    ASSERT_TRUE(engine().RunUntil(120, [this] { return Guide().has_value(); }))
        << "waited for the text at the end of the visit";
    EXPECT_EQ(Guide(), RowText(TutorialOrder::Build_Attraction01));
    // The avatar is released last, after the pad and the text have shown.
    ASSERT_TRUE(engine().RunUntil(200, [this] { return stick().isjoyStickMove; })) << "waited for the avatar";
}

TEST_F(TutorialDirectorTest, ACountedStepKeepsThePadBackUntilItsCountAndTheNextUncountedStepShowsItSooner) {
    // Starts one step early, so that Arm lands on Visit_Themepark01, which waits for five visits.
    director().tutorialOrder = Order(TutorialOrder::Build_Attraction01);
    Arm();
    ASSERT_EQ(director().tutorialOrder, Order(TutorialOrder::Visit_Themepark01));
    // Over three seconds, far longer than an uncounted step's wait, so a pad still hidden is held
    // back and not merely late.
    engine().RunFrames(200);
    EXPECT_FALSE(Shown()) << "a counted step keeps the new pad back";
    // Set while a pad is kept back, and cleared below once the next uncounted step takes that pad
    // up with the shorter wait.
    EXPECT_TRUE(director().fastCamMove);
    Tickets(4);
    engine().RunFrames(30);
    EXPECT_EQ(director().tutorialOrder, Order(TutorialOrder::Visit_Themepark01)) << "four visits of five";
    Tickets(1);
    ASSERT_TRUE(ReachesOrder(TutorialOrder::Visit_Attraction01, 5)) << "waited for the fifth visit to count";
    // The count starts again at 0 with each new step; a leftover 5 would satisfy the ride step's
    // three at once.
    EXPECT_EQ(director().currentNum, 0);
    EXPECT_EQ(SavedOrder(), Order(TutorialOrder::Visit_Attraction01));
    for (int ride = 0; ride < 3; ++ride) {
        // Reports the step directly instead of naming a facility as Tutorial_Building does.
        director().TutorialDataCheck(TutorialOrder::Visit_Attraction01);
    }
    ASSERT_TRUE(ReachesOrder(TutorialOrder::Maintenance_Attraction01)) << "waited for three rides to count";
    // With no target there is no camera visit to wait for, so the text is there within a few
    // frames.
    engine().RunFrames(5);
    EXPECT_EQ(Guide(), RowText(TutorialOrder::Maintenance_Attraction01)) << "the repair step has no target";
    EXPECT_FALSE(Shown());
    director().TutorialDataCheck(TutorialOrder::Maintenance_Attraction01);
    ASSERT_TRUE(ReachesOrder(TutorialOrder::Build_Attraction02, 5)) << "waited for the repair to count";
    EXPECT_FALSE(director().fastCamMove);
    // 500 ms is 30 frames: 25 fall short of it, and the 10 allowed next reach 35. No second Arm is
    // made, so the pad that shows is the one handed over at the start.
    engine().RunFrames(25);
    EXPECT_FALSE(Shown()) << "still within the shorter 500 ms wait";
    ASSERT_TRUE(engine().RunUntil(10, [this] { return Shown(); })) << "the kept pad shows after 500 ms";
}

TEST_F(TutorialDirectorTest, TheLastStepEndsTheTutorialBeforeItsStagingAndLaterPadsGetTheShortVisit) {
    // From this step Arm goes straight to TutorialEnd, yet the staging that follows still shows
    // the text of the TutorialEnd_Trigger row.
    director().tutorialOrder = Order(TutorialOrder::Visit_Themepark02);
    Arm();
    EXPECT_EQ(director().tutorialOrder, Order(TutorialOrder::TutorialEnd));
    EXPECT_EQ(SavedOrder(), Order(TutorialOrder::TutorialEnd));
    ASSERT_TRUE(engine().RunUntil(120, [this] { return Shown(); })) << "waited for the deferred pad";
    ASSERT_TRUE(engine().RunUntil(300, [this] { return Guide().has_value(); })) << "waited for the last text";
    EXPECT_EQ(Guide(), RowText(TutorialOrder::TutorialEnd_Trigger));
    // The first visit has to be over before the second Arm, or its camera move would blur the
    // timing measured below.
    ASSERT_TRUE(engine().RunUntil(300, [] { return CameraManager::IsCameraReady(); }));
    // Hidden again, so that Shown() can tell whether the second action ran.
    pad_->SetActive(false);
    Arm();
    EXPECT_EQ(director().tutorialOrder, Order(TutorialOrder::TutorialEnd)) << "after the tutorial no step";
    EXPECT_EQ(Guide(), RowText(TutorialOrder::TutorialEnd_Trigger)) << "until the staging starts";
    // 1.5 s is 90 frames: 85 stay below it, and the 10 allowed next reach 95.
    engine().RunFrames(85);
    EXPECT_FALSE(Shown()) << "the after-tutorial staging waits 1.5 s";
    EXPECT_FALSE(Guide().has_value()) << "and hides the last text";
    ASSERT_TRUE(engine().RunUntil(10, [this] { return Shown(); }));
}

TEST_F(TutorialDirectorTest, VisitsCountOnlyOnTheFirstStageAndOnlyTheirStepsWhileRepairsCountEverywhere) {
    struct Case {
        Enums::Stage stage;
        TutorialOrder order;
        bool ticket;  // a ticket-office visit, else a repair report
        int counted;
    };
    // Ticket visits count at both visit steps but on Stage1 alone, so the same step on Stage2
    // gives 0. A repair counts on Stage2 as well, but gives 0 at Build_Attraction02, which is not
    // its step.
    const Case cases[] = {
        {Enums::Stage::Stage1, TutorialOrder::Visit_Themepark01, true, 1},
        {Enums::Stage::Stage2, TutorialOrder::Visit_Themepark01, true, 0},
        {Enums::Stage::Stage1, TutorialOrder::Build_Attraction01, true, 0},
        {Enums::Stage::Stage1, TutorialOrder::Visit_Themepark02, true, 1},
        {Enums::Stage::Stage2, TutorialOrder::Maintenance_Attraction01, false, 1},
        {Enums::Stage::Stage1, TutorialOrder::Build_Attraction02, false, 0},
    };
    for (const Case& c : cases) {
        director().stage = c.stage;
        director().tutorialOrder = Order(c.order);
        // One director serves all the cases, so each starts from zero; no frame runs in between,
        // so a count cannot advance the order.
        director().currentNum = 0;
        if (c.ticket) {
            director().Tutorial_Building(FacilityKeys::TicketOffice);
            // A ride is not what the ticket steps wait for; if it counted, the first case would
            // end at 2 instead of 1.
            director().Tutorial_Building(FacilityKeys::KidsRide02);
        } else {
            director().TutorialDataCheck(TutorialOrder::Maintenance_Attraction01);
        }
        EXPECT_EQ(director().currentNum, c.counted) << "order " << Order(c.order);
    }
}

TEST_F(TutorialDirectorTest, AShopTutorialHoldsTheStepsCountUntilItEnds) {
    director().tutorialOrder = Order(TutorialOrder::Build_Attraction01);
    Arm();
    engine().RunFrames(150);
    director().isTutorial = true;
    // Five visits fill the step's count, which would advance the order within a few frames if
    // isTutorial were not set.
    Tickets(5);
    engine().RunFrames(60);
    EXPECT_EQ(director().tutorialOrder, Order(TutorialOrder::Visit_Themepark01));
    director().isTutorial = false;
    // No further visit is reported, so the five made during the shop tutorial must have been kept.
    ASSERT_TRUE(ReachesOrder(TutorialOrder::Visit_Attraction01, 5)) << "waited for the held count";
}

TEST_F(TutorialDirectorTest, TheSkipEndsTheTutorialShowsTheLastPadAndMarksBothShopLessonsDone) {
    director().tutorialOrder = Order(TutorialOrder::Build_Attraction01);
    // Arm lands on a counted step, which keeps the pad back; the skip has to run that kept action
    // itself, as no frame follows.
    Arm();
    ASSERT_FALSE(Shown());
    director().TutorialSkipBtn();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(director().tutorialOrder, Order(TutorialOrder::TutorialEnd));
    EXPECT_FALSE(Guide().has_value());
    const std::optional<std::string> saved = SavedJson("Tutorial");
    ASSERT_TRUE(saved.has_value());
    // 8 is the number of TutorialEnd.
    EXPECT_NE(saved->find("\"TutorialCount\":8"), std::string::npos) << *saved;
    EXPECT_NE(saved->find("\"GoodsShopTutorial\":true"), std::string::npos) << *saved;
    EXPECT_NE(saved->find("\"SnackShopTutorial\":true"), std::string::npos) << *saved;
}

TEST_F(TutorialDirectorTest, TheSkipWithNoPadReceivedYetRunsNothing) {
    director().tutorialOrder = Order(TutorialOrder::Build_TicketOffice);
    // SaveAction holds the last action handed over; when it is empty the skip must still end the
    // tutorial, without calling it.
    director().SaveAction = nullptr;
    director().TutorialSkipBtn();
    EXPECT_EQ(director().tutorialOrder, Order(TutorialOrder::TutorialEnd));
}

TEST_F(TutorialDirectorTest, ALanguageChangeShowsTheStepsTextAgainAndADisabledDirectorNoLongerListens) {
    director().tutorialOrder = Order(TutorialOrder::Visit_Themepark01);
    // The label starts hidden and no frame runs, so the listener both fills and shows it within
    // this call.
    LanguageManager::ChangeLanguageValue(static_cast<int>(Language::_KOR));
    EXPECT_EQ(Guide(), TALMERIX::GameInfo::TutorialData.at(TutorialOrder::Visit_Themepark01)
                           .tutorialGuideText[static_cast<int>(Language::_KOR)]);
    // Hidden by hand, so a listener still attached would be noticed by the label coming back.
    director().TutorialGuideText(std::nullopt);
    director().set_enabled(false);
    LanguageManager::ChangeLanguageValue(static_cast<int>(Language::_ENG));
    EXPECT_FALSE(Guide().has_value()) << "a disabled director keeps its label as it is";
}

TEST_F(TutorialDirectorTest, DisablingTheDirectorEndsEveryWaitingStaging) {
    // Holds the staging at its gate, so it is still waiting when the director is disabled.
    director().tutorialPlay = false;
    Arm();
    engine().RunFrames(60);
    director().set_enabled(false);
    // The gate opens again after the cancel: a staging that was merely held would now show the pad
    // within the 120 frames.
    director().tutorialPlay = true;
    engine().RunFrames(120);
    EXPECT_FALSE(Shown()) << "the cancelled staging never runs its action";
    EXPECT_FALSE(director().cancellationTokenSource.has_value());
}

TEST_F(TutorialDirectorTest, ANewDirectorTakesTheHudsLabelAndArrowAFrameLaterAndHidesTheLabel) {
    // The fixture's director already has its label, so it is destroyed and a frame is run before
    // director() is asked for a new one.
    platform::Object::Destroy(&director().gameObject());
    engine().RunFrames(1);
    auto* hud = platform::GameObject::Create("HUD")->AddComponent<TALMERIX::Component::UI::UIIndicator>();
    auto* shown = platform::GameObject::Create("Guide")->AddComponent<platform::TextMeshProUGUI>();
    hud->_tutoraltext = shown;
    hud->_arrow2DObj =
        platform::GameObject::Create("Arrow")->AddComponent<TALMERIX::Component::UI::UI2DArrow>();
    ProductionManager& fresh = director();
    // The HUD is complete before the new director exists, yet nothing is taken over at creation;
    // that happens in the frames below.
    EXPECT_FALSE(fresh.guide._tutorialText);
    engine().RunFrames(2);
    EXPECT_EQ(fresh.guide._tutorialText.Get(), shown);
    EXPECT_EQ(fresh.arrows.Arrow2DObj.Get(), hud->_arrow2DObj.Get());
    EXPECT_FALSE(shown->gameObject().activeSelf());
}

// The stagings wait for the camera right after queuing a move: that wait holds only because an idle camera
// director starts the queued move at once, within the call.
TEST_F(TutorialDirectorTest, AMoveQueuedOnAnIdleCameraDirectorMakesItBusyAtOnce) {
    // No frame runs between the call and the check, which is the point of the test.
    CameraManager::Instance().MoveCamToTargetAddOffset(&pad_->transform(), 0.5f, 0.5f);
    EXPECT_FALSE(CameraManager::IsCameraReady());
}

// The pause save: a pause or resume writes the player, stage and trigger files unless an upgrade choice is
// open. The records change in memory first, so a write shows in each file.
class PauseSaveTest : public TutorialDirectorTest {
protected:
    using Files = std::array<std::optional<std::string>, 3>;

    void SetUp() override {
        TutorialDirectorTest::SetUp();
        auto* triggers =
            platform::GameObject::Create("TriggerManager")->AddComponent<TALMERIX::Azurel::TriggerManager>();
        // Read before the records change; read after, a write could leave a file equal to its
        // earlier state.
        before_ = Saved();
        DataManager::user.stageStarData[Enums::Stage::Stage1].StarLevel = 4;
        DataManager::stageData().buildingDatas[FacilityKeys::KidsRide01].Level = 0;
        triggers->_triggerSaveData._savetriggerdata["KidsRide01_Unlock"] = 7;
    }
    // A file that does not exist reads as no value, and two such entries compare equal, so the
    // no-write test holds either way.
    static Files Saved() { return {SavedJson("User"), SavedJson("Stage1"), SavedJson("Stage1_Trigger")}; }

    Files before_;
};

TEST_F(PauseSaveTest, APauseWhileTheUpgradeChoiceIsOpenWritesNoFile) {
    // False is the state in which the choice is open; the pause and the resume must then both
    // leave the files as they were.
    director().isBuildingChoise = false;
    director().OnApplicationPause(true);
    director().OnApplicationPause(false);
    EXPECT_EQ(Saved(), before_);
}

TEST_F(PauseSaveTest, APauseOtherwiseWritesThePlayerStageAndTriggerFiles) {
    director().OnApplicationPause(true);
    const Files after = Saved();
    // Index 0 is the player file, 1 the stage file and 2 the trigger file. Existence is checked
    // first, since a missing file could also differ from its earlier content.
    for (std::size_t file = 0; file < after.size(); ++file) {
        EXPECT_TRUE(after[file].has_value()) << "file " << file;
        EXPECT_NE(after[file], before_[file]) << "file " << file;
    }
}

}  // namespace
