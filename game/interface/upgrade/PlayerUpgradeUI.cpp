/*
 * Fills a popup with its texts, the candy balance and up to four upgrade rows, and passes
 * refreshes and queries on to those rows. Initialize hands the popup to each row; a row that sells
 * a level calls back UpdateCandyText and UpdateContent, so the other rows are judged against the
 * reduced balance. Missing rows are skipped by null tests in each loop.
 */
#include "game/interface/upgrade/PlayerUpgradeUI.h"

#include <algorithm>

#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/language/TextRebuilder.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/upgrade/PlayerUpgradeUIContents.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/text/Number.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace TALMERIX::UI::PlayerUpgrade {

namespace {

constexpr int kTitleText = 52;
constexpr int kDescriptionText = 53;

void SetText(const platform::Ref<platform::TextMeshProUGUI>& label, const std::string& text) {
    if (label) {
        label->set_text(text);
    }
}

// Rebuilds the label's parent, not the label, so a container sized by its text follows the new
// string.
void RebuildParent(const platform::Ref<platform::TextMeshProUGUI>& label) {
    const platform::Transform* parent = label ? label->transform().parent() : nullptr;
    if (auto* rect =
            parent != nullptr ? parent->gameObject().GetComponent<platform::RectTransform>() : nullptr) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace

void PlayerUpgradeUI::Initialize() {
    const std::string title = ::LanguageManager::GetLanguageData(kTitleText);
    SetText(_titleText, title);
    SetText(_titleShadowText, title);
    SetText(_descriptionText, ::LanguageManager::GetLanguageData(kDescriptionText));
    UpdateCandyText(DB::DataManager::user.Candy());
    if (content) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
    ContentsInitialize();
    // The texts are already set by now, so these rebuilds measure the final strings.
    RebuildParent(_titleText);
    RebuildParent(_titleShadowText);
    RebuildParent(_descriptionText);
}

void PlayerUpgradeUI::UpdateCandyText(float amount) {
    if (!candyText) {
        return;
    }
    candyText->set_text(platform::Number::ToString(amount));
    TextRebuilder::TextRebuild(*candyText);
}

// The array has four slots whatever is set, so a missing row shows up as null and callers have to
// test each entry.
std::array<PlayerUpgradeUIContents*, 4> PlayerUpgradeUI::Rows() const {
    return {moveSpeed.Get(), income.Get(), maintenanceSpeed.Get(), lucky.Get()};
}

void PlayerUpgradeUI::ContentsInitialize() {
    for (PlayerUpgradeUIContents* row : Rows()) {
        if (row != nullptr) {
            row->Initialize(*this);
        }
    }
}

void PlayerUpgradeUI::UpdateContent() {
    for (PlayerUpgradeUIContents* row : Rows()) {
        if (row != nullptr) {
            row->UpdateUI();
        }
    }
}

// Each row works out a fresh offer, so the answer follows the current candy and saved levels even
// if the rows have not been redrawn. The search stops at the first row that can be bought.
bool PlayerUpgradeUI::IsUpgradeOn() const {
    return std::ranges::any_of(
        Rows(), [](const PlayerUpgradeUIContents* row) { return row != nullptr && row->IsUpgradeOn(); });
}

void PlayerUpgradeUI::OnClickCancel() {
    UIComponent::OnClickCancel();
    if (auto* director = ProductionManager::Existing()) {
        director->CloseUpgradeTutorial();
    }
}

void PlayerUpgradeUI::Serialize(platform::FieldVisitor& visitor) {
    // The base visits its own fields here; without this call they would be left out.
    UIComponent::Serialize(visitor);
    visitor.Field("_titleText", _titleText);
    visitor.Field("_titleShadowText", _titleShadowText);
    visitor.Field("_descriptionText", _descriptionText);
    visitor.Field("content", content);
    visitor.Field("candyText", candyText);
    visitor.Field("moveSpeed", moveSpeed);
    visitor.Field("income", income);
    visitor.Field("maintenanceSpeed", maintenanceSpeed);
    visitor.Field("lucky", lucky);
}

}  // namespace TALMERIX::UI::PlayerUpgrade
