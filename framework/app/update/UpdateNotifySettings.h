#pragma once

#include <string>

#include "platform/core/objects/ScriptableObject.h"

namespace Orrivane::Core {

// The store-version helper's settings asset "Orrivane/UpdateNotifySettings": where its popup's template is.
class UpdateNotifySettings : public platform::ScriptableObject {
public:
    // The asset's resource path.
    static constexpr const char* SettingsPath = "Orrivane/UpdateNotifySettings";

    // The resource path of the popup view's template.
    std::string _viewPrefabPath = "OV_UpdateNotifyPopup/UpdateNotifyPopupView";

    // The shipped asset, or nullptr when the build has none.
    static const UpdateNotifySettings* Load();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace Orrivane::Core
