#pragma once

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/maths/Vector3.h"
#include "tests/support/StageSceneFile.h"

// Where the avatar and the visitors of a stage scene file must be able to walk, read from the scene as the
// game places its pads, lines, seats and ride exits.
namespace testing_support {

// The namespace of the pay pads and the building component, as the scene files name their types.
inline constexpr const char* kPads = "TALMERIX.Component.GameObjects.WUI.";
inline constexpr const char* kBuilding = "TALMERIX.Component.GameObjects.Buildings.Building";

// A named point of the scene.
struct Goal {
    std::string what;
    platform::Vector3 position;
};

// Where the avatar must stand to play: pay, serve, repair and ride pads, money piles, trash boxes and the
// goods storage hubs, shown or not yet; the inert "End" marker lies out of reach on purpose.
inline std::vector<Goal> AvatarGoals(const StageSceneFile& stage) {
    static const std::vector<std::string> kKinds = {
        std::string(kPads) + "UnlockMoneyTrigger",
        std::string(kPads) + "UpgradeMoneyTrigger",
        std::string(kPads) + "StaffTrigger",
        std::string(kPads) + "WorkerTrigger",
        "TALMERIX.AreaUnlockTrigger",
        "ServeTrigger",
        "TALMERIX.Maintenance.MaintenanceTrigger",
        "TALMERIX.PlayerRideAttractionTrigger",
        "TALMERIX.Component.GameObjects.Buildings.BuildingMoneySpawner",
        "TALMERIX.TrashBox",
        "TALMERIX.Component.GoodsStorageTrigger"};
    std::vector<Goal> goals;
    for (const std::string& kind : kKinds) {
        for (const Placed* placed : stage.Carrying(kind)) {
            if (placed->entry->value("name", "") == "End") {
                continue;
            }
            goals.push_back({placed->entry->value("name", "") + " (" + kind + ") under " +
                                 (placed->above.empty() ? "the scene" : placed->above.front()),
                             placed->position()});
        }
    }
    return goals;
}

// Where riders walk on from once a ride lets them off: the last point of every ride and exit line of the
// walk-through, line and seated batch rides, and the photo zone's exit.
inline std::vector<Goal> RideReturns(const StageSceneFile& stage) {
    static const std::regex kWayOut(R"(Level_\d_Attract\d?|Exit_WalkLine)");
    std::vector<Goal> goals;
    for (const char* kind : {"TALMERIX.Attraction.Attraction_Type1", "TALMERIX.Attraction_Type2",
                             "TALMERIX.Attraction.Attraction_Type3", "TALMERIX.PhotoZone"}) {
        for (const Placed* ride : stage.Carrying(kind)) {
            for (const auto& [field, value] :
                 StageSceneFile::Fields(*StageSceneFile::Component(*ride->entry, kind)).items()) {
                const std::vector<const Placed*> line = std::regex_match(field, kWayOut)
                                                            ? stage.ReferencedAll(value)
                                                            : std::vector<const Placed*>{};
                const Placed* end = field == "completePos" ? stage.Referenced(value)
                                    : line.empty()         ? nullptr
                                                           : line.back();
                if (end) {
                    goals.push_back(
                        {StageSceneFile::FacilityOf(*ride) + " " + field + " end", end->position()});
                }
            }
        }
    }
    return goals;
}

// Where a visitor walks on the mesh: every slot of every line, the ticket office's entrance and every
// building's exit point, the snack tables' chairs, the rest chairs' seats and where riders walk on.
inline std::vector<Goal> VisitorGoals(const StageSceneFile& stage) {
    std::vector<Goal> goals;
    for (const Placed* placed : stage.Carrying(kBuilding)) {
        const nlohmann::json& building =
            StageSceneFile::Fields(*StageSceneFile::Component(*placed->entry, kBuilding));
        const std::string facility = placed->above.empty() ? "" : placed->above.front();
        for (int line = 1; line <= building.value("_colWaitingVisitor", 1); ++line) {
            const auto slots = stage.LineSlots(
                StageSceneFile::Member(building, ("line" + std::to_string(line) + "Point").c_str()));
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                goals.push_back(
                    {facility + " line " + std::to_string(line) + " place " + std::to_string(slot),
                     slots[slot]});
            }
        }
        for (const char* point : {"_enterPos", "_leavePos"}) {
            if (const Placed* found = stage.Referenced(StageSceneFile::Member(building, point))) {
                goals.push_back({facility + " " + point, found->position()});
            }
        }
    }
    for (const Placed& placed : stage.objects()) {
        if (placed.entry->value("name", "").find("chairPoint") != std::string::npos) {
            goals.push_back(
                {placed.above.front() + " " + placed.entry->value("name", ""), placed.position()});
        }
    }
    for (const nlohmann::json* chair : stage.Components("TALMERIX.Chair")) {
        for (const Placed* seat :
             stage.ReferencedAll(StageSceneFile::Member(StageSceneFile::Fields(*chair), "seatPoint"))) {
            goals.push_back({"rest chair " + seat->entry->value("name", ""), seat->position()});
        }
    }
    for (Goal& back : RideReturns(stage)) {
        goals.push_back(std::move(back));
    }
    return goals;
}

}  // namespace testing_support
