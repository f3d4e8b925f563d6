#pragma once

#include "game/interface/upgrade/FacilityUpgradeUI.h"
#include "game/interface/upgrade/FacilityUpgradeUIContent.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/ScreenTap.h"

namespace testing_support {

// The facility upgrade selector the player sees, or null while none is shown.
inline TALMERIX::Component::UI::FacilityUpgradeUI* ShownUpgradeSelector() {
    platform::GameObject* shown = platform::GameObject::FindFirst([](platform::GameObject& object) {
        return object.name() == "UI_FacilityUpgrade" && object.activeInHierarchy();
    });
    return shown != nullptr ? shown->GetComponent<TALMERIX::Component::UI::FacilityUpgradeUI>() : nullptr;
}

// The confirm button of `card`: the button its confirm label sits on, or null.
inline platform::Button* ConfirmButton(const TALMERIX::Component::UI::FacilityUpgradeUIContent& card) {
    const platform::Transform* label = card._confirmBtnText ? &card._confirmBtnText->transform() : nullptr;
    const platform::Transform* button = label != nullptr ? label->parent() : nullptr;
    return button != nullptr ? button->gameObject().GetComponent<platform::Button>() : nullptr;
}

// Where the player's finger lands on the confirm button of `card`: the middle of its rectangle, or
// (-1, -1) when the card has no confirm button.
inline platform::Vector2 ConfirmButtonPoint(const TALMERIX::Component::UI::FacilityUpgradeUIContent& card) {
    const platform::Button* button = ConfirmButton(card);
    return button != nullptr ? ScreenPoint(*button) : platform::Vector2{-1.0f, -1.0f};
}

}  // namespace testing_support
