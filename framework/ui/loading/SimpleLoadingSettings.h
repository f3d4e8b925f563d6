#pragma once

#include <memory>
#include <string>

#include "framework/ui/loading/EPartsOfScreenIconDirectingStyle.h"
#include "platform/core/objects/ScriptableObject.h"
#include "platform/runtime/maths/Color.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::Util {

// The look of the loading overlay's two forms, shipped as the settings asset
// "Orrivane/SimpleLoadingSettings". A loaded asset always has both groups; the empty settings used when the
// build ships none have neither.
class SimpleLoadingSettings : public platform::ScriptableObject {
public:
    // The dimmed full-screen form.
    struct FullOfScreen {
        // Colour of the dimming layer.
        platform::Color DimdColor{0.0f, 0.0f, 0.0f, 1.0f};
        // Picture shown over the dimming layer, or none.
        std::shared_ptr<const platform::Sprite> Thumbnail;
        // Seconds of the fade-in.
        float Duration_show = 0.25f;
        // Seconds of the fade-out.
        float Duration_hide = 0.25f;

        void Serialize(platform::FieldVisitor& visitor);
    };
    // The light form with a small moving icon.
    struct PartsOfScreen {
        // Colour of the dimming layer.
        platform::Color DimdColor{0.0f, 0.0f, 0.0f, 0.0f};
        // The icon's sprite, or none to keep the template's.
        std::shared_ptr<const platform::Sprite> LoadingIcon;
        // How the icon moves.
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        // Turns per second.
        float DirectingSpeed = 1.0f;

        void Serialize(platform::FieldVisitor& visitor);
    };

    // Folder of the asset under the resources.
    static constexpr const char* FOLDER_SETTINGS = "Orrivane";
    // File of the asset.
    static constexpr const char* FILE_SETTINGS = "SimpleLoadingSettings";

    FullOfScreen _fullOfScreen;
    PartsOfScreen _partsOfScreen;

    // Settings without either group: 0.25 s fades, the template's own colours and sprites, no icon motion.
    static std::unique_ptr<SimpleLoadingSettings> Empty();
    // The full-screen group, or nullptr in empty settings.
    const FullOfScreen* FullOfScreenInfo() const { return hasGroups_ ? &_fullOfScreen : nullptr; }
    // The small form's group, or nullptr in empty settings.
    const PartsOfScreen* PartsOfScreenInfo() const { return hasGroups_ ? &_partsOfScreen : nullptr; }

    // Lists the asset's fields in its order.
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    bool hasGroups_ = true;
};

}  // namespace Orrivane::Util
