#include <array>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/loading/ResourceLoadingSceneManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/camera/CameraManager.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StageSwitch.h"

namespace {

using TALMERIX::WorkerManager;
using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::Stackable::Trashes;
using TALMERIX::Component::Worker::MoveWorker;
using TALMERIX::DB::DataManager;

// Every facility of Stage1 built and staffed, the tutorial over, and the first cleaner and repair worker
// hired and upgraded on all three of their pads.
std::string Stage1Save() {
    std::string buildings;
    for (const char* key : {"TicketOffice", "KidsRide01", "KidsDropTower01", "SnackShop", "Office",
                            "KidsRide02", "Rail01", "GoodsShop_01", "Roller02", "PhotoZone", "MainPlace"}) {
        buildings +=
            std::string(buildings.empty() ? "" : ",") + "\"" + key +
            R"(":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0})";
    }
    return R"({"workerdatas":{)"
           R"("Clean,Worker01":{"workType":2,"workCount":0,"HireWorker":true,"SpeedLevel":3,"PowerLevel":3},)"
           R"("Repair,Worker01":{"workType":3,"workCount":0,"HireWorker":true,"SpeedLevel":3,"PowerLevel":3}},)"
           R"("buildingDatas":{)" +
           buildings + "}}";
}

constexpr float kPlaySeconds = 300.0f;
// A visitor drops a cup this often.
constexpr float kDropEvery = 20.0f;
// Riders wear a ride out this often (the rides' own seats and lines come later).
constexpr float kBreakEvery = 50.0f;
// No cup lies, and no ride stays broken, longer than this.
constexpr float kLongestLeft = 120.0f;
constexpr float kLongestBroken = 120.0f;
// The rides of Stage1 that break down.
constexpr std::array<FacilityKeys, 5> kRides = {FacilityKeys::KidsRide01, FacilityKeys::KidsDropTower01,
                                                FacilityKeys::KidsRide02, FacilityKeys::Rail01,
                                                FacilityKeys::Roller02};

enum Step {
    kPlayed = 0,
    kBoot,
    kHired,
    kCupLeft,
    kRideBroken,
    kFewCups,
    kNoRepair,
    kStopped,
    kStillWorking,
    kBack,
    kNotHome,
    kStaged,
};

MoveWorker* WorkerOf(Enums::WorkType type) {
    for (const platform::Ref<MoveWorker>& worker : WorkerManager::Instance().moveWorkers) {
        if (worker && worker->workType == type) {
            return worker.Get();
        }
    }
    return nullptr;
}

// Where visitors drop their cups: along the park's walks, among the rides.
constexpr std::array<platform::Vector3, 6> kDropSpots = {
    platform::Vector3{-15, 0, 9}, platform::Vector3{-5, 0, 19},  platform::Vector3{5, 0, 9},
    platform::Vector3{15, 0, 19}, platform::Vector3{-15, 0, 19}, platform::Vector3{5, 0, 19}};

// A visitor drops a cup at `spot`: a pooled item lying loose, as the park's cups do.
platform::Ref<Trashes> DropCup(platform::Vector3 spot) {
    platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool("Trash");
    auto* cup = object ? object->GetComponent<Trashes>() : nullptr;
    if (cup == nullptr) {
        return {};
    }
    object->SetActive(true);
    object->transform().set_position(spot + platform::Vector3(0, 0.3f, 0));
    cup->set_trashType(TALMERIX::TrashType::Cup);
    cup->ResetTrash(nullptr, nullptr, nullptr);
    cup->Init();
    return cup;
}

// Visitor stand-ins finish as many rides on the ride `key` as its breakdown cycle, until it breaks.
void RideUntilBroken(FacilityKeys key) {
    Building& ride = *FacilityManager::Instance().GetBuilding(key);
    const int cycle = ride._facility->_maintenanceSystem->_maintenaceCycle;
    for (int i = 0; i < 20 * cycle && !ride.isBroken; ++i) {
        VisitorUnit& visitor = *platform::GameObject::Create("Rider")->AddComponent<VisitorUnit>();
        visitor.visit = key;
        ride.PlayingDone(visitor);
        platform::Object::Destroy(&visitor.gameObject());
    }
}

// Lying where it was dropped: active, not carried.
bool Lying(const platform::Ref<Trashes>& cup) {
    return cup && cup->gameObject().activeInHierarchy() && !cup->isCarriage;
}

// What the player sees of the park's cups and rides, frame by frame.
class Watch {
public:
    int cupsDropped = 0;
    int cupsTaken = 0;
    int repairs = 0;

    int Look() {
        const float now = platform::Time::time();
        if (now >= nextDrop_) {
            nextDrop_ = now + kDropEvery;
            if (platform::Ref<Trashes> cup =
                    DropCup(kDropSpots[static_cast<std::size_t>(cupsDropped) % kDropSpots.size()])) {
                cups_.push_back({cup, now});
                ++cupsDropped;
            }
        }
        for (auto it = cups_.begin(); it != cups_.end();) {
            if (!Lying(it->first)) {
                ++cupsTaken;
                it = cups_.erase(it);
                continue;
            }
            if (now - it->second > kLongestLeft) {
                return kCupLeft;
            }
            ++it;
        }
        if (now >= nextBreak_) {
            nextBreak_ = now + kBreakEvery;
            RideUntilBroken(kRides[static_cast<std::size_t>(breaks_++) % kRides.size()]);
        }
        for (const FacilityKeys key : kRides) {
            const bool broken = FacilityManager::Instance().GetBuilding(key)->isBroken;
            if (broken && !brokenAt_.contains(key)) {
                brokenAt_[key] = now;
            } else if (!broken && brokenAt_.contains(key)) {
                brokenAt_.erase(key);
                ++repairs;
            }
            if (broken && now - brokenAt_[key] > kLongestBroken) {
                return kRideBroken;
            }
        }
        return kPlayed;
    }

private:
    float nextDrop_ = 0.0f;
    float nextBreak_ = kBreakEvery;
    int breaks_ = 0;
    std::vector<std::pair<platform::Ref<Trashes>, float>> cups_;
    std::map<FacilityKeys, float> brokenAt_;
};

class WorkersPlay : public testing_support::GameTest {};

// A fully built Stage1 with its cleaner and repair worker: for five minutes visitors ride while the avatar
// stands idle; the cups dropped along the walks (stand-ins for the visitors' litter) are taken to the trash
// boxes, and the rides that riders wear out are repaired. A stage change in the middle of the work leaves the
// workers standing still, and coming back finds each at its home again, without a presentation.
TEST_F(WorkersPlay, TheCleanerAndRepairWorkerKeepTheParkTidyAndComeBackAfterAStageChange) {
    PlantJson("Stage1", Stage1Save());
    PlantJson("Tutorial", R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})");
    const int step = RunGame([](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return static_cast<int>(kBoot);
        }
        if (!engine.RunUntil(60 * 2, [] {
                return WorkerOf(Enums::WorkType::Clean) && WorkerOf(Enums::WorkType::Repair);
            })) {
            return static_cast<int>(kHired);
        }
        Watch watch;
        if (const int failed = RunWatching(engine, kPlaySeconds, [&watch] { return watch.Look(); });
            failed != kPlayed) {
            return failed;
        }
        if (watch.cupsTaken < watch.cupsDropped - 3 || watch.cupsTaken < 10) {
            return static_cast<int>(kFewCups);
        }
        if (watch.repairs < 1) {
            return static_cast<int>(kNoRepair);
        }
        // Mid-work: the cleaner is sent to a fresh cup, and the stage changes while it walks.
        DropCup(kDropSpots[0]);
        const platform::Ref<MoveWorker> cleaner = WorkerOf(Enums::WorkType::Clean);
        const platform::Ref<MoveWorker> mechanic = WorkerOf(Enums::WorkType::Repair);
        engine.RunFor(1.5);
        if (!testing_support::SwitchStage(engine, Enums::Stage::Stage2, "Stage2")) {
            return static_cast<int>(kStopped);
        }
        const platform::Vector3 cleanerAt = cleaner->transform().position();
        engine.RunFor(3.0);
        if (cleaner->gameObject().activeSelf() || mechanic->gameObject().activeSelf() ||
            cleaner->cancel.has_value() || mechanic->cancel.has_value() ||
            platform::Vector3::Distance(cleaner->transform().position(), cleanerAt) > 0.01f) {
            return static_cast<int>(kStillWorking);
        }
        if (!testing_support::SwitchStage(engine, Enums::Stage::Stage1, "Stage1")) {
            return static_cast<int>(kBack);
        }
        engine.RunFrames(2);
        for (const platform::Ref<TALMERIX::Component::Worker::WorkerSet>& slot :
             WorkerManager::Instance().workerSets) {
            if (slot->workerData().HireWorker &&
                (!slot->_workerComponent ||
                 platform::Vector3::Distance(slot->_workerComponent->transform().position(),
                                             slot->positionSet.originPos) > 0.3f)) {
                return static_cast<int>(kNotHome);
            }
        }
        const bool staged = !Player::moveQueue.empty() || Player::isProcessing ||
                            !TALMERIX::CameraManager::Instance()._cameraMoveQueue.empty();
        return staged ? static_cast<int>(kStaged) : static_cast<int>(kPlayed);
    });
    ASSERT_GE(step, 0) << "the boot failed";
    // No wait of the old park's workers woke up on a worker that was back in the pool.
    EXPECT_EQ(LinePosition("couldn't be started"), -1);
    EXPECT_EQ(step, kPlayed) << FailedWait(
        step, {"Stage1 to become playable", "the hired cleaner and repair worker to come back",
               "every cup to be taken within 120 s", "every broken ride to be repaired within 120 s",
               "the cleaner to take the cups the visitors dropped",
               "a broken ride to be repaired by the repair worker", "the stage change to Stage2",
               "the workers to stand still once the stage changed", "the stage change back to Stage1",
               "each hired worker back at its home", "the return to pass without a presentation"});
}

}  // namespace
