#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Maintenance {

// The header button that counts the broken facilities and tours the camera over them.
class MaintenanceUI : public platform::Behaviour {
public:
    // The button.
    platform::Ref<platform::Button> btnObj;
    // The repair icon.
    platform::Ref<platform::Image> IconImage;
    // The number of broken facilities.
    platform::Ref<platform::TextMeshProUGUI> maintenaceUItxt;

    // Registers with the manager, hides itself and takes its icon.
    void Awake() override;
    // Shows `count` broken facilities; hides without any.
    void SetCount(int count);
    // The camera tour over the broken facilities.
    void OnClick();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Maintenance
