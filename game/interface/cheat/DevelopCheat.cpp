/*
 * Counts clicks and flips the HUD's cheat panel once the count reaches three. The count is not
 * reset here, so clicks 1 and 2 do nothing, 3 opens a hidden panel, 4 closes it and 5 opens it
 * again.
 */
#include "game/interface/cheat/DevelopCheat.h"

#include "game/data/boot/DataManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/cheat/Cheat.h"
#include "game/interface/cheat/DevelopmentOnly.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Cheats {

void DevelopCheat::Awake() {
    DevelopmentOnly::Keep(*this);
}

void DevelopCheat::OnClickButton() {
    clicked += 1;
    if (clicked >= kClicksToOpen) {
        SetPannel();
    }
}

void DevelopCheat::SetPannel() {
    auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing();
    Cheat* panel = hud != nullptr ? hud->cheat.Get() : nullptr;
    if (panel == nullptr) {
        return;
    }
    if (!panel->gameObject().activeSelf()) {
        panel->CheatStart();
    } else {
        // Cleared along with hiding, so a later CheatInit keeps the panel closed.
        DB::DataManager::cheat = false;
        panel->gameObject().SetActive(false);
    }
}

}  // namespace TALMERIX::Cheats
