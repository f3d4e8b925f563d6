#pragma once

#include <functional>

#include "framework/app/update/IUpdateNotifyPopupView.h"
#include "platform/core/objects/Component.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Core {

// The framework's generic "a newer version is in the store" popup: it shows the view its settings name and
// answers whether the player chose to update. The game's own update gate is the update-required popup;
// this one is offered for games that bring their own view.
class UpdateNotifyHelper {
public:
    using EResult = UpdateNotifyResult;
    using HideCallback = std::function<void(EResult)>;

    // Shows the popup and answers the player's choice once; NotNow at once while another popup is shown
    // or when no view loads.
    static void ShowPopup(HideCallback onHideCallback);
    // Hides a shown popup; its caller is answered NotNow.
    static void HidePopup();
    // Loads the view on first use; true when one is at hand.
    static bool TryLoadView();
    // True while a popup is shown.
    static bool IsVisiblePopup() { return isVisiblePopup_; }

private:
    // Answers the pending caller once and marks the popup hidden.
    static void Answer(EResult result);

    static inline platform::Ref<platform::Component> _viewComponent;
    static inline IUpdateNotifyPopupView* _view = nullptr;
    static inline HideCallback pending_;
    static inline bool isVisiblePopup_ = false;
};

}  // namespace Orrivane::Core
