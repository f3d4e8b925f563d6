/*
 * Sends each rider through two legs, a walk line and then a ride line, and hands it back to the
 * building at the end. Entering closes the entrance, starts the timer that reopens it and picks
 * the line; the end of the walk starts the ride, and the end of the ride calls PlayingDone. The
 * building's level chooses the set of lines and is read afresh for each leg. Turns are kept in
 * currentattractionPlay.
 */
#include "game/park/rides/Attraction_Type1.h"

#include <memory>
#include <utility>

#include "game/characters/visitors/VisitorUI.h"
#include "game/data/boot/DataManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/rides/GhostZonePannel.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/LinkBehaviour.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX::Attraction {

namespace {
using AnimState = TALMERIX::Animation::Customer::AnimState;

// On these stages riders walk through the ride with their body on instead of sliding.
bool WalksThrough() {
    const Enums::Stage stage = DB::DataManager::user.SelectedStage;
    return stage == Enums::Stage::Stage2 || stage == Enums::Stage::Stage6;
}

// Each component is optional. AttractionStart switches this on and its finish step off; while on,
// a kinematic body follows the path without forces or gravity acting on it.
void WalkBody(VisitorUnit& visitor, bool on) {
    if (auto* box = visitor.gameObject().GetComponent<platform::BoxCollider>()) {
        box->set_enabled(on);
    }
    if (auto* body = visitor.gameObject().GetComponent<platform::Rigidbody>()) {
        body->set_isKinematic(on);
    }
}
}  // namespace

void Attraction_Type1::Awake() {
    WalkLines = RidePath::LevelLines(WalkWaypoints);
    AttractLines = RidePath::LevelLines(AttractWaypoints);
    building = gameObject().GetComponent<Building>();
}

void Attraction_Type1::OnEnable() {
    // Disabling cancels a running wait, which then may never get to reopen the entrance, so a ride
    // that is shown again has to open it here.
    entranceOn = true;
    cts = platform::CancellationTokenSource();
}

void Attraction_Type1::OnDisable() {
    cts.Cancel();
}

int Attraction_Type1::BuildingLevel() const {
    // The result indexes arrays of three without a further test, so it has to stay within 0 to 2.
    return RidePath::LevelSlot(RidePath::LevelOf(building.Get()));
}

void Attraction_Type1::AttractionType1_ServiceStart(VisitorUnit& visitor) {
    // Closed before the wait starts: if the wait ended at once, closing afterwards would undo the
    // reopening.
    entranceOn = false;
    StartTask([this, token = cts.Token()] { return EntranceCheck(token); }).Forget();
    const auto& lines = WalkLines[static_cast<std::size_t>(BuildingLevel())];
    AttractionPlaying(visitor, static_cast<int>(currentattractionPlay));
    // With two walk lines the turns go 0, 1, 0; with none, 1 >= 0 keeps the turn at 0.
    const int next = static_cast<int>(currentattractionPlay) + 1;
    currentattractionPlay = next >= static_cast<int>(lines.size()) ? AttractionPlay::AttractPlay1
                                                                   : static_cast<AttractionPlay>(next);
}

platform::Task<void> Attraction_Type1::EntranceCheck(platform::CancellationToken token) {
    co_await platform::Tasks::Delay(static_cast<float>(waitTime), platform::DelayType::DeltaTime, token);
    entranceOn = true;
}

void Attraction_Type1::AttractionPlaying(VisitorUnit& visitor, int line) {
    const auto& lines = WalkLines[static_cast<std::size_t>(BuildingLevel())];
    visitor.SetAnim(AnimState::isWalking);
    if (building) {
        building->LeaveVisitor(visitor);
    }
    if (lines.empty()) {
        AttractionStart(visitor, line);
        return;
    }
    // The turn may date from a level with more lines, so it is fitted to this level's count first.
    // The ride leg gets the fitted index too.
    const int use = RidePath::UsableLine(line, lines.size());
    const platform::Ref<VisitorUnit> rider = &visitor;
    const platform::Ref<Attraction_Type1> self = this;
    RidePath::Walk walk;
    walk.type = platform::PathType::Linear;
    walk.flat = true;
    walk.owner = &visitor;
    walk.stopped = [rider] { return !rider || rider->isTrfMoveStop; };
    walk.done = [self, rider, use] {
        if (self && rider) {
            self->AttractionStart(*rider, use);
        }
    };
    RidePath::Move(visitor.transform(), lines[static_cast<std::size_t>(use)], WalkTime, std::move(walk));
}

void Attraction_Type1::AttractionStart(VisitorUnit& visitor, int line) {
    const int level = BuildingLevel();
    const auto& lines = AttractLines[static_cast<std::size_t>(level)];
    const bool walks = WalksThrough();
    if (walks) {
        WalkBody(visitor, true);
    }
    visitor.SetAnim(walks ? AnimState::isWalking : AnimState::isSliding);
    const platform::Ref<VisitorUnit> rider = &visitor;
    const platform::Ref<Building> at = building;
    // Holds the building itself, so the rider is handed back even if the ride component is gone.
    // The captured `walks` undoes what was done at the start, even if the selected stage has
    // changed.
    auto finish = [rider, at, walks] {
        if (!rider) {
            return;
        }
        if (walks) {
            WalkBody(*rider, false);
        }
        if (at) {
            at->PlayingDone(*rider);
        }
    };
    if (lines.empty()) {
        finish();
        return;
    }
    const std::size_t level_ = static_cast<std::size_t>(level);
    // A level without an entry gets 0 seconds: two times listed serve levels 0 and 1 only.
    const float seconds = level_ < AttractTime.size() ? AttractTime[level_] : 0.0f;
    // The scare callback needs the sequence, but Move returns it only after taking the callback;
    // the shared handle is filled then.
    auto handle = std::make_shared<platform::Sequence>();
    const platform::Ref<Attraction_Type1> self = this;
    RidePath::Walk walk;
    walk.type = platform::PathType::CatmullRom;
    walk.flat = false;
    walk.owner = &visitor;
    walk.stopped = [rider] {
        if (!rider || !rider->isTrfMoveStop) {
            return false;
        }
        if (rider->_visitorUI) {
            rider->_visitorUI->ExcitedEmotion();
        }
        return true;
    };
    walk.reached = [self, rider, handle](int point) {
        if (self && rider) {
            self->Scare(*rider, *handle, point);
        }
    };
    walk.done = finish;
    *handle = RidePath::Move(visitor.transform(),
                             lines[static_cast<std::size_t>(RidePath::UsableLine(line, lines.size()))],
                             seconds, std::move(walk));
}

void Attraction_Type1::Scare(VisitorUnit& visitor, platform::Sequence sequence, int point) {
    if (eventPoint.empty()) {
        return;
    }
    const Waypoints& first = AttractWaypoints[0][0];
    // Points count along the rider's own line, which may be longer than this one: with 5 points
    // here, point 6 scares nobody.
    if (point < 0 || static_cast<std::size_t>(point) >= first.size()) {
        return;
    }
    const platform::Ref<platform::Transform> at = first[static_cast<std::size_t>(point)];
    for (const auto& event : eventPoint) {
        if (!event || event != at) {
            continue;
        }
        platform::Ref<GhostZonePannel> pannel = event->gameObject().GetComponent<GhostZonePannel>();
        if (pannel) {
            pannel->Play();
        }
        sequence.Pause();
        if (visitor._visitorUI) {
            visitor._visitorUI->SurpriseEmotion();
        }
        visitor.SetAnim(AnimState::isScare);
        const platform::Ref<VisitorUnit> rider = &visitor;
        // Linked to the rider, so one that is disabled within the 2.5 seconds gets no late change
        // of animation.
        platform::Tweens::DelayedCall(kScareSeconds, [pannel, rider, sequence] {
            if (pannel) {
                pannel->BackPlay();
            }
            if (rider) {
                rider->SetAnim(AnimState::isWalking);
            }
            sequence.Play();
        }).SetLink(&visitor, platform::LinkBehaviour::KillOnDisable);
    }
}

// WalkLines and AttractLines are not visited, since Awake builds them from the waypoints.
void Attraction_Type1::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("WalkTime", WalkTime);
    visitor.Field("AttractTime", AttractTime);
    RidePath::SerializeLines(visitor, WalkWaypoints, AttractWaypoints);
    visitor.Field("currentattractionPlay", currentattractionPlay);
    visitor.Field("waitTime", waitTime);
    visitor.Field("eventPoint", eventPoint);
}

}  // namespace TALMERIX::Attraction
