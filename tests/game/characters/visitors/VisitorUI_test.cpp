#include "game/characters/visitors/VisitorUI.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/park/shops/SnackShopTable.h"
#include "platform/core/loop/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/game/characters/visitors/VisitorFixture.h"

namespace {

class VisitorUITest : public testing_support::VisitorTest {
protected:
    // Runs until `seconds` after `start` (game time).
    void RunTo(float start, float seconds) {
        engine().RunUntil(60 * 60, [start, seconds] { return platform::Time::time() >= start + seconds; });
    }
    static VisitorUI& Bubble(VisitorUnit& visitor) { return *visitor._visitorUI; }
};

struct WaitCase {
    FacilityKeys key;
    bool hired;
    // What the bubble shows at 3 s and at 15 s of waiting, and the emotion at 15 s.
    std::string bored;
    std::string angry;
    Emotion last;
};

// A visitor waiting at a facility nobody serves shows nothing at first, is bored from 3 s and angry from
// 15 s (at the photo zone the camera both times); at a staffed facility it just waits.
TEST_F(VisitorUITest, AWaitTurnsBoredThenAngryOnlyWhereNobodyServes) {
    const std::vector<WaitCase> cases = {
        {FacilityKeys::KidsRide01, false, "Bored_Emoji", "Angry_Emoji", Emotion::Angry},
        {FacilityKeys::PhotoZone, false, "Camera_Emoji", "Camera_Emoji", Emotion::Angry},
        {FacilityKeys::KidsRide02, true, "", "", Emotion::Wait},
    };
    float x = 0.0f;
    for (const WaitCase& c : cases) {
        Parts facility = Make({.key = c.key, .level = 0, .hired = c.hired, .position = {x += 10.0f, 0, 10}});
        VisitorUnit& visitor = Bubbled();
        const float start = platform::Time::time();
        Bubble(visitor).AngryEmotion(*facility.building);
        EXPECT_EQ(Bubble(visitor).currentEmotion, Emotion::Wait);
        EXPECT_EQ(Shown(visitor), "");
        RunTo(start, 2.9f);
        EXPECT_EQ(Shown(visitor), "") << "key " << static_cast<int>(c.key) << " at 2.9 s";
        RunTo(start, 3.1f);
        EXPECT_EQ(Shown(visitor), c.bored) << "key " << static_cast<int>(c.key) << " at 3.1 s";
        RunTo(start, 14.9f);
        EXPECT_EQ(Shown(visitor), c.bored) << "key " << static_cast<int>(c.key) << " at 14.9 s";
        RunTo(start, 15.1f);
        EXPECT_EQ(Shown(visitor), c.angry) << "key " << static_cast<int>(c.key) << " at 15.1 s";
        EXPECT_EQ(Bubble(visitor).currentEmotion, c.last);
    }
}

// A second waiting routine does not start while the first one runs.
TEST_F(VisitorUITest, OneWaitingRoutinePerWait) {
    Parts ride = Make({.key = FacilityKeys::KidsRide01, .level = 0});
    VisitorUnit& visitor = Bubbled();
    const float start = platform::Time::time();
    Bubble(visitor).AngryEmotion(*ride.building);
    RunTo(start, 2.0f);
    Bubble(visitor).AngryEmotion(*ride.building);
    RunTo(start, 3.1f);
    EXPECT_EQ(Bubble(visitor).currentEmotion, Emotion::LongTimeWait) << "the first routine's clock holds";
}

// At the ticket office of a full park the visitor shows that there is no room until there is, and its
// three seconds to boredom count from then.
TEST_F(VisitorUITest, AFullParkShowsNoSeatUntilThereIsRoom) {
    Parts office = Make({.key = FacilityKeys::TicketOffice, .level = 0});
    manager().MaximumUserCount = 0;
    VisitorUnit& visitor = Bubbled();
    Bubble(visitor).AngryEmotion(*office.building);
    engine().RunFor(10.0);
    EXPECT_EQ(Shown(visitor), "No_Seat");
    manager().MaximumUserCount = 4;
    engine().RunFrames(2);
    const float room = platform::Time::time();
    EXPECT_EQ(Shown(visitor), "");
    RunTo(room, 2.8f);
    EXPECT_EQ(Shown(visitor), "");
    RunTo(room, 3.2f);
    EXPECT_EQ(Shown(visitor), "Bored_Emoji");
}

// Food on the table 2 s after the visitor sat down: never hungry. Food only after 20 s: hungry from the
// third second until the frame the food is there.
TEST_F(VisitorUITest, AVisitorTurnsHungryOnlyWhenTheFoodIsLate) {
    for (const float served : {2.0f, 20.0f}) {
        auto* table = platform::GameObject::Create("Table")->AddComponent<TALMERIX::SnackShopTable>();
        VisitorUnit& visitor = Bubbled();
        table->_visitors.emplace_back(&visitor);
        const float start = platform::Time::time();
        Bubble(visitor).HungryEmotion(*table, 0);
        float from = -1.0f;
        float until = -1.0f;
        engine().RunUntil(60 * 30, [&] {
            const float now = platform::Time::time() - start;
            if (now >= served) {
                table->orderList[0].isServeComplete = true;
            }
            const bool hungry = Shown(visitor) == "Hungry_Emoji";
            if (hungry && from < 0.0f) {
                from = now;
            }
            if (!hungry && from >= 0.0f && until < 0.0f) {
                until = now;
            }
            return now >= 25.0f;
        });
        if (served < 3.0f) {
            EXPECT_LT(from, 0.0f) << "never hungry";
            EXPECT_EQ(Bubble(visitor).currentEmotion, Emotion::Null);
        } else {
            EXPECT_NEAR(from, 3.0f, 0.05f) << "hungry from the third second";
            EXPECT_NEAR(until, 20.0f, 0.05f) << "until the food came";
            EXPECT_EQ(Bubble(visitor).currentEmotion, Emotion::Null);
        }
    }
}

// Excitement after a ride shows only for a visitor that was riding, for 3 s.
TEST_F(VisitorUITest, ExcitementNeedsTheRideFeeling) {
    for (const Emotion before : {Emotion::Feeling, Emotion::Null, Emotion::Wait}) {
        VisitorUnit& visitor = Bubbled();
        Bubble(visitor).currentEmotion = before;
        Bubble(visitor).ExcitedEmotion();
        const bool excited = before == Emotion::Feeling;
        const std::string shown = Shown(visitor);
        EXPECT_EQ(shown == "Excited_Emoji" || shown == "Excited_Emoji2", excited) << shown;
        EXPECT_EQ(Bubble(visitor).currentEmotion, excited ? Emotion::Excited : before);
        engine().RunFor(3.1);
        EXPECT_EQ(Shown(visitor), "");
        EXPECT_EQ(Bubble(visitor).currentEmotion, excited ? Emotion::Null : before);
    }
}

// A scare shows for 2 s and gives back the emotion it interrupted; a happy visitor stays happy.
TEST_F(VisitorUITest, AScareRestoresTheEmotionAndHappinessStays) {
    VisitorUnit& scared = Bubbled();
    Bubble(scared).currentEmotion = Emotion::Feeling;
    Bubble(scared).SurpriseEmotion();
    EXPECT_EQ(Shown(scared), "Scared_Emoji");
    EXPECT_EQ(Bubble(scared).currentEmotion, Emotion::Scared);
    VisitorUnit& happy = Bubbled();
    Bubble(happy).HappyEmotion();
    EXPECT_EQ(Shown(happy), "Happy_Emoji");
    engine().RunFor(2.1);
    EXPECT_EQ(Shown(scared), "");
    EXPECT_EQ(Bubble(scared).currentEmotion, Emotion::Feeling);
    EXPECT_EQ(Shown(happy), "");
    EXPECT_EQ(Bubble(happy).currentEmotion, Emotion::Happy);
}

// A visitor given back to the pool mid-wait, its bubble popping in, carries nothing of it into its next
// life.
TEST_F(VisitorUITest, DeactivationEndsTheBubblesRoutines) {
    Parts ride = Make({.key = FacilityKeys::KidsRide01, .level = 0});
    VisitorUnit& visitor = Bubbled();
    Bubble(visitor).AngryEmotion(*ride.building);
    engine().RunFor(1.0);
    Bubble(visitor).SetIcon(IconType::VisitorHappyIcon);
    engine().RunFrames(3);
    ASSERT_TRUE(platform::Tweens::IsTweening(Bubble(visitor).canvas->transform()));
    visitor.gameObject().SetActive(false);
    engine().RunFrames(1);
    EXPECT_FALSE(Bubble(visitor).CancelToken.has_value());
    EXPECT_FALSE(platform::Tweens::IsTweening(Bubble(visitor).canvas->transform())) << "the pop-in ended";
    // Handed out again: the set-up hides the bubble and clears the emotion.
    visitor.gameObject().SetActive(true);
    Bubble(visitor).IconOnOff(false);
    Bubble(visitor).currentEmotion = Emotion::Null;
    engine().RunFor(20.0);
    EXPECT_EQ(Bubble(visitor).currentEmotion, Emotion::Null);
    EXPECT_EQ(Shown(visitor), "");
}

}  // namespace
