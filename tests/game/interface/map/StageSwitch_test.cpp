#include "game/interface/map/StageSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/popups/SnsPopUp.h"
#include "platform/core/loop/Time.h"
#include "platform/core/tasks/Tasks.h"
#include "tests/game/interface/map/MapFixture.h"

namespace {

using TALMERIX::DB::DataManager;

// What the park saw of a switch, in order: each stop's start and end and the load, with the frame, the
// cancel flag and the saved selected stage at that moment.
struct Seen {
    std::string what;
    int frame = 0;
    bool cancelled = false;
    Enums::Stage saved = Enums::Stage::Stage1;
};

// Stands in for the park: every stop takes two frames, the load only notes itself.
class RecordingPark : public StageSwitchPark {
public:
    explicit RecordingPark(std::vector<Seen>& seen) : seen_(seen) {}

    platform::Task<void> VisitorAllStop() override { return Stop("visitors"); }
    platform::Task<void> BuildingAllStop() override { return Stop("buildings"); }
    platform::Task<void> WorkerAllStop() override { return Stop("workers"); }
    platform::Task<void> TriggerAllStop() override { return Stop("triggers"); }
    platform::Task<void> LoadSceneAsync(std::string sceneName) override {
        Note("load " + sceneName);
        co_return;
    }

private:
    std::vector<Seen>& seen_;

    platform::Task<void> Stop(std::string what) {
        Note(what);
        co_await platform::Tasks::DelayFrame(2);
        Note(what + " done");
    }
    void Note(std::string what) {
        TALMERIX::DB::User record;
        LocalDatabase::GetData("User", record);
        seen_.push_back({std::move(what), platform::Time::frameCount(), TALMERIX::ExtensionMethods::isCancel,
                         record.SelectedStage});
    }
};

class StageSwitchTest : public testing_support::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        StageSwitch::SetPark(std::make_shared<RecordingPark>(seen_));
    }
    const Seen* Find(const std::string& what) const {
        for (const Seen& entry : seen_) {
            if (entry.what == what) {
                return &entry;
            }
        }
        return nullptr;
    }
    int Position(const std::string& what) const {
        for (std::size_t i = 0; i < seen_.size(); ++i) {
            if (seen_[i].what == what) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::vector<Seen> seen_;
};

// The switch brings the curtain, silences the old gauge, saves, sets the cancel flag and empties the bar at
// once; the park waits behind the curtain until it covers the screen; then visitors stop, a frame later the
// facilities, workers and triggers stop together, and the next stage is saved as selected before it loads.
TEST_F(StageSwitchTest, TheParkStopsInOrderBehindTheCoveringCurtain) {
    int heard = 0;
    DataManager::user.OnValueChanged = [&heard] { ++heard; };
    SnsPopUp::SnsPopUpcancellationtoken.emplace();
    const platform::CancellationToken socialWait = SnsPopUp::SnsPopUpcancellationtoken->Token();
    StageSwitch::Begin(Enums::Stage::Stage2);

    ASSERT_TRUE(Loading::load);
    EXPECT_TRUE(Loading::load->gameObject().activeSelf());
    EXPECT_FALSE(DataManager::user.OnValueChanged);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(socialWait.IsCancellationRequested()) << "the social popup's daily wait goes on";
    EXPECT_TRUE(TALMERIX::ExtensionMethods::isCancel);
    EXPECT_FLOAT_EQ(Loading::load->progressBar->fillAmount(), 0.0f);
    TALMERIX::DB::User saved;
    EXPECT_EQ(LocalDatabase::GetData("User", saved), LocalDatabase::Source::File);

    engine().RunFrames(30);
    EXPECT_TRUE(seen_.empty()) << "the park stopped before the curtain covered the screen";

    Loading::isAnimStart = true;
    ASSERT_TRUE(engine().RunUntil(60, [this] { return Find("load Stage2") != nullptr; }));
    const Seen& visitors = *Find("visitors");
    const Seen& buildings = *Find("buildings");
    EXPECT_TRUE(visitors.cancelled);
    EXPECT_EQ(visitors.saved, Enums::Stage::Stage1);
    EXPECT_EQ(buildings.frame, Find("visitors done")->frame + 1);
    EXPECT_EQ(Find("workers")->frame, buildings.frame);
    EXPECT_EQ(Find("triggers")->frame, buildings.frame);
    EXPECT_LT(Position("triggers"), Position("buildings done"));
    EXPECT_GT(Position("load Stage2"), Position("buildings done"));
    EXPECT_GT(Position("load Stage2"), Position("workers done"));
    EXPECT_GT(Position("load Stage2"), Position("triggers done"));
    EXPECT_EQ(Find("load Stage2")->saved, Enums::Stage::Stage2);
    EXPECT_EQ(DataManager::user.SelectedStage, Enums::Stage::Stage2);
}

// A curtain whose arrival animation lost its event does not hold the game: after 3 s the switch goes on
// as if the screen were covered, and says so.
TEST_F(StageSwitchTest, ACurtainWithoutItsEventLetsTheSwitchGoOnAfterThreeSeconds) {
    platform::testing::LogRecorder log;
    const float start = platform::Time::unscaledTime();
    StageSwitch::Begin(Enums::Stage::Stage2);

    ASSERT_TRUE(engine().RunUntil(60 * 5, [this] { return Find("visitors") != nullptr; }));
    EXPECT_NEAR(platform::Time::unscaledTime() - start, StageSwitch::kCurtainWatchdogSeconds, 0.05f);
    EXPECT_EQ(log.count(platform::LogType::Warning), 1);
    ASSERT_TRUE(engine().RunUntil(60, [this] { return Find("load Stage2") != nullptr; }));
}

}  // namespace
