/*
 * Opens the variant popup from the pool and fills it for one facility. Show takes the object,
 * builds the selector that the cards share, fills the cards through UpdateContent and then lays
 * them out. Closing has two halves: Dismiss hands the object back to the pool, while UpgradeAction
 * runs the callback and clears _instance, which Show tests before it opens another popup. The
 * static fields carry this state between the calls.
 */
#include "game/interface/upgrade/FacilityUpgradeUI.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "game/data/pools/ObjectPool.h"
#include "game/interface/upgrade/FacilityUpgradeUIContent.h"
#include "game/interface/upgrade/UISelector.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityRecord.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

namespace TALMERIX::Component::UI {

namespace {

constexpr std::string_view kPoolKey = "UI_FacilityUpgrade";
constexpr float kButtonsOffSeconds = 0.1f;

}  // namespace

FacilityUpgradeUI* FacilityUpgradeUI::Show(Facility& facility, int getexp,
                                           std::function<void()> onDismissed) {
    if (_instance) {
        return nullptr;
    }
    platform::GameObject* taken = ObjectPool::Instance().GetObjectFromPool(kPoolKey);
    if (taken == nullptr) {
        platform::Log::Error("FacilityUpgradeUI: the pool holds no " + std::string(kPoolKey));
        return nullptr;
    }
    taken->SetActive(true);
    auto* popup = taken->GetComponent<FacilityUpgradeUI>();
    if (popup == nullptr) {
        platform::Log::Error("FacilityUpgradeUI: " + std::string(kPoolKey) + " carries no popup");
        ObjectPool::Instance().ReturnObjectToPool(taken);
        return nullptr;
    }
    // The static fields are written only after both checks have passed, so a failed Show stores no
    // callback and does not block the next one.
    _popup = taken;
    _onDismissed = std::move(onDismissed);
    // Must exist before UpdateContent, which passes it to each card's Init.
    popup->_selector = std::make_shared<TALMERIX::Azurel::UISelector>(popup->selectImage);
    popup->UpdateContent(facility, getexp);
    _instance = popup;
    _isSelect = false;
    // Comes after UpdateContent so that the layout is computed from the new contents.
    popup->RebuildCards();
    return popup;
}

FacilityUpgradeUI* FacilityUpgradeUI::Instance() {
    return _instance.Get();
}

bool FacilityUpgradeUI::isSelect() {
    return _isSelect;
}

void FacilityUpgradeUI::set_isSelect(bool value) {
    _isSelect = value;
}

void FacilityUpgradeUI::UpdateContent(Facility& facility, int getexp) {
    const DB::BuildingData* record = FacilityRecord(facility._FacilityKey);
    // The line shows the level being upgraded to: a saved level of 2 reads LEVEL 3, and a facility
    // without a record reads LEVEL 1.
    const int level = record != nullptr ? record->Level : 0;
    if (_faciltyleveltxt) {
        _faciltyleveltxt->set_text("LEVEL " + std::to_string(level + 1));
    }
    if (_faciltyNametxt) {
        _faciltyNametxt->set_text(facility._FacilityKey == FacilityKeys::SnackShop ? "SNACKSHOP UPGRADE"
                                                                                   : "ATTRACTION UPGRADE");
    }
    // Empty slots still count, so with slot 1 empty the card in slot 2 keeps variant index 2.
    for (std::size_t index = 0; index < contentList.size(); ++index) {
        if (contentList[index]) {
            contentList[index]->Init(facility, *this, static_cast<int>(index), getexp, _selector);
        }
    }
}

void FacilityUpgradeUI::EnableButtonsOn(bool on) {
    for (const platform::Ref<platform::Button>& button : buttons) {
        if (!button) {
            platform::Log::Error("button이 null입니다.");
            continue;
        }
        button->set_interactable(on);
    }
}

platform::Task<void> FacilityUpgradeUI::EnableButtonsAfterDelay() {
    // The popup may be gone when the delay ends, so the Ref is tested instead of using `this`. As
    // the delay runs on scaled time, a time scale of 0 keeps the buttons off.
    const platform::Ref<FacilityUpgradeUI> self(this);
    EnableButtonsOn(false);
    co_await platform::Tasks::Delay(kButtonsOffSeconds, platform::DelayType::DeltaTime);
    if (self) {
        self->EnableButtonsOn(true);
    }
}

void FacilityUpgradeUI::Dismiss() {
    if (_popup) {
        ObjectPool::Instance().ReturnObjectToPool(_popup.Get());
    }
}

void FacilityUpgradeUI::UpgradeAction() {
    // The exchange empties the slot before the call, so one stored callback runs at most once.
    // _instance is cleared only afterwards, so a Show made inside the callback still finds the
    // popup open and answers none.
    if (auto dismissed = std::exchange(_onDismissed, nullptr)) {
        dismissed();
    }
    _instance = nullptr;
}

std::string FacilityUpgradeUI::Removenum(const std::string& text) {
    std::string kept;
    // The cast is needed because std::isdigit is undefined for negative values, which non-ASCII
    // bytes have where char is signed. "Ride12b" gives "Rideb".
    std::ranges::copy_if(text, std::back_inserter(kept),
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)) == 0; });
    return kept;
}

void FacilityUpgradeUI::Start() {
    platform::Log::Info(gameObject().name());
}

void FacilityUpgradeUI::RebuildCards() {
    for (const platform::Ref<FacilityUpgradeUIContent>& card : contentList) {
        if (auto* rect = card ? card->gameObject().GetComponent<platform::RectTransform>() : nullptr) {
            platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

void FacilityUpgradeUI::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("contentList", contentList);
    visitor.Field("selectImage", selectImage);
    visitor.Field("_faciltyleveltxt", _faciltyleveltxt);
    visitor.Field("_faciltyNametxt", _faciltyNametxt);
    visitor.Field("buttons", buttons);
}

}  // namespace TALMERIX::Component::UI
