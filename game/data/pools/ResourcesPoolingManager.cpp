/*
 * Keeps one map from sprite name to sprite, refilled by SpriteLoad and read through GetSprite.
 * Awake has to run first, because it fills the folder table and AddFolder silently skips a folder
 * that is not in it. The order of filling matters: the stage's folder goes in before the global
 * one.
 */
#include "game/data/pools/ResourcesPoolingManager.h"

#include "platform/core/log/Log.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/ui/widgets/SpriteLibrary.h"

namespace TALMERIX {

void ResourcesPoolingManager::Awake() {
    Singleton::Awake();
    resourcesPathDic = {
        {ResourcesPath::GlobalSprites, "Pools/Sprites/Global/"},
        {ResourcesPath::Stage1Sprites, "Pools/Sprites/Stage1/"},
        {ResourcesPath::Stage2Sprites, "Pools/Sprites/Stage2/"},
        {ResourcesPath::Stage3Sprites, "Pools/Sprites/Stage3/"},
        {ResourcesPath::Stage4Sprites, "Pools/Sprites/Stage4/"},
        {ResourcesPath::Stage5Sprites, "Pools/Sprites/Stage5/"},
        {ResourcesPath::Stage6Sprites, "Pools/Sprites/Stage6/"},
        {ResourcesPath::Stage7Sprites, "Pools/Sprites/Stage7/"},
    };
    // The set is filled while the old scene is loaded and read by the next one: it must not wait for a
    // first start to survive that load.
    DontDestroyOnLoad(&gameObject());
}

platform::Task<void> ResourcesPoolingManager::SpriteLoad(Enums::Stage stage) {
    StageImage.clear();
    // A stage of value 2 gives folder 3, Stage3Sprites, since 0 is the global folder.
    AddFolder(static_cast<ResourcesPath>(static_cast<int>(stage) + 1));
    // Tested before the global sprites go in, as they would hide an empty stage folder. On this
    // path the set stays empty.
    if (StageImage.empty()) {
        platform::Log::Error("선택한 스테이지에 이미지가 없습니다.");
        co_return;
    }
    AddFolder(ResourcesPath::GlobalSprites);
    co_await platform::Tasks::NextFrame();
}

std::shared_ptr<const platform::Sprite> ResourcesPoolingManager::GetSprite(std::string_view name) const {
    const auto found = StageImage.find(name);
    // The caller shares ownership, so a sprite it holds outlives the next clearing of the map.
    return found == StageImage.end() ? nullptr : found->second;
}

void ResourcesPoolingManager::AddFolder(ResourcesPath folder) {
    const auto path = resourcesPathDic.find(folder);
    if (path == resourcesPathDic.end()) {
        return;
    }
    // The sprite library names folders without the closing slash.
    const std::string name = path->second.substr(0, path->second.size() - 1);
    for (const auto& sprite : platform::SpriteLibrary::LoadAll(name)) {
        // The first sprite keeps the name, so a stage sprite wins over a global one of the same
        // name.
        if (!StageImage.try_emplace(sprite->name(), sprite).second) {
            platform::Log::Warning("sprite " + sprite->name() + " is listed twice; " + sprite->path() +
                                   " is left out");
        }
    }
}

}  // namespace TALMERIX
