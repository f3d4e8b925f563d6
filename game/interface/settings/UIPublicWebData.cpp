/*
 * Fills the popup's three labels in the current language, shows the object and hands its panel to
 * the HUD, which opens it and later closes it. Without a HUD the object is only switched on and
 * off.
 */
#include "game/interface/settings/UIPublicWebData.h"

#include "game/data/language/LanguageManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

void UIPublicWebData::Initialize() {
    // Pairs each label with its language text id; an unassigned label is skipped. The resize comes
    // after SetText so that it works on the new text.
    for (const auto& [label, id] : {std::pair{titleText.Get(), 30}, std::pair{contextText.Get(), 20},
                                    std::pair{subContextText.Get(), 21}}) {
        if (label != nullptr) {
            label->SetText(LanguageManager::GetLanguageData(id));
            LanguageManager::ResizeTextContent(*label);
        }
    }
    gameObject().SetActive(true);
    if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
        hud->PopUpUI_Open(ui.Get());
    }
}

void UIPublicWebData::Cancel() {
    TALMERIX::Sound::SoundManager::Instance().PlaySFXOneShot(TALMERIX::Sound::SFX::SE_Btn_Cancel).Forget();
    // The HUD gets both the object to put away and the panel to close.
    if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
        hud->PopUpUI_CloseToReturn(&gameObject(), ui.Get());
    } else {
        gameObject().SetActive(false);
    }
}

void UIPublicWebData::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("ui", ui);
    visitor.Field("titleText", titleText);
    visitor.Field("contextText", contextText);
    visitor.Field("subContextText", subContextText);
}
