#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/pools/ResourcesPath.h"
#include "game/data/vocabulary/Enums.h"
#include "game/data/vocabulary/Singleton.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/widgets/Sprite.h"

namespace TALMERIX {

// The game's sprite set: the current stage's sprites and the global ones, by sprite name. It is filled
// before a stage scene loads and read by that scene's objects, so it survives scene loads.
class ResourcesPoolingManager : public Singleton<ResourcesPoolingManager> {
private:
    std::map<ResourcesPath, std::string> resourcesPathDic;
    std::map<std::string, std::shared_ptr<const platform::Sprite>, std::less<>> StageImage;

public:
    // Registers the set, names the folders and keeps its object through scene loads from now on.
    void Awake() override;
    // Replaces the set with the stage's sprites and the global ones.
    platform::Task<void> SpriteLoad(Enums::Stage stage);
    // The sprite of that name in the current set, or nullptr.
    std::shared_ptr<const platform::Sprite> GetSprite(std::string_view name) const;

private:
    // Adds every sprite of the folder; a name already in the set is a content error and keeps the first.
    void AddFolder(ResourcesPath folder);
};

}  // namespace TALMERIX
