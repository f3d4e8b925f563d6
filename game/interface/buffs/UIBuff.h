#pragma once

#include <string>

#include "game/data/tables/rows/RvItemSettingData.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::UI {

// One row of the HUD's buff column: counts a rewarded buff (or the plaza boost or its cool-down) down and
// asks the hub to remove it when the time has run out.
class UIBuff : public platform::Behaviour {
public:
    platform::Ref<platform::Image> buffFill;
    platform::Ref<platform::Image> buffBg;
    platform::Ref<platform::Image> buffFrame;
    platform::Ref<platform::TextMeshProUGUI> buffText;
    platform::Ref<platform::Image> buffImg;
    platform::Ref<platform::TextMeshProUGUI> X2Text;
    platform::Ref<platform::TextMeshProUGUI> coolDownText;
    platform::Ref<platform::Button> button;
    // Seconds left and the full duration.
    float currentBuffTime = 0.0f;
    float amountBuffTime = 0.0f;
    // The reward record of the buff.
    DB::RvItemSettingData data;
    // The running count-down.
    platform::RoutineHandle durationTimer;

    // Starts the row for a buff.
    void Init(const DB::RvItemSettingData& record);
    // Stops the count-down and asks the hub to remove the buff.
    void StopBuff();
    // Minutes (after whole hours) and seconds, two digits each; 0 or below reads "00:00".
    static std::string FormatTime(float seconds);
    // Looks of an ordinary buff, and of the plaza boost or cool-down.
    void SetBasicTimerUI();
    void SetMainPlaceRVUI(MainPlaceRvList key);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Routine InitTimer();
    bool IsCoolDown() const;
    // The hub's buff icon of that name, or none.
    void SetIcon(std::string_view name);
};

}  // namespace TALMERIX::Component::UI
