#pragma once

#include <array>
#include <functional>

#include "platform/core/objects/Ref.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Core::AppUpdateNotify {

class AppUpdateNotifyPopupView;

// The one "an update is needed" popup behind the minimum-version gates of the loading screen, the ad
// manager and the purchase facade. A gate asks for it and acts on the answer; opening the store page is
// the gate's business. The view is made at the first request and kept, hidden between requests, for the
// whole process.
class AppUpdateNotifyManager {
public:
    // The answer a request gets, exactly once.
    enum class EResult { Update = 0, NotNow = 1, FailedToShow = 2, AlreadyShowing = 3 };
    using HideCallback = std::function<void(EResult)>;

    // The resource of the popup's template.
    static constexpr const char* VIEW_PREFAB_PATH = "AppUpdateNotify/AppUpdateNotifyPopupView";

    // Shows the popup and later answers `onHideCallback` with the player's choice; answers at once with
    // AlreadyShowing while another request's popup is open (that request keeps its receiver), and with
    // FailedToShow when the template is missing or gives no view.
    static void ShowPopup(HideCallback onHideCallback);
    // The popup is open and its answer has not come yet.
    static bool IsVisiblePopup() { return isVisiblePopup_; }
    static void set_IsVisiblePopup(bool value) { isVisiblePopup_ = value; }
    // Clears IsVisiblePopup and nothing else: the open view and its receiver stay as they are.
    static void Hide();

    friend constexpr auto EnumMembers(EResult) {
        return std::to_array<platform::EnumMember<EResult>>({{EResult::Update, "Update"},
                                                             {EResult::NotNow, "NotNow"},
                                                             {EResult::FailedToShow, "FailedToShow"},
                                                             {EResult::AlreadyShowing, "AlreadyShowing"}});
    }

private:
    // The kept view, made (hidden, surviving scene loads) from the template when there is none; nullptr,
    // logged, when the template is missing or gives no view.
    static AppUpdateNotifyPopupView* EnsureView();

    static inline platform::Ref<AppUpdateNotifyPopupView> _view;
    static inline bool isVisiblePopup_ = false;
};

}  // namespace Orrivane::Core::AppUpdateNotify
