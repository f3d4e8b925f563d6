/*
 * Boards riders as seats enter the volume. Without a multiVisitor, OnTriggerEnter calls
 * EnterVisitor, which sends the avatar or the waiting _visitor along StartWalkLine;
 * LoopAttractionSitting then poses the rider and seats it. Start has to run first, since it fixes
 * the boarding mode and the stage that picks the pose. A walk outlasts the call that began it, so
 * its callbacks hold references and test them before use.
 */
#include "game/park/rides/OnTriggerStartBox.h"

#include <utility>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/rides/Attraction_Type2.h"
#include "game/park/rides/Attraction_Type2_MultiVisitor.h"
#include "game/park/rides/Attraction_Type2_animcontroll.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

namespace {
using AnimState = TALMERIX::Animation::Customer::AnimState;
using PlayerAnim = TALMERIX::Component::Players::AnimState;
using Player = TALMERIX::Component::Players::Player;
using Attraction::RidePath;

// Below this tutorial step riders walk to their seats faster.
constexpr int kTutorialFullSpeed = 5;
// A factor on the walking time: a StartTime of 2 s becomes 1.4 s.
constexpr float kTutorialWalk = 0.7f;
}  // namespace

void OnTriggerStartBox::Start() {
    // Taken once, so a multiVisitor assigned after Start does not change how seats are filled.
    isMultivisitorOn = static_cast<bool>(multiVisitor);
    stage = DB::DataManager::user.SelectedStage;
}

void OnTriggerStartBox::OnTriggerEnter(platform::Collider& other) {
    // True while a seat is in the volume; OnTriggerExit clears it together with currentSeatPoint.
    isFirstVisitorComplete = true;
    currentSeatPoint = &other.transform();
    if (!isMultivisitorOn) {
        EnterVisitor(other.transform());
    }
}

void OnTriggerStartBox::OnTriggerExit(platform::Collider& /*other*/) {
    isFirstVisitorComplete = false;
    currentSeatPoint = {};
    if (isMultivisitorOn && multiVisitor) {
        multiVisitor->ResetCounter();
    }
}

void OnTriggerStartBox::EnterVisitor(platform::Transform& seatPoint) {
    if (!attraction || !building) {
        return;
    }
    float seconds = attraction->StartTime;
    if (ProductionManager::Instance().tutorialOrder < kTutorialFullSpeed) {
        seconds *= kTutorialWalk;
    }
    // With both flags set the seat is kept for the avatar, and _visitor is not considered for it.
    if (building->isPlayerRiding && building->isPlayerTriggerOn) {
        if (Player* avatar = Player::Existing()) {
            avatar->PlayerRideAttraction(true);
            AvatarToSeat(seatPoint, seconds);
        }
        return;
    }
    // No walk starts during an upgrade; one already under way is handled by cutShort in
    // WalkToSeat.
    if (!_visitor || building->isUpgrade) {
        return;
    }
    WalkToSeat(*_visitor, seatPoint, seconds);
}

void OnTriggerStartBox::WalkToSeat(VisitorUnit& visitor, platform::Transform& seat, float seconds) {
    // A later seat takes over from one the visitor was still walking to.
    boarding_.Kill();
    // Without a walking time or a line there is nothing to walk, so the visitor is seated within
    // this call.
    if (seconds <= 0.0f || attraction->StartWalkLine.empty()) {
        LoopAttractionSitting(seat, &visitor);
        return;
    }
    const platform::Ref<OnTriggerStartBox> self = this;
    const platform::Ref<VisitorUnit> rider = &visitor;
    const platform::Ref<platform::Transform> target = &seat;
    RidePath::Walk walk;
    walk.owner = &visitor;
    walk.started = [rider] {
        if (rider) {
            rider->SetAnim(AnimState::isWalking);
        }
    };
    // An upgrade makes this true. Before that it stores the target's index among the current
    // seats, so that LoopAttractionSitting can find the matching seat on the next level's model: a
    // target at index 3 sets sitIndex to 3. If the target is not among them, sitIndex keeps its
    // earlier value.
    walk.cutShort = [self, target] {
        if (!self || !self->building || !self->building->isUpgrade) {
            return false;
        }
        Attraction_Type2_animcontroll* lift = self->attraction->attractionType2Animcontrol.Get();
        RidePath::Waypoints* seats = lift ? lift->CurrentSeat() : nullptr;
        for (std::size_t i = 0; seats && i < seats->size(); ++i) {
            if ((*seats)[i] == target) {
                self->sitIndex = static_cast<int>(i);
            }
        }
        return true;
    };
    // A visitor that no longer exists counts as stopped, just like one with isTrfMoveStop set.
    walk.stopped = [rider] { return !rider || rider->isTrfMoveStop; };
    walk.done = [self, rider, target] {
        if (self && rider && target) {
            self->LoopAttractionSitting(*target, rider.Get());
        }
    };
    boarding_ = RidePath::Move(visitor.transform(), attraction->StartWalkLine, seconds, std::move(walk));
}

void OnTriggerStartBox::AvatarToSeat(platform::Transform& seat, float seconds) {
    Player* avatar = Player::Existing();
    if (seconds <= 0.0f || attraction->StartWalkLine.empty()) {
        // A null visitor tells LoopAttractionSitting to seat the avatar.
        LoopAttractionSitting(seat, nullptr);
        return;
    }
    const platform::Ref<OnTriggerStartBox> self = this;
    const platform::Ref<Player> player = avatar;
    const platform::Ref<platform::Transform> target = &seat;
    RidePath::Walk walk;
    walk.owner = this;
    walk.started = [player] {
        if (player) {
            player->SetAnim(PlayerAnim::isWalking);
        }
    };
    walk.done = [self, target] {
        if (self && target) {
            self->LoopAttractionSitting(*target, nullptr);
        }
    };
    // This walk is not kept in boarding_, so the Kill in WalkToSeat does not end it.
    RidePath::Move(avatar->transform(), attraction->StartWalkLine, seconds, std::move(walk));
}

void OnTriggerStartBox::LoopAttractionSitting(platform::Transform& seat, VisitorUnit* visitor) {
    platform::Transform* place = &seat;
    platform::Transform* rider = nullptr;
    if (!visitor) {
        Player* avatar = Player::Existing();
        if (!avatar) {
            return;
        }
        avatar->SetAnim(PlayerAnim::isAttractSitting);
        rider = &avatar->transform();
    } else {
        visitor->SetAnim(stage == Enums::Stage::Stage2 ? AnimState::isSitRideHandsUp : AnimState::isSliding);
        rider = &visitor->transform();
        // Only visitors are moved over to the upgraded model here; the avatar stays with the seat
        // passed in.
        if (building && building->isUpgrade) {
            StartCoroutine(attraction->WaitForGuestDuringUpgrade(visitor));
            Attraction_Type2_animcontroll* lift = attraction->attractionType2Animcontrol.Get();
            const DB::BuildingData* record = building->_buildingData();
            // Looks one level up: with a record at level 1 it takes seat sitIndex of level 2. If
            // the lift, the record or that seat is missing, the rider keeps the seat passed in.
            RidePath::Waypoints* seats =
                lift && record ? lift->SearchSeat(record->Level + 1, record->ModelingIndex) : nullptr;
            // A negative sitIndex becomes a huge size_t and so fails this bound as well.
            if (seats && static_cast<std::size_t>(sitIndex) < seats->size() &&
                (*seats)[static_cast<std::size_t>(sitIndex)]) {
                place = (*seats)[static_cast<std::size_t>(sitIndex)].Get();
            }
        }
    }
    RidePath::Seat(*rider, *place);
    // The avatar's boarding leaves a waiting visitor waiting for the next seat.
    if (visitor && _visitor.Get() == visitor) {
        // The comparison above keeps a visitor who has since taken the waiting place from being
        // dropped by the one now sitting down.
        attraction->LeaveVisitor(*visitor);
        _visitor = {};
    }
}

}  // namespace TALMERIX
