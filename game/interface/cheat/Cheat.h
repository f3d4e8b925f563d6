#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/gui/LogViewer.h"
#include "platform/ui/gui/LogViewerGUI.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Cheats {

// The developer cheat panel on the HUD: currencies, the ads switches, the stage jump, the avatar and
// time boosts, the social popup, the log viewer and the wipe of every save. Development builds only.
class Cheat : public platform::Behaviour {
public:
    // The ads switch and its marks.
    platform::Ref<platform::Image> Adimage;
    platform::Ref<platform::Button> AdBtn;
    platform::Ref<platform::TextMeshProUGUI> Adtext;
    platform::Ref<platform::Button> TutorialSkipBtn;
    // The stage-jump buttons.
    platform::Ref<platform::GameObject> StageMoveBtn;
    // The log viewer's switch.
    platform::Ref<platform::Button> ReportBtn;
    platform::Ref<platform::Button> PopUpBtn;
    // The in-game log viewer, found by its object's name when the panel is set up.
    platform::Ref<platform::LogViewer> reporter;
    platform::Ref<platform::LogViewerGUI> reporterGUI;
    platform::Ref<platform::Button> PlayerCheatBtn;
    platform::Ref<platform::Button> TimeCheatBtn;
    // Game time scale while the time switch is on, and while it is off.
    float speedMultiplier = 2.0f;
    float originSpeed = 1.0f;
    bool timeCheat = false;

    // The name of the log viewer's scene object.
    static constexpr const char* kLogViewerName = "LogViewer";

    void Awake() override;
    void Start() override;
    // Set-up by the HUD hub: the log viewer off, the panel hidden unless the cheat mode is on.
    void CheatInit();
    // Opens the panel and turns the cheat mode on.
    void CheatStart();

    void VerCheckBTN();
    void MoneyCheatBTN();
    void TicketCheatBTN();
    void CandyCheatBTN();
    void ADCheatBTN();
    void POPupBTN();
    void ReportBTN();
    void ResetBTN();
    // Finishes the selected stage (unless it is already at its top level), then moves to the next stage
    // with `Jump`, or reloads the selected one without.
    void StageToMoveBTN(bool Jump);
    void PlayerCheat();
    void TimeMultiplierCheat();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The skip button is bound once, however often the panel opens.
    bool skipBound_ = false;

    void ShowAdsOn();
    void ShowAdsOff();
    platform::Task<void> BlinkAdSwitch();
    static void Paint(platform::Button* button, platform::Color color);
};

}  // namespace TALMERIX::Cheats
