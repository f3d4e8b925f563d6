/*
 * Shared helpers that move riders along waypoints. Points and Lines turn scene waypoints into
 * positions, LevelOf, VariantOf, LevelSlot and UsableLine turn building data into valid indexes,
 * and Move builds the walk with its callbacks. Seat fixes a rider to a seat, while BackOnFoot and
 * Alight take it off again.
 */
#include "game/park/rides/RidePath.h"

#include <memory>

#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/Building.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

#include "platform/tween/AxisConstraint.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LinkBehaviour.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX::Attraction {

// Missing waypoints are skipped, so indexes can shift: with the second of three missing, the third
// becomes point 1.
RidePath::Line RidePath::Points(const Waypoints& waypoints) {
    Line line;
    for (const auto& point : waypoints) {
        if (point) {
            line.push_back(point->position());
        }
    }
    return line;
}

std::vector<RidePath::Line> RidePath::Lines(std::initializer_list<const Waypoints*> lists) {
    std::vector<Line> lines;
    for (const Waypoints* list : lists) {
        Line line = Points(*list);
        // Empty lines are dropped, so a line's index here may differ from its index in the input.
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

void RidePath::SerializeLines(platform::FieldVisitor& visitor, std::array<std::array<Waypoints, 3>, 3>& walk,
                              std::array<std::array<Waypoints, 3>, 3>& attract) {
    for (std::size_t level = 0; level < 3; ++level) {
        for (std::size_t line = 0; line < 3; ++line) {
            visitor.Field(kWalkLineFields[level][line], walk[level][line]);
            visitor.Field(kAttractLineFields[level][line], attract[level][line]);
        }
    }
}

// The result keeps a slot for each of the three levels, even when a level has no usable line.
std::array<std::vector<RidePath::Line>, 3> RidePath::LevelLines(
    const std::array<std::array<Waypoints, 3>, 3>& lists) {
    std::array<std::vector<Line>, 3> lines;
    for (std::size_t level = 0; level < 3; ++level) {
        lines[level] = Lines({&lists[level][0], &lists[level][1], &lists[level][2]});
    }
    return lines;
}

// Gives -1 without a building or record, which LevelSlot maps to slot 0.
int RidePath::LevelOf(const TALMERIX::Component::GameObjects::Buildings::Building* building) {
    const DB::BuildingData* record = building ? building->_buildingData() : nullptr;
    return record ? record->Level : -1;
}

int RidePath::VariantOf(const TALMERIX::Component::GameObjects::Buildings::Building* building) {
    const DB::BuildingData* record = building ? building->_buildingData() : nullptr;
    return record ? record->ModelingIndex : -1;
}

int RidePath::LevelSlot(int level) {
    return level == 1 || level == 2 ? level : 0;
}

int RidePath::UsableLine(int line, std::size_t lines) {
    return line >= 0 && static_cast<std::size_t>(line) < lines ? line : 0;
}

// A flat turn is about the vertical axis only, which keeps the rider upright when the point is
// higher or lower. Without an owner the turn is not tied to any object's life.
void RidePath::Face(platform::Transform& rider, platform::Vector3 point, bool flat, platform::Object* owner) {
    platform::Tween turn = platform::Tweens::DOLookAt(
        rider, point, kTurnSeconds, flat ? platform::AxisConstraint::Y : platform::AxisConstraint::None);
    if (owner) {
        turn.SetLink(owner, platform::LinkBehaviour::KillOnDisable);
    }
}

platform::Sequence RidePath::Move(platform::Transform& rider, const Line& line, float seconds, Walk walk) {
    platform::Sequence sequence = platform::Tweens::Sequence();
    platform::Tween path = platform::Tweens::DOPath(rider, line, seconds, walk.type, 10);
    path.SetEase(platform::Ease::Linear);
    const platform::Ref<platform::Transform> mover = &rider;
    const platform::Ref<platform::Object> owner = walk.owner;
    // The path reports its start as 0 and the k-th point given as k + 1.
    path.OnWaypointChange([mover, owner, line, flat = walk.flat, reached = walk.reached](int index) {
        if (!mover) {
            return;
        }
        // On each report the rider turns to the point it heads for next. With three points, report
        // 0 turns it to line[0] and report 1 to line[1]; report 3 is the end and turns it nowhere.
        if (index >= 0 && static_cast<std::size_t>(index) < line.size()) {
            Face(*mover, line[static_cast<std::size_t>(index)], flat, owner.Get());
        }
        // The start is not passed on, and the caller gets the point's own index, counted from 0.
        if (index > 0 && reached) {
            reached(index - 1);
        }
    });
    // Set on the path and not on the sequence, so it fires after the delay, when the rider really
    // starts to move.
    if (walk.started) {
        path.OnStart(walk.started);
    }
    if (walk.delay > 0.0f) {
        sequence.AppendInterval(walk.delay);
    }
    sequence.Append(path);
    if (walk.stopped || walk.cutShort) {
        // The handle is filled in once the sequence exists; the update only runs after that. Cutting the
        // walk short completes it, which runs this update once more: the walk ends only once.
        auto self = std::make_shared<platform::Sequence>();
        auto ended = std::make_shared<bool>(false);
        sequence.OnUpdate([self, ended, cutShort = walk.cutShort, stopped = walk.stopped] {
            if (*ended) {
                return;
            }
            // Tested before stopped, so if both hold the walk completes.
            if (cutShort && cutShort()) {
                *ended = true;
                // Completes the sequence, so the rider jumps to the end and done runs.
                self->Kill(true);
            } else if (stopped && stopped()) {
                *ended = true;
                // Ends the walk where the rider is, without running done.
                self->Kill();
            }
        });
        *self = sequence;
    }
    if (walk.done) {
        sequence.OnComplete(walk.done);
    }
    if (walk.owner) {
        sequence.SetLink(walk.owner, platform::LinkBehaviour::KillOnDisable);
    }
    return sequence;
}

// The seat becomes the parent and the local values are reset, so the rider takes the seat's place
// and turn and moves along with it.
void RidePath::Seat(platform::Transform& rider, platform::Transform& seat) {
    rider.SetParent(&seat, false);
    rider.set_localPosition(platform::Vector3::zero());
    rider.set_localRotation(platform::Quaternion::identity());
    rider.set_localScale(platform::Vector3::one());
}

// Without a spawner the visitor goes to the scene root. The agent is enabled before Warp, which
// needs an active agent, and Warp sets it at the given place so that it does not pull the visitor
// back to an old one.
void RidePath::BackOnFoot(VisitorUnit& visitor, platform::Vector3 pos) {
    platform::Transform* home = visitor._visitorSpawner ? &visitor._visitorSpawner->transform() : nullptr;
    visitor.transform().SetParent(home, true);
    visitor.transform().set_position(pos);
    visitor.transform().set_localScale(platform::Vector3::one());
    if (visitor.navMeshAgent) {
        visitor.navMeshAgent->set_enabled(true);
        visitor.navMeshAgent->Warp(pos);
    }
}

void RidePath::Alight(platform::Transform& rider, platform::Transform* parent) {
    rider.SetParent(parent, true);
    rider.set_localScale(platform::Vector3::one());
    // Read after the change of parent. Only the heading is kept: local angles of 10, 90 and 5
    // become 0, 90 and 0, so a rider leaving a tilted seat stands upright relative to its new
    // parent.
    const platform::Vector3 euler = rider.localEulerAngles();
    rider.set_localEulerAngles({0.0f, euler.y, 0.0f});
}

}  // namespace TALMERIX::Attraction
