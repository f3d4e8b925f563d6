/*
 * Keeps a served visitor in the start box and later leads it, or the avatar, along a walk line and
 * then a ride line. Awake ties both trigger boxes to this ride; Entrance fills the start box, and
 * LoopAttractionEnd takes the next line and begins the walk. Each leg starts the next when it is
 * done, and a leg without time or path is skipped. Visitors end in the building's PlayingDone, the
 * avatar in PlayerRideAttraction(false). Visitors and avatar share one turn counter.
 */
#include "game/park/rides/Attraction_Type2.h"

#include <utility>

#include "game/characters/avatar/Player.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/rides/Attraction_Type2_animcontroll.h"
#include "game/park/rides/OnTriggerEndBox.h"
#include "game/park/rides/OnTriggerStartBox.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"

namespace TALMERIX {

namespace {
using AnimState = TALMERIX::Animation::Customer::AnimState;
using PlayerAnim = TALMERIX::Component::Players::AnimState;
using Attraction::RidePath;
}  // namespace

void Attraction_Type2::Awake() {
    attractionType2Animcontrol = gameObject().GetComponent<Attraction_Type2_animcontroll>();
    building = gameObject().GetComponent<Building>();
    // The boxes are given `building`, so it has to be looked up before this point.
    if (StartCol) {
        StartCol->building = building;
        StartCol->attraction = this;
    }
    if (EndCol) {
        EndCol->building = building;
        EndCol->attraction = this;
    }
    // StartWalkLine holds the points built from the waypoints in startWalkLine; the two names
    // differ only in their first letter.
    StartWalkLine = RidePath::Points(startWalkLine);
    WalkLines = RidePath::LevelLines(WalkWaypoints);
    AttractLines = RidePath::LevelLines(AttractWaypoints);
}

int Attraction_Type2::BuildingLevel() const {
    return RidePath::LevelSlot(RidePath::LevelOf(building.Get()));
}

bool Attraction_Type2::IsServeBlocked() const {
    return StartCol && StartCol->_visitor;
}

void Attraction_Type2::Entrance(VisitorUnit& visitor) {
    if (attractionType2Animcontrol) {
        attractionType2Animcontrol->Attraction_Type2_LoopStart();
    }
    AttractionType2_ServiceStart(visitor);
}

void Attraction_Type2::AttractionType2_ServiceStart(VisitorUnit& visitor) {
    if (building) {
        ProductionManager::Instance().Tutorial_Building(building->_facilityKey);
    }
    if (StartCol) {
        // From here on IsServeBlocked is true, until the start box lets go of this visitor.
        StartCol->_visitor = &visitor;
    }
}

void Attraction_Type2::LeaveVisitor(VisitorUnit& visitor) {
    if (building) {
        building->LeaveVisitor(visitor);
    }
}

// The visitor comes as a Ref by value, because the routine may go on after its caller's variables
// are gone.
platform::Routine Attraction_Type2::WaitForGuestDuringUpgrade(platform::Ref<VisitorUnit> visitor) {
    waitVisitor = visitor;
    co_await platform::WaitSeconds{kUpgradeGuardSeconds};
    waitVisitor = {};
}

int Attraction_Type2::TakeLine() {
    // The returned line is the one before the advance. With two walk lines the calls give 0, 1, 0;
    // with none, 1 >= 0 puts the turn back to the first.
    const int line = static_cast<int>(currentattractionPlay);
    const int next = line + 1;
    currentattractionPlay =
        static_cast<std::size_t>(next) >= WalkLines[static_cast<std::size_t>(BuildingLevel())].size()
            ? Attraction::AttractionPlay::AttractPlay1
            : static_cast<Attraction::AttractionPlay>(next);
    return line;
}

const Attraction_Type2::Line* Attraction_Type2::LineOf(const std::array<std::vector<Line>, 3>& lines,
                                                       int line) const {
    const auto& level = lines[static_cast<std::size_t>(BuildingLevel())];
    // Null stands for a level without lines, which the callers take as a leg to skip. The index is
    // fitted to this list's own length, since walk and ride lines may differ in number.
    return level.empty() ? nullptr
                         : &level[static_cast<std::size_t>(RidePath::UsableLine(line, level.size()))];
}

void Attraction_Type2::LoopAttractionEnd(VisitorUnit& visitor) {
    LoopAttractionEnd_NextWalkMove(visitor, TakeLine());
}

void Attraction_Type2::LoopAttractionEnd_NextWalkMove(VisitorUnit& visitor, int line) {
    const Line* path = LineOf(WalkLines, line);
    // Skipping still has to go on to the ride leg, or the visitor would never reach PlayingDone.
    if (WalkTime <= 0.0f || !path) {
        LoopAttractionEnd_NextRideMove(visitor, line);
        return;
    }
    const platform::Ref<VisitorUnit> rider = &visitor;
    const platform::Ref<Attraction_Type2> self = this;
    RidePath::Walk walk;
    walk.type = platform::PathType::CatmullRom;
    walk.owner = &visitor;
    walk.started = [rider] {
        if (rider) {
            rider->SetAnim(AnimState::isWalking);
        }
    };
    walk.stopped = [rider] { return !rider || rider->isTrfMoveStop; };
    walk.done = [self, rider, line] {
        // Both can be gone when the walk ends, so both are tested. The unfitted `line` is passed
        // on and LineOf fits it again, for the level the building has by then.
        if (self && rider) {
            self->LoopAttractionEnd_NextRideMove(*rider, line);
        }
    };
    RidePath::Move(visitor.transform(), *path, WalkTime, std::move(walk));
}

void Attraction_Type2::LoopAttractionEnd_NextRideMove(VisitorUnit& visitor, int line) {
    const Line* path = LineOf(AttractLines, line);
    if (AttractTime <= 0.0f || !path) {
        // A visitor without a ride leg is handed back at once; otherwise nothing in this chain
        // would release it.
        if (building) {
            building->PlayingDone(visitor);
        }
        return;
    }
    const platform::Ref<VisitorUnit> rider = &visitor;
    const platform::Ref<Building> at = building;
    RidePath::Walk walk;
    walk.type = platform::PathType::CatmullRom;
    walk.owner = &visitor;
    walk.started = [rider] {
        if (rider) {
            rider->SetAnim(AnimState::isSliding);
        }
    };
    walk.stopped = [rider] { return !rider || rider->isTrfMoveStop; };
    // Holds the building and not the ride, so the visitor can be handed back even when this
    // component is gone.
    walk.done = [at, rider] {
        if (at && rider) {
            at->PlayingDone(*rider);
        }
    };
    RidePath::Move(visitor.transform(), *path, AttractTime, std::move(walk));
}

void Attraction_Type2::LoopAttractionEnd(Player& player) {
    PlayerWalkMove(player, TakeLine());
}

void Attraction_Type2::PlayerWalkMove(Player& player, int line) {
    const Line* path = LineOf(WalkLines, line);
    if (WalkTime <= 0.0f || !path) {
        PlayerRideMove(player, line);
        return;
    }
    const platform::Ref<Player> avatar = &player;
    const platform::Ref<Attraction_Type2> self = this;
    RidePath::Walk walk;
    walk.type = platform::PathType::CatmullRom;
    walk.owner = this;
    walk.started = [avatar] {
        if (avatar) {
            avatar->SetAnim(PlayerAnim::isWalking);
        }
    };
    walk.done = [self, avatar, line] {
        if (self && avatar) {
            self->PlayerRideMove(*avatar, line);
        }
    };
    RidePath::Move(player.transform(), *path, WalkTime, std::move(walk));
}

void Attraction_Type2::PlayerRideMove(Player& player, int line) {
    const Line* path = LineOf(AttractLines, line);
    if (AttractTime <= 0.0f || !path) {
        // Same call as at the end of a full ride, so the avatar's ride is closed on both ways out.
        player.PlayerRideAttraction(false);
        return;
    }
    const platform::Ref<Player> avatar = &player;
    RidePath::Walk walk;
    walk.type = platform::PathType::CatmullRom;
    walk.owner = this;
    walk.started = [avatar] {
        if (avatar) {
            avatar->SetAnim(PlayerAnim::isAttractRiding);
        }
    };
    walk.done = [avatar] {
        if (avatar) {
            avatar->PlayerRideAttraction(false);
        }
    };
    RidePath::Move(player.transform(), *path, AttractTime, std::move(walk));
}

void Attraction_Type2::BringVisitor(bool preview) {
    if (attractionType2Animcontrol) {
        attractionType2Animcontrol->BringVisitor(preview);
    }
}

void Attraction_Type2::ReturnVisitor(bool preview) {
    if (attractionType2Animcontrol) {
        attractionType2Animcontrol->ReturnVisitor(preview);
    }
}

platform::Animator* Attraction_Type2::SearchAnim(int level, int index) {
    // Callers have to accept null, as the animation component may be absent.
    return attractionType2Animcontrol ? attractionType2Animcontrol->SearchAnim(level, index) : nullptr;
}

// AttractTime is one number for all levels here; the built lines are left out because Awake makes
// them anew.
void Attraction_Type2::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("StartTime", StartTime);
    visitor.Field("WalkTime", WalkTime);
    visitor.Field("AttractTime", AttractTime);
    visitor.Field("StartCol", StartCol);
    visitor.Field("EndCol", EndCol);
    visitor.Field("startWalkLine", startWalkLine);
    RidePath::SerializeLines(visitor, WalkWaypoints, AttractWaypoints);
}

}  // namespace TALMERIX
