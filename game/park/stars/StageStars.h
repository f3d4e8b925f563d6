#pragma once

#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"

namespace TALMERIX {

// What the star gauge and the level-up popup both read of the selected stage, and how they write a label
// that a template may lack.
class StageStars {
public:
    // The selected stage's number of levels.
    static int MaxLevel() { return GameInfo::StageSettingInfo[DB::DataManager::user.SelectedStage].MaxLevel; }
    // Sets the label's text; nothing without a label.
    static void SetText(const platform::Ref<platform::TextMeshProUGUI>& label, const std::string& text) {
        if (label) {
            label->set_text(text);
        }
    }
};

}  // namespace TALMERIX
