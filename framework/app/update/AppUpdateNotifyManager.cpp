/*
 * Guards a single popup view so that one request at a time owns it. ShowPopup refuses while the
 * visible mark is set, otherwise gets the view from EnsureView and wraps the caller's receiver in
 * one that clears the mark first. All state is static, so every caller shares the same view and
 * mark. The receiver must not be empty, since it is called without a check and an empty
 * std::function throws.
 */
#include "framework/app/update/AppUpdateNotifyManager.h"

#include <string>
#include <utility>

#include "framework/app/update/AppUpdateNotifyPopupView.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Core::AppUpdateNotify {

void AppUpdateNotifyManager::ShowPopup(HideCallback onHideCallback) {
    if (isVisiblePopup_) {
        onHideCallback(EResult::AlreadyShowing);
        return;
    }
    AppUpdateNotifyPopupView* view = EnsureView();
    if (view == nullptr) {
        onHideCallback(EResult::FailedToShow);
        return;
    }
    // Set before Show, because Show can answer at once with FailedToShow. Setting it afterwards
    // would leave the mark on with no popup open, and every later request would get
    // AlreadyShowing.
    isVisiblePopup_ = true;
    // The mark clears before the receiver runs, so that a receiver may ask for the popup again.
    view->Show([receiver = std::move(onHideCallback)](EResult result) {
        isVisiblePopup_ = false;
        receiver(result);
    });
}

void AppUpdateNotifyManager::Hide() {
    if (isVisiblePopup_) {
        isVisiblePopup_ = false;
    }
}

AppUpdateNotifyPopupView* AppUpdateNotifyManager::EnsureView() {
    if (_view) {
        return _view.Get();
    }
    const platform::GameObject* prefab = platform::Resources::Load(VIEW_PREFAB_PATH);
    if (prefab == nullptr) {
        platform::Log::Error(
            std::string("[Orrivane.AppUpdateNotifyManager.ShowPopup] STOP | no template at ") +
            VIEW_PREFAB_PATH);
        return nullptr;
    }
    platform::GameObject* copy = platform::Object::Instantiate(*prefab);
    AppUpdateNotifyPopupView* view =
        copy != nullptr ? copy->GetComponent<AppUpdateNotifyPopupView>() : nullptr;
    if (view == nullptr) {
        // A copy without the view would only pile up with every later request.
        if (copy != nullptr) {
            platform::Object::Destroy(copy);
        }
        platform::Log::Error(std::string("[Orrivane.AppUpdateNotifyManager.ShowPopup] STOP | no view in ") +
                             VIEW_PREFAB_PATH);
        return nullptr;
    }
    platform::Object::DontDestroyOnLoad(copy);
    copy->SetActive(false);
    // Stored only once the view has been found, so a failed attempt leaves nothing behind and the
    // next request tries again.
    _view = view;
    return view;
}

}  // namespace Orrivane::Core::AppUpdateNotify
