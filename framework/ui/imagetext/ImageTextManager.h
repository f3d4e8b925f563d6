#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/imagetext/CharacterType.h"
#include "framework/ui/imagetext/ImageTextModuleOnCanvas.h"
#include "framework/ui/imagetext/ImageTextPool.h"
#include "framework/ui/imagetext/ImageTextTheme.h"
#include "framework/ui/imagetext/ImageTextThemeData.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::UI {

// The glyph pools every sprite-digit printer shares, one pool per character of each theme, under the root
// object "ImageTextPools" that lives for the process. Empty when the settings give printers pools of their
// own.
class ImageTextManager {
public:
    // A theme's pools by character index.
    using PoolTable = std::map<ImageTextTheme, std::vector<platform::Ref<ImageTextPool>>>;
    // A theme's sprites by character index.
    using SpriteTable = std::map<ImageTextTheme, std::vector<std::shared_ptr<const platform::Sprite>>>;

    // Glyphs each pool makes at its Init.
    static constexpr int POOL_COUNT = 5;

    // The manager, made on first use (and again when its pools went with an engine that ended).
    static ImageTextManager& Instance();
    // A glyph of character `index` of theme `type` under `parent` at scale one; none for `None`, an unknown
    // theme, or an index beyond the theme's pools (logged).
    ImageTextModuleOnCanvas* GetImageTextFromObjectPool(ImageTextTheme type, CharacterType index,
                                                        platform::Transform* parent);
    // The sprite of character `index` of theme `type`, or none.
    std::shared_ptr<const platform::Sprite> GetTargetSprite(ImageTextTheme type, CharacterType index) const;
    // The sprite at `path`, or none (logged).
    static std::shared_ptr<const platform::Sprite> GetProperSpriteFromResources(const std::string& path);
    // Destroys the pools and forgets the manager.
    void Release();

    // The name of a theme's object ("Theme01").
    static std::string ThemeName(ImageTextTheme theme);
    // One pool per character of `data` under a new object named after the theme under `parent`, each
    // with POOL_COUNT glyphs of the settings' template, its sprite and pivot; Init'ed when `init`. The
    // object carries a ThemeModule when `marked`. Adds the pools and sprites to the tables.
    static void BuildThemePools(const ImageTextThemeData& data, platform::Transform& parent, bool marked,
                                bool init, PoolTable& pools, SpriteTable& sprites);
    // Destroys the glyphs of every pool of the tables and empties them.
    static void ReleasePools(PoolTable& pools, SpriteTable& sprites);
    // The glyph `GetImageTextFromObjectPool` describes, from `pools`.
    static ImageTextModuleOnCanvas* TakeGlyph(PoolTable& pools, ImageTextTheme type, CharacterType index,
                                              platform::Transform* parent);

private:
    // Builds the shared pools from the settings, once.
    void Build();

    platform::Ref<platform::GameObject> _rootTF;
    bool _isInit = false;
    PoolTable _themePoolTable;
    SpriteTable _themeSpriteTable;

    static inline std::unique_ptr<ImageTextManager> instance_;
};

}  // namespace Orrivane::UI
