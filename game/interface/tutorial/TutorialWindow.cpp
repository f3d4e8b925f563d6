/*
 * Passes a press on the lesson's window to the button component of its parent, looked up at each
 * press because UpgradeWindow attaches the pooled window to the entry only at run time.
 */
#include "game/interface/tutorial/TutorialWindow.h"

#include "game/interface/upgrade/PlayerUpgradePopUpBtn.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Tutorial {

void TutorialWindow::OnClick() {
    platform::Transform* entry = transform().parent();
    auto* opener =
        entry ? entry->gameObject().GetComponent<UI::PlayerUpgrade::PlayerUpgradePopUpBtn>() : nullptr;
    if (opener == nullptr) {
        platform::Log::Warning(
            "[TutorialWindow] the window sits on no upgrade entry; the press does nothing");
        return;
    }
    opener->OnClick();
}

}  // namespace TALMERIX::Tutorial
