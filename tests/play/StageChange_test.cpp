// A stage change from Stage1 to every other stage and back: nothing of the park left behind keeps running
// (no tween of its objects, no worker on its way), and each park comes up playable.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/data/loading/SceneChanger.h"
#include "platform/core/objects/Object.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StageSwitch.h"

namespace {

using TALMERIX::Component::Players::Player;
using TALMERIX::Component::Worker::MoveWorker;

// Stage1 built, with its cleaner and repair worker hired, so that workers are about when the park goes.
std::string Stage1WithWorkers() {
    return R"({"workerdatas":{)"
           R"("Clean,Worker01":{"workType":2,"workCount":0,"HireWorker":true,"SpeedLevel":1,"PowerLevel":1},)"
           R"("Repair,Worker01":{"workType":3,"workCount":0,"HireWorker":true,"SpeedLevel":1,"PowerLevel":1}},)"
           R"("buildingDatas":{"TicketOffice":{"Level":0,"ModelingIndex":0,"HireStaff":true,)"
           R"("NeedMaintenance":false,"SaveMoney":0},"KidsRide01":{"Level":0,"ModelingIndex":0,)"
           R"("HireStaff":false,"NeedMaintenance":false,"SaveMoney":0}}})";
}

std::string SceneOf(int stage) {
    return "Stage" + std::to_string(stage);
}

bool Playable(const std::string& scene) {
    return platform::SceneManager::GetActiveScene().name() == scene && SceneChanger::IsReadyMove &&
           UIJoystick::Instance().isjoyStickMove && !Player::isProcessing && Player::moveQueue.empty();
}

// Tweens still counted as running whose target or owner is gone with the old scene.
int OrphanTweens() {
    return platform::TweenManager::Current().Count(
        [](const platform::TweenCore& tween) { return !tween.killed() && tween.OwnersGone(); });
}

// The workers out and about: the hired ones of the park shown, and none of another.
int ActiveWorkers() {
    int active = 0;
    for (MoveWorker* worker : platform::Object::FindObjectsOfType<MoveWorker>()) {
        active += worker->gameObject().activeInHierarchy() ? 1 : 0;
    }
    return active;
}

// Stage1's hired workers.
constexpr int kStage1Workers = 2;

enum Step { kPlayed = 0, kBoot, kOut, kOutLeftovers, kBack, kBackLeftovers };

class StageChangePlay : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlantJson("Stage1", Stage1WithWorkers());
        PlantJson("Tutorial", R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})");
    }
};

TEST_F(StageChangePlay, EveryStageAndBackLeavesNothingOfTheOldParkRunning) {
    const int code = RunGame([](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return static_cast<int>(kBoot);
        }
        engine.RunFor(3.0);
        if (ActiveWorkers() != kStage1Workers) {
            return static_cast<int>(kBoot);
        }
        for (int stage = 2; stage <= 7; ++stage) {
            const std::string scene = SceneOf(stage);
            if (!testing_support::SwitchStage(engine, static_cast<Enums::Stage>(stage - 1), scene) ||
                !engine.RunUntil(60 * 10, [&scene] { return Playable(scene); })) {
                return static_cast<int>(kOut);
            }
            engine.RunFrames(3);
            if (OrphanTweens() != 0 || ActiveWorkers() != 0) {
                return static_cast<int>(kOutLeftovers);
            }
            engine.RunFor(2.0);
            if (!testing_support::SwitchStage(engine, Enums::Stage::Stage1, "Stage1") ||
                !engine.RunUntil(60 * 10, [] { return Playable("Stage1"); })) {
                return static_cast<int>(kBack);
            }
            engine.RunFrames(3);
            if (OrphanTweens() != 0 || ActiveWorkers() != kStage1Workers) {
                return static_cast<int>(kBackLeftovers);
            }
            engine.RunFor(2.0);
        }
        return static_cast<int>(kPlayed);
    });
    ASSERT_EQ(code, 0) << FailedWait(
        code,
        {"a playable Stage1 with its two workers out", "a playable park after the change",
         "no tween or worker of Stage1 running in the new park", "a playable Stage1 after the change back",
         "no tween of the other park running, and Stage1's two workers back"});
}

}  // namespace
