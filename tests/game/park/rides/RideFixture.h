#pragma once

#include <string>
#include <vector>

#include "game/park/rides/RidePath.h"
#include "platform/core/loop/Time.h"
#include "tests/support/FacilityFixture.h"

namespace testing_support {

// Facilities with a ride on their building object, and helpers that lay out the ride's waypoints and
// watch its riders.
class RideTest : public FacilityTest {
protected:
    using Waypoints = TALMERIX::Attraction::RidePath::Waypoints;

    // Waypoints under `parent` at the given world positions.
    static Waypoints Points(platform::GameObject& parent, const std::string& name,
                            const std::vector<platform::Vector3>& positions) {
        Waypoints points;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            platform::GameObject* point = Child(parent, name + std::to_string(i));
            point->transform().set_position(positions[i]);
            points.emplace_back(&point->transform());
        }
        return points;
    }

    // A visitor of `key` that may still go on to other facilities after this one.
    VisitorUnit& Guest(const std::string& name, FacilityKeys key) {
        VisitorUnit& visitor = Visitor(name);
        visitor.visit = key;
        visitor.maxRideAttraction = 5;
        return visitor;
    }

    // The facility root of a building object.
    static platform::GameObject* Root(platform::GameObject& building) {
        return &building.transform().parent()->gameObject();
    }
    // Variant `index` of level `level` under a building object: seats belong to the model they are on.
    static platform::GameObject& ModelOf(platform::GameObject& building, int level, int index) {
        return building.transform().GetChild(level)->GetChild(index)->gameObject();
    }

    // Runs frames until `done` holds, at most `seconds` of game time; the game time it took, or -1.
    float SecondsUntil(float seconds, const std::function<bool()>& done) {
        const float start = platform::Time::time();
        const bool held = engine().RunUntil(static_cast<int>(seconds * 61.0f) + 2, [&] {
            return done() || platform::Time::time() - start > seconds;
        });
        return held && done() ? platform::Time::time() - start : -1.0f;
    }

    static bool Near(platform::Vector3 a, platform::Vector3 b, float within = 0.05f) {
        return platform::Vector3::Distance(a, b) <= within;
    }
};

}  // namespace testing_support
