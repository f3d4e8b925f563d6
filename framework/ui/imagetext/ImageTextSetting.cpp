/*
 * Loads the theme settings lazily and shares them through static accessors, falling back to a
 * default-constructed object so that callers always get a valid reference.
 */
#include "framework/ui/imagetext/ImageTextSetting.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::UI {

void ImageTextSetting::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_setInnerObjectPool", _setInnerObjectPool);
    visitor.Field("_baseImageTextPrefabPath", _baseImageTextPrefabPath);
    visitor.Field("_datas", _datas);
}

const ImageTextSetting& ImageTextSetting::Current() {
    static const ImageTextSetting empty;
    // Tested on every call, so a failed load is tried again next time.
    if (!loaded_) {
        loaded_ = platform::Resources::LoadAsset<ImageTextSetting>(PATH);
    }
    return loaded_ ? *loaded_ : empty;
}

}  // namespace Orrivane::UI
