#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/tween/PathType.h"
#include "platform/tween/Sequence.h"

class VisitorUnit;

namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace platform {
class FieldVisitor;
}

namespace TALMERIX::Attraction {

// How rides carry their riders: waypoint lines taken from the scene, the line of a level, and walks along
// a line by a path tween that turns the rider towards the next point as it goes.
class RidePath {
public:
    using Line = std::vector<platform::Vector3>;
    using Waypoints = std::vector<platform::Ref<platform::Transform>>;

    // A rider's walk along one line.
    struct Walk {
        platform::PathType type = platform::PathType::Linear;
        // Seconds before the path begins.
        float delay = 0.0f;
        // Turns only about the vertical axis; else leans with the slopes.
        bool flat = true;
        // The walk dies with this owner's deactivation (the rider, as a rule).
        platform::Object* owner = nullptr;
        // Asked at each update: true ends the walk at once with its completion.
        std::function<bool()> cutShort;
        // Asked at each update after `cutShort`: true kills the walk without its completion.
        std::function<bool()> stopped;
        // Point k of the line was reached (0 for the first point given).
        std::function<void(int)> reached;
        // The path began (after the delay).
        std::function<void()> started;
        std::function<void()> done;
    };

    // The scene's names of the walk and ride waypoint lists, by level and line.
    static constexpr std::array<std::array<const char*, 3>, 3> kWalkLineFields = {{
        {"Level_1_WalkLine", "Level_1_WalkLine2", "Level_1_WalkLine3"},
        {"Level_2_WalkLine1", "Level_2_WalkLine2", "Level_2_WalkLine3"},
        {"Level_3_WalkLine1", "Level_3_WalkLine2", "Level_3_WalkLine3"},
    }};
    static constexpr std::array<std::array<const char*, 3>, 3> kAttractLineFields = {{
        {"Level_1_Attract", "Level_1_Attract2", "Level_1_Attract3"},
        {"Level_2_Attract1", "Level_2_Attract2", "Level_2_Attract3"},
        {"Level_3_Attract1", "Level_3_Attract2", "Level_3_Attract3"},
    }};
    // Seconds a rider takes to turn towards its next point.
    static constexpr float kTurnSeconds = 0.1f;

    // The walk and ride waypoint lists of a ride by their scene names.
    static void SerializeLines(platform::FieldVisitor& visitor, std::array<std::array<Waypoints, 3>, 3>& walk,
                               std::array<std::array<Waypoints, 3>, 3>& attract);
    // Per level, the lines of its three waypoint lists.
    static std::array<std::vector<Line>, 3> LevelLines(const std::array<std::array<Waypoints, 3>, 3>& lists);
    // The world positions of `waypoints`, in order; missing ones are skipped.
    static Line Points(const Waypoints& waypoints);
    // The lines of the given waypoint lists, in order; a list without waypoints gives no line.
    static std::vector<Line> Lines(std::initializer_list<const Waypoints*> lists);
    // The saved level and model variant of `building`'s facility; -1 without a record.
    static int LevelOf(const TALMERIX::Component::GameObjects::Buildings::Building* building);
    static int VariantOf(const TALMERIX::Component::GameObjects::Buildings::Building* building);
    // Which of three per-level lists a facility level uses: 2 and 1 their own, any other the first.
    static int LevelSlot(int level);
    // `line` when the lines hold it, else 0 (a level with fewer lines after an upgrade).
    static int UsableLine(int line, std::size_t lines);
    // Moves `rider` through `line` over `seconds` at constant speed.
    static platform::Sequence Move(platform::Transform& rider, const Line& line, float seconds, Walk walk);
    // Turns `rider` towards `point` over the turn time.
    static void Face(platform::Transform& rider, platform::Vector3 point, bool flat, platform::Object* owner);
    // Makes `rider` a child of `seat` sitting on it (local position zero, rotation identity, scale one).
    static void Seat(platform::Transform& rider, platform::Transform& seat);
    // A visitor's ride is over: it is its spawner's child again, standing at `pos`, its agent on and
    // warped there.
    static void BackOnFoot(VisitorUnit& visitor, platform::Vector3 pos);
    // Takes `rider` off its parent into `parent` keeping its place; scale one and only its turn about the
    // vertical axis kept.
    static void Alight(platform::Transform& rider, platform::Transform* parent);
};

}  // namespace TALMERIX::Attraction
