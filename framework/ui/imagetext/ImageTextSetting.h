#pragma once

#include <string>
#include <vector>

#include "framework/ui/imagetext/ImageTextThemeData.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/ScriptableObject.h"

namespace Orrivane::UI {

// The sprite-digit themes, shipped as the settings asset "Orrivane/ImageText/ImageTextSetting", loaded on
// first use and again whenever the loaded one is gone. Without the asset every answer is empty.
class ImageTextSetting : public platform::ScriptableObject {
public:
    static constexpr const char* PATH = "Orrivane/ImageText/ImageTextSetting";

    // Printers keep pools of their own instead of the shared ones.
    bool _setInnerObjectPool = false;
    // Resource path of the glyph template.
    std::string _baseImageTextPrefabPath;
    // One entry per theme, in theme order.
    std::vector<ImageTextThemeData> _datas;

    static bool SetInnerObjectPool() { return Current()._setInnerObjectPool; }
    static const std::string& BaseImageTextPrefabPath() { return Current()._baseImageTextPrefabPath; }
    static const std::vector<ImageTextThemeData>& ImageTextThemeDatas() { return Current()._datas; }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The loaded asset, or empty settings while there is none.
    static const ImageTextSetting& Current();

    static inline platform::Ref<ImageTextSetting> loaded_;
};

}  // namespace Orrivane::UI
