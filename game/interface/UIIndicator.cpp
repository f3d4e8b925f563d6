#include "game/interface/UIIndicator.h"

#include "game/interface/hud/PopUpJoyStick.h"
#include "game/interface/hud/UI2DArrow.h"
#include "game/interface/map/UI_MapBTN.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Component::UI {

void UIIndicator::SetInput(bool enabled) {
    if (!eventSystem) {
        platform::Log::Error("[UIIndicator] the HUD has no input event system to switch");
        return;
    }
    eventSystem->set_enabled(enabled);
}

void UIIndicator::SetJoyStick(PopUpJoyStick* stick) {
    joyStick = stick;
}

void UIIndicator::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("eventSystem", eventSystem);
    visitor.Field("CamChange", CamChange);
    visitor.Field("_arrow2DObj", _arrow2DObj);
    visitor.Field("_mapBtn", _mapBtn);
}

}  // namespace TALMERIX::Component::UI
