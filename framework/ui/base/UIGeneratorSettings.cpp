/*
 * Serves the generator's settings through one static reference, filled on demand, and hands both
 * lists to a field visitor by name.
 */
#include "framework/ui/base/UIGeneratorSettings.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::UIv2 {

void UIGeneratorSettings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_tokenDataList", _tokenDataList);
    visitor.Field("_ignoreTokenList", _ignoreTokenList);
}

UIGeneratorSettings* UIGeneratorSettings::Instance() {
    // A failed load leaves the reference empty, so the next call tries, and logs, again.
    if (!_instance) {
        _instance = platform::Resources::LoadAsset<UIGeneratorSettings>("UIv2/UIGeneratorSettings");
    }
    if (!_instance) {
        platform::Log::Error("[SkinSettings] .");
    }
    return _instance.Get();
}

}  // namespace Orrivane::UIv2
