#pragma once

#include <string>

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TriggerType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/ui/text/TextMeshProUGUI.h"

namespace TALMERIX::Azurel {

// A lock sign with a level number over a locked area pad: it gives way to the pad once the stage reaches
// its level.
class LockTrigger : public platform::Behaviour {
public:
    // What the gate waits for: a facility's pad, or an area's.
    FacilityKeys _facilityKey = FacilityKeys::TicketOffice;
    TriggerType _triggerType = TriggerType::None;
    // The stage level at which the gate opens, and where the camera goes then.
    int _unlocklevel = 0;
    platform::Ref<platform::Transform> _viewPoint;
    // Shows the level.
    platform::Ref<platform::TextMeshProUGUI> textHead;
    // Needed keys counted as paid, and in all.
    int _checksnum = 0;
    int _nextkeysnum = 0;
    // False once the gate is hidden.
    bool active = true;

    // Registers the gate with the trigger manager.
    void Awake() override;
    // The label shows the level.
    void Start() override;

    // At configuration: a gate whose pad is built, bought or armed hides; the others listen to the pads
    // their area pad needs.
    void LockTriggerStart();
    // A needed key was paid; the last one runs the opening check.
    void LockOff(const std::string& str);
    // The opening check: an area gate at its level shows its area pad and arms it at its table price.
    void LockOff();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void Hide();
    // Whether the facility's record already passed what the gate's type waits for.
    bool FacilityDone() const;
};

}  // namespace TALMERIX::Azurel
