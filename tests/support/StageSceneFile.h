#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/tables/DataBase.h"
#include "game/park/facilities/WaitingLines.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/maths/Matrix4x4.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace testing_support {

// One object of a scene file: its entry, the names of the objects above it (nearest first), where it
// stands in the world and whether it is active with every object above it.
struct Placed {
    const nlohmann::json* entry;
    std::vector<std::string> above;
    platform::Matrix4x4 toWorld;
    bool activeInHierarchy;
    // Its place in the file's depth-first order and the place after its last descendant.
    std::size_t index;
    std::size_t end;

    platform::Vector3 position() const { return toWorld.MultiplyPoint3x4(platform::Vector3::zero()); }
    int layer() const { return entry->value("layer", 0); }
};

// A shipped stage scene read as the file stands, with its trigger and facility tables: what the scene
// checks ask of the content, without loading the scene into an engine.
class StageSceneFile {
public:
    using json = nlohmann::json;

    explicit StageSceneFile(int stage) : name_("Stage" + std::to_string(stage)) {
        scene_ = Parse(platform::Paths::assetsPath() / "Scenes" / (name_ + ".json"));
        Walk(Member(scene_, "objects"), {}, platform::Matrix4x4::identity(), true);
        triggers_.Load(TableText(name_ + "_TriggerInfo"));
        facilities_.Load(TableText(name_ + "_FacilityInfo"));
    }
    // The placed objects point into the parsed file.
    StageSceneFile(const StageSceneFile&) = delete;
    StageSceneFile& operator=(const StageSceneFile&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<Placed>& objects() const { return objects_; }
    const CSVParse::DataBase& triggers() const { return triggers_; }
    const CSVParse::DataBase& facilities() const { return facilities_; }

    // The member `key` of `entry`, or an empty array.
    static const json& Member(const json& entry, const char* key) {
        static const json kNone = json::array();
        const auto found = entry.find(key);
        return found == entry.end() ? kNone : *found;
    }

    // A template or settings file under assets/Resources, parsed; null when it is missing or damaged.
    static json Resource(const std::string& path) {
        return Parse(platform::Paths::assetsPath() / "Resources" / (path + ".json"));
    }

    static std::string Cell(const CSVParse::DataBase& table, int id, std::string_view column) {
        const std::string_view* cell = table.Get(id, column);
        return cell ? std::string(*cell) : std::string();
    }

    static const json* Component(const json& entry, const std::string& type) {
        for (const json& component : Member(entry, "components")) {
            if (component.value("type", "") == type) {
                return &component;
            }
        }
        return nullptr;
    }

    // The fields of a component, or an empty object.
    static const json& Fields(const json& component) {
        static const json kNone = json::object();
        const auto found = component.find("fields");
        return found == component.end() ? kNone : *found;
    }

    // The vector member `key` of `entry`, or `otherwise`.
    static platform::Vector3 Vector(const json& entry, const char* key, platform::Vector3 otherwise) {
        const auto found = entry.find(key);
        if (found == entry.end() || !found->is_array() || found->size() < 3) {
            return otherwise;
        }
        return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
    }

    // The objects named `name` that carry a component of `type`.
    std::vector<const Placed*> Named(const std::string& name, const std::string& type) const {
        std::vector<const Placed*> found;
        for (const Placed& placed : objects_) {
            if (placed.entry->value("name", "") == name && Component(*placed.entry, type)) {
                found.push_back(&placed);
            }
        }
        return found;
    }

    // Every component of `type` in the scene.
    std::vector<const json*> Components(const std::string& type) const {
        std::vector<const json*> found;
        for (const Placed& placed : objects_) {
            if (const json* component = Component(*placed.entry, type)) {
                found.push_back(component);
            }
        }
        return found;
    }

    // The objects that carry a component of `type`.
    std::vector<const Placed*> Carrying(const std::string& type) const {
        std::vector<const Placed*> found;
        for (const Placed& placed : objects_) {
            if (Component(*placed.entry, type)) {
                found.push_back(&placed);
            }
        }
        return found;
    }

    // The objects with a collider of any shape.
    std::vector<const Placed*> Colliding() const {
        std::vector<const Placed*> found;
        for (const Placed& placed : objects_) {
            for (const char* shape :
                 {"platform.BoxCollider", "platform.SphereCollider", "platform.CapsuleCollider"}) {
                if (Component(*placed.entry, shape)) {
                    found.push_back(&placed);
                    break;
                }
            }
        }
        return found;
    }

    // The facility an object belongs to, or empty outside every facility.
    static std::string FacilityOf(const Placed& placed) {
        const auto holder = std::ranges::find(placed.above, std::string("Facilities"));
        return holder == placed.above.begin() || holder == placed.above.end() ? std::string() : *(holder - 1);
    }

    // The facility objects by their key's name.
    std::map<std::string, const Placed*> FacilitiesByKey() const {
        std::map<std::string, const Placed*> found;
        for (const Placed* placed : Carrying("TALMERIX.Component.GameObjects.Buildings.Facility")) {
            found[placed->entry->value("name", "")] = placed;
        }
        return found;
    }

    // The facility table's `column` by facility key, read as a number (0 when empty).
    std::map<std::string, int> FacilityColumn(std::string_view column) const {
        std::map<std::string, int> values;
        for (int id = 0; id < facilities_.Count(); ++id) {
            const std::string cell = Cell(facilities_, id, column);
            values[Cell(facilities_, id, "FacilityKey")] = cell.empty() ? 0 : std::stoi(cell);
        }
        return values;
    }

    // The objects below `placed`, at any depth, in file order.
    std::vector<const Placed*> Below(const Placed& placed) const {
        std::vector<const Placed*> found;
        for (std::size_t i = placed.index + 1; i < placed.end; ++i) {
            found.push_back(&objects_[i]);
        }
        return found;
    }

    // The object a reference field names: the object of that id, or the object of the component of that
    // id; nullptr for an empty or dangling reference.
    const Placed* Referenced(const json& reference) const {
        if (!reference.is_object() || !reference.contains("ref")) {
            return nullptr;
        }
        const auto found = owners_.find(reference["ref"].get<int>());
        return found == owners_.end() ? nullptr : &objects_[found->second];
    }

    // The objects a list of references names, in order, skipping empty entries.
    std::vector<const Placed*> ReferencedAll(const json& references) const {
        std::vector<const Placed*> found;
        for (const json& reference : references) {
            if (const Placed* placed = Referenced(reference)) {
                found.push_back(placed);
            }
        }
        return found;
    }

    // The slots of one line as a building lays them out from its corner points.
    std::vector<platform::Vector3> LineSlots(const json& corners) const {
        std::vector<platform::Vector3> points;
        for (const Placed* corner : ReferencedAll(corners)) {
            points.push_back(corner->position());
        }
        return WaitingLines<int>::Slots(points);
    }

private:
    std::string name_;
    json scene_;
    std::vector<Placed> objects_;
    // Object and component ids to the index of their object in `objects_`.
    std::map<int, std::size_t> owners_;
    CSVParse::DataBase triggers_{"Triggers"};
    CSVParse::DataBase facilities_{"Facilities"};

    static json Parse(const std::filesystem::path& path) {
        return json::parse(platform::Files::ReadAllText(path).value_or("{}"), nullptr, false);
    }

    static std::string TableText(const std::string& table) {
        const auto path = platform::Paths::assetsPath() / "StreamingAssets" / "StageData" / (table + ".csv");
        return platform::Files::ReadAllText(path).value_or("");
    }

    // The rotation of an entry: Euler degrees, or a quaternion of four numbers.
    static platform::Quaternion RotationOf(const json& entry) {
        const auto found = entry.find("rotation");
        if (found != entry.end() && found->is_array() && found->size() == 4) {
            return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
                    (*found)[3].get<float>()};
        }
        return platform::Quaternion::Euler(Vector(entry, "rotation", platform::Vector3::zero()));
    }

    void Walk(const json& entries, const std::vector<std::string>& above, const platform::Matrix4x4& parent,
              bool parentActive) {
        for (const json& entry : entries) {
            const platform::Matrix4x4 toWorld =
                parent * platform::Matrix4x4::TRS(Vector(entry, "position", platform::Vector3::zero()),
                                                  RotationOf(entry),
                                                  Vector(entry, "scale", platform::Vector3::one()));
            const bool active = parentActive && entry.value("active", true);
            const std::size_t index = objects_.size();
            objects_.push_back({&entry, above, toWorld, active, index, index + 1});
            owners_[entry.value("id", 0)] = index;
            for (const json& component : Member(entry, "components")) {
                owners_[component.value("id", 0)] = index;
            }
            std::vector<std::string> below = {entry.value("name", "")};
            below.insert(below.end(), above.begin(), above.end());
            Walk(Member(entry, "children"), below, toWorld, active);
            objects_[index].end = objects_.size();
        }
    }
};

}  // namespace testing_support
