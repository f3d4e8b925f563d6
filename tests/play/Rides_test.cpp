/*
 * Watches the rides of Stage1 at work, from planted saves in which the needed buildings already
 * stand. One test lets visitors roam while Watch compares each of them with its state in the
 * previous frame, to prove that every ride is finished and that a visit is counted once. The other
 * two steer the avatar, onto the line ride's pad and onto the photo zone's serve pad, through
 * RunSteps lists whose steps build on each other. A step gives 0 when it succeeds, and any other
 * number picks the message for what was waited for.
 */
#include <array>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/rides/Attraction_Type4.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"
#include "tests/support/StickSteering.h"

namespace {

using TALMERIX::Component::GameObjects::Buildings::Building;
using TALMERIX::Component::Visitors::VisitorSpawner;

// Gives one member of the buildingDatas object, with neither a comma nor outer braces, so the
// caller joins the entries with commas and closes the object itself. Built("Rail01", true) starts
// with "Rail01":{"Level":0 and has HireStaff set to true.
std::string Built(const char* key, bool staffed) {
    return std::string("\"") + key + R"(":{"Level":0,"ModelingIndex":0,"HireStaff":)" +
           (staffed ? "true" : "false") + R"(,"NeedMaintenance":false,"SaveMoney":0})";
}

// The fixture save: the ticket office, the staff office and every ride of the stage built and staffed.
const std::string kStage1Save = R"({"workerdatas":{},"buildingDatas":{)" + Built("TicketOffice", true) + "," +
                                Built("Office", true) + "," + Built("KidsRide01", true) + "," +
                                Built("KidsDropTower01", true) + "," + Built("KidsRide02", true) + "," +
                                Built("Rail01", true) + "," + Built("Roller02", true) + "}}";

// The rides and what the player watches them for.
constexpr std::array<FacilityKeys, 5> kRides = {FacilityKeys::KidsRide01, FacilityKeys::KidsDropTower01,
                                                FacilityKeys::KidsRide02, FacilityKeys::Rail01,
                                                FacilityKeys::Roller02};
// The limit is in game time, and the watch ends sooner once every ride has been finished and
// towels have been seen.
constexpr float kPlaySeconds = 900.0f;

// The values index kWaitedFor, so both must keep the same order. Watch::Look also returns them,
// with kPlayed meaning that nothing is wrong so far.
enum Step { kPlayed = 0, kBoot, kTwice, kUnridden, kNoTowels };
constexpr std::array<const char*, 5> kWaitedFor = {
    "",
    "Stage1 to become playable",
    "every visitor to end each of its rides once",
    "visitors to ride every ride to its end",
    "towels to land on the towel ride",
};

// Both the manager and its spawner are dereferenced unchecked, so this may be called only after
// Stage1 has booted.
VisitorSpawner& Spawner() {
    return *TALMERIX::ProductionManager::Instance()._visitorSpawner;
}

// One frame's look at every visitor: a ride ends when the visitor's count of services rises while it
// visits that ride.
class Watch {
public:
    // A key enters the map when a visitor first finishes that ride, which is why AllRidden can
    // test for the key alone.
    std::map<FacilityKeys, int> ended;
    bool towels = false;

    // Must run every frame: it compares with the state stored by the last call, and a skipped
    // frame could merge two rises into one jump that is reported as kTwice.
    int Look() {
        for (const platform::Ref<VisitorUnit>& ref : Spawner().visitorList) {
            const VisitorUnit& visitor = *ref;
            // A visitor met for the first time gets a blank entry with level 0.
            Seen& seen = seen_[visitor.GetInstanceID()];
            // Clearing the entry of an inactive visitor makes it start from level 0 if the same
            // object becomes active again, so its old count isn't compared with the new one.
            if (!visitor.gameObject().activeInHierarchy()) {
                seen = Seen{};
                continue;
            }
            // The ride is taken from seen.visit, the target in the previous frame, because the
            // visitor may already have a new target when its count rises. A rise from a stored
            // level of 0 is skipped, which also covers a visitor first met with a higher count.
            if (visitor.visitLevel > seen.level && seen.level >= 1 && IsRide(seen.visit)) {
                // Two things count as a double ending: another rise while the visit is unchanged,
                // and a rise of more than one in a frame. At Rail01, going from 2 to 3 is
                // recorded; going on to 4 with the same target fails, and so does going from 2
                // straight to 4.
                if (seen.visit == seen.lastEnded || visitor.visitLevel > seen.level + 1) {
                    return kTwice;
                }
                ended[seen.visit] += 1;
                seen.lastEnded = seen.visit;
            }
            // A new target ends the visit, so the same ride may be finished again later.
            // TicketOffice is not in kRides and thus serves as "none". This must follow the check
            // above, which still needs the old lastEnded.
            if (visitor.visit != seen.visit) {
                seen.lastEnded = FacilityKeys::TicketOffice;
            }
            seen.level = visitor.visitLevel;
            seen.visit = visitor.visit;
        }
        // KidsRide01 is the towel ride. A missing building or component just leaves the flag as it
        // was.
        const Building* towelRide = FacilityManager::Instance().GetBuilding(FacilityKeys::KidsRide01);
        const auto* ride =
            towelRide ? towelRide->gameObject().GetComponent<TALMERIX::Attraction::Attraction_Type4>()
                      : nullptr;
        // The flag stays set once towels were seen, so it doesn't matter if they are gone by the
        // time the last ride is finished.
        towels = towels || (ride && !ride->Trashes.empty());
        return kPlayed;
    }

    bool AllRidden() const {
        for (FacilityKeys key : kRides) {
            if (!ended.contains(key)) {
                return false;
            }
        }
        return true;
    }

private:
    struct Seen {
        int level = 0;
        FacilityKeys visit = FacilityKeys::TicketOffice;
        FacilityKeys lastEnded = FacilityKeys::TicketOffice;
    };

    static bool IsRide(FacilityKeys key) {
        for (FacilityKeys ride : kRides) {
            if (ride == key) {
                return true;
            }
        }
        return false;
    }

    // Keyed by instance ID, so each visitor is compared with its own past whatever its place in
    // the spawner's list.
    std::map<int, Seen> seen_;
};

class RidesPlay : public testing_support::GameTest {};

// A park with every ride built and staffed: visitors ride each kind to its end, once per visit, and the
// towel ride leaves towels.
TEST_F(RidesPlay, VisitorsRideEveryKindToItsEndOnceAndTheTowelRideLeavesTowels) {
    PlantJson("Stage1", kStage1Save);
    const int step = RunGame([](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return static_cast<int>(kBoot);
        }
        Watch watch;
        int failed = kPlayed;
        const float end = platform::Time::time() + kPlaySeconds;
        // The frame limit is 900 * 61 = 54900, a little above the 54000 frames of 900 seconds at
        // 60 a second, so that the clock test normally ends the wait. The result is ignored
        // because the checks below tell the outcomes apart.
        engine.RunUntil(static_cast<int>(kPlaySeconds * 61.0f), [&] {
            failed = watch.Look();
            return failed != kPlayed || (watch.AllRidden() && watch.towels) || platform::Time::time() >= end;
        });
        // A double ending is reported first, since it stops the watch early and the other goals
        // may then be unmet for that reason alone.
        if (failed != kPlayed) {
            return failed;
        }
        if (!watch.AllRidden()) {
            return static_cast<int>(kUnridden);
        }
        return watch.towels ? static_cast<int>(kPlayed) : static_cast<int>(kNoTowels);
    });
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kPlayed) << "waited for " << kWaitedFor.at(static_cast<std::size_t>(step));
}

// The avatar walks onto the pad beside the single-seat line ride, is carried off by the next seat, rides
// the lift and the lines out, and walks again after.
TEST_F(RidesPlay, TheAvatarRidesTheLineRideFromItsPadAndWalksAgainAfter) {
    using TALMERIX::Component::Players::Player;
    PlantJson("Stage1", kStage1Save);
    const int step = RunSteps({
        [](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
        [](platform::Engine& engine) {
            Building& rail = *FacilityManager::Instance().GetBuilding(FacilityKeys::Rail01);
            // The pad is looked up under the building's parent, beside the building and not inside
            // it.
            platform::Transform* pad = rail.transform().parent()->Find("PlayerRidePad");
            if (!pad || !pad->gameObject().activeInHierarchy()) {
                return 2;
            }
            return testing_support::WalkTo(
                       engine, pad->position(), [] {}, 60 * 40)
                       ? 0
                       : 3;
        },
        [](platform::Engine& engine) {
            // The flag playerAllStop marks that the ride has taken control of the avatar; the step
            // after next waits for it to clear again.
            return engine.RunUntil(60 * 30, [] { return Player::Instance().playerAllStop; }) ? 0 : 4;
        },
        [](platform::Engine& engine) {
            return engine.RunUntil(60 * 5,
                                   [] {
                                       const platform::Transform* seat =
                                           Player::Instance().transform().parent();
                                       // Calling rfind with position 0 tests for a prefix, so any
                                       // parent whose name begins with "Seat" will do. The parent
                                       // is checked for null first, as a walking avatar has none.
                                       return seat && seat->gameObject().name().rfind("Seat", 0) == 0;
                                   })
                       ? 0
                       : 5;
        },
        [](platform::Engine& engine) {
            return engine.RunUntil(60 * 40, [] { return !Player::Instance().playerAllStop; }) ? 0 : 6;
        },
        [](platform::Engine& engine) {
            Building& rail = *FacilityManager::Instance().GetBuilding(FacilityKeys::Rail01);
            // Being able to move is not the whole release: the ride must have dropped its riding
            // flag and the avatar must be detached from the seat, or it would still hang on the
            // ride.
            if (rail.isPlayerRiding || Player::Instance().transform().parent() != nullptr) {
                return 7;
            }
            const platform::Vector3 from = Player::Instance().transform().position();
            // The goal is about 2.8 units away diagonally from wherever the ride set the avatar
            // down, so reaching it takes real walking.
            return testing_support::WalkTo(engine, from + platform::Vector3{2.0f, 0.0f, -2.0f}) ? 0 : 8;
        },
    });
    EXPECT_EQ(step, 0) << FailedWait(
        step, {"Stage1 to become playable", "the ride pad beside the line ride to show",
               "the avatar to walk onto the pad", "a lift seat to take the avatar",
               "the avatar to sit on a lift seat", "the avatar to be freed after its ride",
               "the ride to let the avatar go", "the avatar to walk again"});
}

// The avatar stands on the photo zone's serve pad: a visitor poses on the spot, the flash fires, and the
// visitor's visit of the zone ends once.
TEST_F(RidesPlay, WithTheAvatarOnTheServePadThePhotoZoneTakesAPicture) {
    // The photo zone is left without staff, so that the avatar on the serve pad does the serving,
    // while the ticket office and the staff office are staffed.
    PlantJson("Stage1", R"({"workerdatas":{},"buildingDatas":{)" + Built("TicketOffice", true) + "," +
                            Built("Office", true) + "," + Built("PhotoZone", false) + "}}");
    const int step = RunSteps({
        [](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; },
        [](platform::Engine& engine) {
            const Building& zone = *FacilityManager::Instance().GetBuilding(FacilityKeys::PhotoZone);
            return testing_support::WalkTo(
                       engine, zone.serveTrigger->transform().position(), [] {}, 60 * 40)
                       ? 0
                       : 2;
        },
        [](platform::Engine& engine) {
            const Building& zone = *FacilityManager::Instance().GetBuilding(FacilityKeys::PhotoZone);
            const platform::Transform* flash = zone.transform().parent()->Find("PhotoWorker/Flash");
            if (!flash) {
                return 3;
            }
            const auto* particles = flash->gameObject().GetComponent<platform::ParticleSystem>();
            // The two minutes allow for a visitor to come in and reach the zone before the flash
            // can fire.
            return engine.RunUntil(60 * 120, [particles] { return particles->isPlaying(); }) ? 0 : 3;
        },
        [](platform::Engine& engine) {
            // The visitor that posed: the one on the zone's spot.
            const Building& zone = *FacilityManager::Instance().GetBuilding(FacilityKeys::PhotoZone);
            const auto* ride = zone.gameObject().GetComponent<TALMERIX::Attraction::Attraction_Type4>();
            if (ride->Visitors.empty()) {
                return 4;
            }
            // The reference is copied out of the list because the visitor may leave the front of
            // it when the visit ends, and the checks must follow the same visitor.
            const platform::Ref<VisitorUnit> posed = ride->Visitors.front();
            const int before = posed->visitLevel;
            if (!engine.RunUntil(60 * 10, [&] { return posed->visitLevel > before; })) {
                return 4;
            }
            // The extra three seconds give a wrong second count time to show. From a count of 2,
            // ending at 3 passes and 4 gives step 5; prevVisit confirms that the photo zone was
            // the visit that ended.
            engine.RunFor(3.0);
            return posed->visitLevel == before + 1 && posed->prevVisit == FacilityKeys::PhotoZone ? 0 : 5;
        },
    });
    EXPECT_EQ(step, 0) << FailedWait(
        step, {"Stage1 to become playable", "the avatar to reach the serve pad", "the flash of a picture",
               "the posing visitor's visit to end", "that visit to end once"});
}

}  // namespace
