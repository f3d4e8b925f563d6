/*
 * Keeps one glyph pool per character of each theme and hands glyphs out by theme and character
 * index. On first use the settings decide whether Build runs; it makes the root object and has
 * BuildThemePools hang theme and character objects below it, filling a pool table and a sprite
 * table in step. TakeGlyph and GetTargetSprite then index those tables. The table helpers are
 * static and work on whatever tables they are given, so a printer with its own pools runs the same
 * code.
 */
#include "framework/ui/imagetext/ImageTextManager.h"

#include "framework/ui/imagetext/ImageTextSetting.h"
#include "framework/ui/imagetext/ThemeModule.h"
#include "platform/core/log/Log.h"
#include "platform/ui/widgets/SpriteLibrary.h"

namespace Orrivane::UI {

ImageTextManager& ImageTextManager::Instance() {
    // A finished build whose root object is gone is dropped and made anew. _isInit has to be
    // tested too: when printers own their pools, Build never runs and _rootTF stays empty, so the
    // root alone would replace the manager on every call.
    if (instance_ && instance_->_isInit && !instance_->_rootTF) {
        instance_.reset();
    }
    if (!instance_) {
        instance_ = std::make_unique<ImageTextManager>();
        if (!ImageTextSetting::SetInnerObjectPool()) {
            instance_->Build();
        }
    }
    return *instance_;
}

ImageTextModuleOnCanvas* ImageTextManager::GetImageTextFromObjectPool(ImageTextTheme type,
                                                                      CharacterType index,
                                                                      platform::Transform* parent) {
    return TakeGlyph(_themePoolTable, type, index, parent);
}

std::shared_ptr<const platform::Sprite> ImageTextManager::GetTargetSprite(ImageTextTheme type,
                                                                          CharacterType index) const {
    const auto found = _themeSpriteTable.find(type);
    // A negative index becomes a huge unsigned number here, so the single upper-bound test covers
    // both ends.
    const auto i = static_cast<std::size_t>(index);
    return found != _themeSpriteTable.end() && i < found->second.size() ? found->second[i] : nullptr;
}

std::shared_ptr<const platform::Sprite> ImageTextManager::GetProperSpriteFromResources(
    const std::string& path) {
    std::shared_ptr<const platform::Sprite> sprite = platform::SpriteLibrary::Load(path);
    if (sprite == nullptr) {
        platform::Log::Error("There is no proper sprite in path : " + path);
    }
    return sprite;
}

void ImageTextManager::Release() {
    if (_rootTF) {
        platform::Object::Destroy(_rootTF.Get());
    }
    ReleasePools(_themePoolTable, _themeSpriteTable);
    // Deletes this very object when it is the held instance, so no member may be touched
    // afterwards. The next Instance() call starts over.
    instance_.reset();
}

void ImageTextManager::ReleasePools(PoolTable& pools, SpriteTable& sprites) {
    for (auto& [theme, themePools] : pools) {
        for (const auto& pool : themePools) {
            if (pool) {
                pool->Release();
            }
        }
    }
    pools.clear();
    sprites.clear();
}

std::string ImageTextManager::ThemeName(ImageTextTheme theme) {
    switch (theme) {
        case ImageTextTheme::Theme01:
            return "Theme01";
        case ImageTextTheme::Theme02:
            return "Theme02";
        case ImageTextTheme::Theme03:
            return "Theme03";
        case ImageTextTheme::None:
            break;
    }
    return "None";
}

void ImageTextManager::BuildThemePools(const ImageTextThemeData& data, platform::Transform& parent,
                                       bool marked, bool init, PoolTable& pools, SpriteTable& sprites) {
    platform::GameObject* themeObject = platform::GameObject::Create(ThemeName(data.Theme()));
    themeObject->transform().SetParent(&parent, false);
    if (marked) {
        themeObject->AddComponent<ThemeModule>()->SetTheme(data.Theme());
    }
    // operator[] adds the theme even if it lists no characters. Pools are appended, so a theme
    // already present would get its characters at the wrong indexes; callers check for it or pass
    // new tables.
    std::vector<platform::Ref<ImageTextPool>>& themePools = pools[data.Theme()];
    std::vector<std::shared_ptr<const platform::Sprite>>& themeSprites = sprites[data.Theme()];
    // The list position is the character index throughout: entry 3 becomes object "3", character
    // value 3 and slot 3 of both tables. A sprite that fails to load is still stored as null,
    // which keeps later slots in place.
    for (int i = 0; i < data.GetImagePathCounts(); ++i) {
        std::shared_ptr<const platform::Sprite> sprite = GetProperSpriteFromResources(data.GetProperPath(i));
        platform::GameObject* poolObject = platform::GameObject::Create(std::to_string(i));
        poolObject->transform().SetParent(&themeObject->transform(), false);
        auto* pool = poolObject->AddComponent<ImageTextPool>();
        pool->SetEnumType(static_cast<CharacterType>(i));
        pool->SetPrefabTarget();
        pool->SetCapacity(POOL_COUNT);
        pool->SetSprite(sprite);
        pool->SetPivot(data.GetProperPivot(i));
        // Type, sprite and pivot must be set before this, since the pool's OnInit passes them on
        // to its glyphs.
        if (init) {
            pool->Init();
        }
        themePools.emplace_back(pool);
        themeSprites.push_back(std::move(sprite));
    }
}

ImageTextModuleOnCanvas* ImageTextManager::TakeGlyph(PoolTable& pools, ImageTextTheme type,
                                                     CharacterType index, platform::Transform* parent) {
    const auto found = pools.find(type);
    if (index == CharacterType::None || found == pools.end()) {
        return nullptr;
    }
    const auto i = static_cast<std::size_t>(index);
    // With 14 pools, indexes 0 to 13 pass and 14 is logged.
    if (i >= found->second.size()) {
        platform::Log::Error("GetImageTextFromObjectPool error, out of length");
        return nullptr;
    }
    ImageTextPool* pool = found->second[i].Get();
    ImageTextModuleOnCanvas* glyph = pool != nullptr ? pool->Get() : nullptr;
    if (glyph != nullptr) {
        glyph->SetParent(parent);
    }
    return glyph;
}

void ImageTextManager::Build() {
    platform::GameObject* root = platform::GameObject::Create("ImageTextPools");
    platform::Object::DontDestroyOnLoad(root);
    _rootTF = root;
    for (const ImageTextThemeData& data : ImageTextSetting::ImageTextThemeDatas()) {
        // A theme listed twice ends the build at its second entry; the pools made so far stay in
        // the tables.
        if (_themePoolTable.contains(data.Theme())) {
            platform::Log::Error("aleady in _themePoolTable : " + ThemeName(data.Theme()));
            return;
        }
        BuildThemePools(data, root->transform(), false, true, _themePoolTable, _themeSpriteTable);
    }
    // Reached only once every listed theme has its pools.
    _isInit = true;
}

}  // namespace Orrivane::UI
