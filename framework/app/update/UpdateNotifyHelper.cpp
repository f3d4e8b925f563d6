/*
 * Runs one popup at a time and gets the player's choice back to whoever asked. ShowPopup loads the
 * view if needed, parks the caller's callback and hands Answer to the view. The view's own close
 * and HidePopup both end in Answer, which empties the parked callback. All state is static, so the
 * loaded view is reused by later popups.
 */
#include "framework/app/update/UpdateNotifyHelper.h"

#include <string>
#include <utility>

#include "framework/app/update/UpdateNotifySettings.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Core {

void UpdateNotifyHelper::ShowPopup(HideCallback onHideCallback) {
    if (isVisiblePopup_ || !TryLoadView()) {
        onHideCallback(EResult::NotNow);
        return;
    }
    // The flag and the callback are set before Show, because Answer ignores a result while the
    // flag is down, even one given during Show.
    isVisiblePopup_ = true;
    pending_ = std::move(onHideCallback);
    _view->Show(Answer);
}

void UpdateNotifyHelper::HidePopup() {
    if (!isVisiblePopup_) {
        return;
    }
    if (_viewComponent) {
        _view->Hide();
    }
    // The caller waits for an answer; a popup closed from outside is one the player did not take.
    Answer(EResult::NotNow);
}

void UpdateNotifyHelper::Answer(EResult result) {
    if (!isVisiblePopup_) {
        return;
    }
    // State is cleared before the callback runs, so the callback may call ShowPopup again and a
    // second Answer finds nothing to do.
    isVisiblePopup_ = false;
    HideCallback receiver = std::exchange(pending_, nullptr);
    if (receiver) {
        receiver(result);
    }
}

bool UpdateNotifyHelper::TryLoadView() {
    if (_viewComponent) {
        return true;
    }
    const UpdateNotifySettings* settings = UpdateNotifySettings::Load();
    if (settings == nullptr) {
        platform::Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
        return false;
    }
    const std::string& path = settings->_viewPrefabPath;
    if (path.empty()) {
        platform::Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
        return false;
    }
    const platform::GameObject* prefab = platform::Resources::Load(path);
    if (prefab == nullptr) {
        platform::Log::Error("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : " +
                             path);
        return false;
    }
    platform::GameObject* copy = platform::Object::Instantiate(*prefab);
    if (copy == nullptr) {
        platform::Log::Error("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : " + path);
        return false;
    }
    // The first component that implements the interface is taken; both statics point at that same
    // component.
    for (const auto& component : copy->components()) {
        if (auto* view = dynamic_cast<IUpdateNotifyPopupView*>(component.get())) {
            platform::Object::DontDestroyOnLoad(copy);
            _viewComponent = component.get();
            _view = view;
            return true;
        }
    }
    platform::Log::Error(
        "[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " + path);
    return false;
}

}  // namespace Orrivane::Core
