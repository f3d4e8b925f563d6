#include <array>
#include <map>

#include <gtest/gtest.h>

#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"

namespace {

using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::Visitors::VisitorSpawner;

// The park of the fixture save: the ticket office built and staffed, the main plaza built, and the staff
// office built and staffed (it gives the park its room for six visitors).
constexpr const char* kStage1Save =
    R"({"workerdatas":{},"buildingDatas":{)"
    R"("TicketOffice":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("MainPlace":{"Level":0,"ModelingIndex":0,"HireStaff":false,"NeedMaintenance":false,"SaveMoney":0},)"
    R"("Office":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0}}})";

constexpr float kPlaySeconds = 600.0f;
// A Stage1 ticket office at level 0 earns this per visitor.
constexpr int kTicketIncome = 5;
// A visitor that has not moved, nor moved on in its visit, for this long is lost.
constexpr float kLostSeconds = 120.0f;
// Near enough to the park exit to have left by it.
constexpr float kExitReach = 0.5f;
// Ten minutes bring at least this many visitors round (about one every 7 s through the park's room).
constexpr int kMinRoundTrips = 60;

enum Step {
    kPlayed = 0,
    kBoot,
    kArrived,
    kTwoInAFrame,
    kLost,
    kLeftUnserved,
    kLeftElsewhere,
    kFewRoundTrips,
    kAllOut,
    kCountBack,
    kIncome,
};
constexpr std::array<const char*, 11> kWaitedFor = {
    "",
    "Stage1 to become playable",
    "the first visitor to arrive at the entrance",
    "at most one visitor to arrive in a frame",
    "every visitor to be in a line, at a facility or on its way",
    "every visitor to pass the ticket office and visit a facility before it leaves",
    "every visitor to leave by the park exit",
    "visitors to come round through the park for ten minutes",
    "the last visitor to leave once no more arrive",
    "the park's count of visitors inside to be back at 0",
    "the ticket office's income for each visitor in its pile",
};

// What the player has seen of one visitor.
struct Seen {
    bool active = false;
    bool ticketed = false;
    bool visited = false;
    platform::Vector3 position;
    float progressAt = 0.0f;
    int visitLevel = 0;
};

VisitorSpawner& Spawner() {
    return *TALMERIX::ProductionManager::Instance()._visitorSpawner;
}

Building& Office() {
    return *FacilityManager::Instance().GetBuilding(FacilityKeys::TicketOffice);
}

// Watches every visitor frame by frame.
class Watch {
public:
    int served = 0;
    int roundTrips = 0;

    // One frame's look; a failed check's step, or kPlayed.
    int Look() {
        const float now = platform::Time::time();
        const platform::Vector3 exit = Spawner().transform().position() + Spawner()._exitPos;
        int arrivals = 0;
        for (const platform::Ref<VisitorUnit>& ref : Spawner().visitorList) {
            const VisitorUnit& visitor = *ref;
            Seen& seen = seen_[visitor.GetInstanceID()];
            const bool active = visitor.gameObject().activeInHierarchy();
            if (active && !seen.active) {
                ++arrivals;
                seen = Seen{.active = true, .position = visitor.transform().position(), .progressAt = now};
            } else if (!active && seen.active) {
                seen.active = false;
                ++roundTrips;
                if (!seen.ticketed || !seen.visited) {
                    return kLeftUnserved;
                }
                if (platform::Vector3::Distance(seen.position, exit) > kExitReach) {
                    return kLeftElsewhere;
                }
            }
            if (active && Update(seen, visitor, now) != kPlayed) {
                return kLost;
            }
        }
        return arrivals > 1 ? kTwoInAFrame : kPlayed;
    }

private:
    int Update(Seen& seen, const VisitorUnit& visitor, float now) {
        const platform::Vector3 at = visitor.transform().position();
        if (platform::Vector3::Distance(at, seen.position) > 0.05f || visitor.visitLevel != seen.visitLevel) {
            seen.progressAt = now;
        }
        seen.position = at;
        if (visitor.visitLevel >= 1 && !seen.ticketed) {
            seen.ticketed = true;
            ++served;
        }
        seen.visited = seen.visited || visitor.visitLevel >= 2;
        seen.visitLevel = visitor.visitLevel;
        return now - seen.progressAt > kLostSeconds ? kLost : kPlayed;
    }

    std::map<int, Seen> seen_;
};

class VisitorsPlay : public testing_support::GameTest {};

// A park with its ticket office staffed, the main plaza and the staff office: for ten minutes visitors
// arrive one at a time, pay at the ticket office into its pile, visit the plaza or the office and leave by
// the exit, none of them lost on the way. Then the gate closes (no more arrivals) and the park empties:
// nobody is counted inside and the spawner has everyone back.
TEST_F(VisitorsPlay, VisitorsComeRoundThroughTheParkAndItsCountsComeBack) {
    PlantJson("Stage1", kStage1Save);
    const int step = RunGame([](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return static_cast<int>(kBoot);
        }
        if (!engine.RunUntil(60 * 5, [] { return Spawner()._curActiveCount > 0; })) {
            return static_cast<int>(kArrived);
        }
        Watch watch;
        int failed = RunWatching(engine, kPlaySeconds, [&watch] { return watch.Look(); });
        if (failed != kPlayed) {
            return failed;
        }
        if (watch.roundTrips < kMinRoundTrips) {
            return static_cast<int>(kFewRoundTrips);
        }
        // Closing time: the entrance lets nobody else in.
        Spawner().StopAllCoroutines();
        if (!engine.RunUntil(60 * 180, [&] {
                failed = watch.Look();
                return failed != kPlayed || Spawner()._curActiveCount == 0;
            })) {
            return static_cast<int>(kAllOut);
        }
        if (failed != kPlayed) {
            return failed;
        }
        if (FacilityManager::Instance().CurrentUserCount != 0) {
            return static_cast<int>(kCountBack);
        }
        return Office()._moneySpawner->Money == kTicketIncome * watch.served ? static_cast<int>(kPlayed)
                                                                             : static_cast<int>(kIncome);
    });
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kPlayed) << "waited for " << kWaitedFor.at(static_cast<std::size_t>(step));
}

}  // namespace
