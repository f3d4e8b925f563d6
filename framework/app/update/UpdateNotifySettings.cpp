/*
 * Loads the settings asset from its fixed resource path and hands its one stored field, the view's
 * template path, to the field visitor.
 */
#include "framework/app/update/UpdateNotifySettings.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Core {

const UpdateNotifySettings* UpdateNotifySettings::Load() {
    return platform::Resources::LoadAsset<UpdateNotifySettings>(SettingsPath);
}

void UpdateNotifySettings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_viewPrefabPath", _viewPrefabPath);
}

}  // namespace Orrivane::Core
