#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

class GameObject;
class World;

// Object trees to and from their file form, the one format of scenes, templates and copies:
//   {"id": 1, "name": "Gate", "active": true, "tag": "Untagged", "layer": 0,
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees) or [x, y, z, w], "scale": [x, y, z],
//    "components": [{"id": 2, "type": "<full type name>", "enabled": true, "fields": {...}}],
//    "children": [ ...entries like this one... ]}
// Ids are unique within one file and only needed where something refers to the entry.
class SceneSerializer {
public:
    // Builds the trees of `entries` detached (no scene, no hooks), then reads every component's fields so
    // that references may point anywhere in the file. `source` names the file in error messages.
    static std::vector<GameObject*> Build(World& world, const nlohmann::json& entries,
                                          const std::string& source);
    // The entry of a tree, with ids of its own; references leaving the tree name templates by path and
    // other objects by instance id.
    static nlohmann::json Write(const GameObject& root);
    // A detached copy of a tree (no scene, no hooks), as building its written entry makes it but without
    // the file form between; references into the tree point at the copies, others stay.
    static GameObject& Copy(World& world, const GameObject& root);
};

}  // namespace platform
