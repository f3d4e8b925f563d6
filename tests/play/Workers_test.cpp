#include <algorithm>
#include <array>
#include <iostream>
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
#include "game/park/shops/Goods.h"
#include "game/park/shops/GoodsShop.h"
#include "game/park/shops/Order.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/core/log/Log.h"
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
// hired and upgraded on all three of their pads; `moreWorkers` adds further worker records.
std::string Stage1Save(const std::string& moreWorkers = "") {
    std::string buildings;
    for (const char* key : {"TicketOffice", "KidsRide01", "KidsDropTower01", "SnackShop", "Office",
                            "KidsRide02", "Rail01", "GoodsShop_01", "Roller02", "PhotoZone", "MainPlace"}) {
        buildings +=
            std::string(buildings.empty() ? "" : ",") + "\"" + key +
            R"(":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0})";
    }
    return R"({"workerdatas":{)"
           R"("Clean,Worker01":{"workType":2,"workCount":0,"HireWorker":true,"SpeedLevel":3,"PowerLevel":3},)"
           R"("Repair,Worker01":{"workType":3,"workCount":0,"HireWorker":true,"SpeedLevel":3,"PowerLevel":3})" +
           moreWorkers +
           "},"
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

// The rides of Stage1 that broke down, since when, and how many came back into service.
class BrokenRides {
public:
    int repairs = 0;

    // Whether a ride has stood broken longer than the longest wait allowed.
    bool LeftBroken(float now) {
        for (const FacilityKeys key : kRides) {
            const bool broken = FacilityManager::Instance().GetBuilding(key)->isBroken;
            if (broken && !brokenAt_.contains(key)) {
                brokenAt_[key] = now;
            } else if (!broken && brokenAt_.contains(key)) {
                brokenAt_.erase(key);
                ++repairs;
            }
            if (broken && now - brokenAt_[key] > kLongestBroken) {
                return true;
            }
        }
        return false;
    }

private:
    std::map<FacilityKeys, float> brokenAt_;
};

// What the player sees of the park's cups and rides, frame by frame.
class Watch {
public:
    int cupsDropped = 0;
    int cupsTaken = 0;
    BrokenRides rides;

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
        if (rides.LeftBroken(now)) {
            return kRideBroken;
        }
        return kPlayed;
    }

private:
    float nextDrop_ = 0.0f;
    float nextBreak_ = kBreakEvery;
    int breaks_ = 0;
    std::vector<std::pair<platform::Ref<Trashes>, float>> cups_;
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
        if (watch.rides.repairs < 1) {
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

// The delivery worker and the server join the cleaner and the repair worker, all upgraded.
constexpr const char* kDeliveryAndServer =
    R"(,"Delivery,Worker01":{"workType":4,"workCount":0,"HireWorker":true,"SpeedLevel":3,"PowerLevel":3},)"
    R"("Serve,Worker01":{"workType":5,"workCount":0,"HireWorker":true,"SpeedLevel":3,"PowerLevel":3})";
constexpr float kFourWorkersSeconds = 600.0f;
// The litter lying loose in the park at any look, and the seconds a seated visitor waits for its food.
constexpr int kMostLitter = 12;
constexpr float kLongestHungry = 90.0f;
// Seconds the goods shop may stand with neither stock nor stored boxes once the first box arrived.
constexpr float kLongestSoldOut = 90.0f;

enum FourStep {
    kFourPlayed = 0,
    kFourBoot,
    kFourHired,
    kLitterPiles,
    kRideLeftBroken,
    kHungry,
    kSoldOut,
    kNeverStocked,
    kNobodyFed,
    kFourStopped,
    kFourStillWorking,
    kFourBack,
    kFourNotHome,
    kFourStaged,
};

// What the player sees of the park with its four workers: the litter lying about, the broken rides, the
// goods shop's stock and the visitors waiting at the snack tables.
class FourWatch {
public:
    int mostLitter = 0;
    int fed = 0;
    BrokenRides rides;
    bool stocked = false;

    int Look() {
        const float now = platform::Time::time();
        if (now < nextLook_) {
            return kFourPlayed;
        }
        nextLook_ = now + 1.0f;
        int litter = 0;
        for (Trashes* item : platform::Object::FindObjectsOfType<Trashes>()) {
            const auto kind = item->trashType();
            const bool loose = kind == TALMERIX::TrashType::Cup || kind == TALMERIX::TrashType::Trash ||
                               kind == TALMERIX::TrashType::FoodTrash;
            // The souvenirs packed in goods boxes are carried items too, of another sort.
            const bool souvenir = item->gameObject().GetComponent<Goods>() != nullptr;
            litter += loose && !souvenir && Lying(item) ? 1 : 0;
        }
        mostLitter = std::max(mostLitter, litter);
        if (litter > kMostLitter) {
            return kLitterPiles;
        }
        if (rides.LeftBroken(now)) {
            return kRideLeftBroken;
        }
        if (const int hungry = LookAtTables(now); hungry != kFourPlayed) {
            return hungry;
        }
        return LookAtGoodsShop(now);
    }

private:
    float nextLook_ = 0.0f;
    float soldOutSince_ = -1.0f;
    std::map<const TALMERIX::Order*, float> waitingSince_;

    int LookAtTables(float now) {
        std::map<const TALMERIX::Order*, float> waiting;
        for (const platform::Ref<TALMERIX::SnackShopTable>& table :
             WorkerManager::Instance().snackShopTables) {
            if (!table || !table->gameObject().activeInHierarchy()) {
                continue;
            }
            for (const TALMERIX::Order& order : table->orderList) {
                if (!order.isSitting || order.orderFood == TALMERIX::TrashType::None) {
                    continue;
                }
                const auto seen = waitingSince_.find(&order);
                if (order.isServeComplete) {
                    fed += seen != waitingSince_.end() ? 1 : 0;
                    continue;
                }
                const float since = seen != waitingSince_.end() ? seen->second : now;
                if (now - since > kLongestHungry) {
                    return kHungry;
                }
                waiting[&order] = since;
            }
        }
        waitingSince_ = std::move(waiting);
        return kFourPlayed;
    }

    int LookAtGoodsShop(float now) {
        const auto* shop = FacilityManager::Instance()
                               .GetBuilding(FacilityKeys::GoodsShop_01)
                               ->gameObject()
                               .GetComponent<::GoodsShop>();
        const bool empty = shop->storageStack.empty() && shop->displayStack.empty();
        stocked = stocked || !empty;
        if (!stocked || !empty) {
            soldOutSince_ = -1.0f;
            return kFourPlayed;
        }
        if (soldOutSince_ < 0.0f) {
            soldOutSince_ = now;
        }
        return now - soldOutSince_ > kLongestSoldOut ? kSoldOut : kFourPlayed;
    }
};

// A fully built Stage1 with its four workers, for ten minutes of visitors and an idle avatar: the litter the
// visitors leave stays little, broken rides are repaired, the goods shop stays stocked and the seated
// visitors get their food. A stage change while they work stops every worker, and coming back finds each at
// its home again, without a presentation.
TEST_F(WorkersPlay, FourWorkersKeepTheParkTidyStockedAndFedAndComeBackAfterAStageChange) {
    PlantJson("Stage1", Stage1Save(kDeliveryAndServer));
    PlantJson("Tutorial", R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})");
    const int step = RunGame([](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return static_cast<int>(kFourBoot);
        }
        if (!engine.RunUntil(60 * 2, [] {
                return WorkerOf(Enums::WorkType::Clean) && WorkerOf(Enums::WorkType::Repair) &&
                       WorkerOf(Enums::WorkType::Delivery) && WorkerOf(Enums::WorkType::Serve);
            })) {
            return static_cast<int>(kFourHired);
        }
        FourWatch watch;
        const int failed = RunWatching(engine, kFourWorkersSeconds, [&watch] { return watch.Look(); });
        platform::Log::Info("four workers: most litter " + std::to_string(watch.mostLitter) + ", fed " +
                            std::to_string(watch.fed) + ", repairs " + std::to_string(watch.rides.repairs));
        if (failed != kFourPlayed) {
            return failed;
        }
        if (!watch.stocked) {
            return static_cast<int>(kNeverStocked);
        }
        if (watch.fed < 3) {
            return static_cast<int>(kNobodyFed);
        }
        std::vector<platform::Ref<MoveWorker>> workers;
        for (const platform::Ref<MoveWorker>& worker : WorkerManager::Instance().moveWorkers) {
            workers.push_back(worker);
        }
        if (!testing_support::SwitchStage(engine, Enums::Stage::Stage2, "Stage2")) {
            return static_cast<int>(kFourStopped);
        }
        std::vector<platform::Vector3> stoppedAt;
        for (const platform::Ref<MoveWorker>& worker : workers) {
            stoppedAt.push_back(worker->transform().position());
        }
        engine.RunFor(3.0);
        for (std::size_t i = 0; i < workers.size(); ++i) {
            const MoveWorker& worker = *workers[i];
            if (worker.gameObject().activeSelf() || worker.cancel.has_value() ||
                platform::Vector3::Distance(worker.transform().position(), stoppedAt[i]) > 0.01f) {
                return static_cast<int>(kFourStillWorking);
            }
        }
        if (!testing_support::SwitchStage(engine, Enums::Stage::Stage1, "Stage1")) {
            return static_cast<int>(kFourBack);
        }
        engine.RunFrames(2);
        int home = 0;
        for (const platform::Ref<TALMERIX::Component::Worker::WorkerSet>& slot :
             WorkerManager::Instance().workerSets) {
            if (!slot->workerData().HireWorker) {
                continue;
            }
            if (!slot->_workerComponent ||
                platform::Vector3::Distance(slot->_workerComponent->transform().position(),
                                            slot->positionSet.originPos) > 0.3f) {
                return static_cast<int>(kFourNotHome);
            }
            ++home;
        }
        if (home != 4) {
            return static_cast<int>(kFourNotHome);
        }
        const bool staged = !Player::moveQueue.empty() || Player::isProcessing ||
                            !TALMERIX::CameraManager::Instance()._cameraMoveQueue.empty();
        return staged ? static_cast<int>(kFourStaged) : static_cast<int>(kFourPlayed);
    });
    ASSERT_GE(step, 0) << "the boot failed";
    // What the watch saw, for a failed run.
    for (const std::string& line : step == kFourPlayed ? std::vector<std::string>{} : LoggedLines()) {
        if (line.starts_with("four workers:")) {
            std::cout << line << "\n";
        }
    }
    EXPECT_EQ(LinePosition("couldn't be started"), -1);
    EXPECT_EQ(LinePosition("has no worker behaviour"), -1);
    EXPECT_EQ(step, kFourPlayed) << FailedWait(
        step, {"Stage1 to become playable", "the four hired workers to come back",
               "the visitors' litter to stay little", "every broken ride to be repaired within 120 s",
               "every seated visitor to be served within 90 s", "the goods shop to be restocked within 90 s",
               "the goods shop to get its first boxes", "the server to feed the seated visitors",
               "the stage change to Stage2", "every worker to stand still once the stage changed",
               "the stage change back to Stage1", "each of the four hired workers back at its home",
               "the return to pass without a presentation"});
}

}  // namespace
