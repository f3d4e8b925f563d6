/*
 * Creates the loading overlay on demand and forwards calls to it. The show and hide calls run Init
 * first, then hand over to the view, and the full-screen pair goes through OnView so that a
 * callback still runs when no view could be made. The settings and the view are static references,
 * and each is filled again when it is found empty.
 */
#include "framework/ui/loading/SimpleLoading.h"

#include <utility>

#include "framework/util/ObjectUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Util {

void SimpleLoading::Init() {
    // The settings must come first: InitView dereferences them, and InitSettings leaves at least
    // the empty ones behind.
    InitSettings();
    InitView();
}

void SimpleLoading::ShowFullOfScreen(SimpleLoadingView::DoneCallback done) {
    OnView(&SimpleLoadingView::ShowFullOfScreen, std::move(done));
}

void SimpleLoading::HideFullOfScreen(SimpleLoadingView::DoneCallback done) {
    OnView(&SimpleLoadingView::HideFullOfScreen, std::move(done));
}

void SimpleLoading::ShowPartsOfScreen() {
    Init();
    if (_view) {
        _view->ShowPartsOfScreen();
    }
}

void SimpleLoading::HidePartsOfScreen() {
    Init();
    if (_view) {
        _view->HidePartsOfScreen();
    }
}

bool SimpleLoading::IsVisibleFullOfScreen() {
    // The queries do not call Init, so asking never creates the overlay.
    return _view && _view->IsVisibleFullOfScreen();
}

bool SimpleLoading::IsVisiblePartsOfScreen() {
    return _view && _view->IsVisiblePartsOfScreen();
}

std::string SimpleLoading::SettingsPath() {
    return std::string(SimpleLoadingSettings::FOLDER_SETTINGS) + "/" + SimpleLoadingSettings::FILE_SETTINGS;
}

void SimpleLoading::OnView(void (SimpleLoadingView::*call)(SimpleLoadingView::DoneCallback),
                           SimpleLoadingView::DoneCallback done) {
    Init();
    if (_view) {
        (_view.Get()->*call)(std::move(done));
    } else if (done) {
        done();
    }
}

void SimpleLoading::InitSettings() {
    if (_settings) {
        return;
    }
    const SimpleLoadingSettings* loaded =
        platform::Resources::LoadAsset<SimpleLoadingSettings>(SettingsPath());
    if (loaded == nullptr) {
        if (!emptySettings_) {
            // The static pointer owns the fallback and _settings merely refers to it, so the
            // object outlives the view that is set up from it.
            emptySettings_ = SimpleLoadingSettings::Empty();
        }
        loaded = emptySettings_.get();
    }
    _settings = loaded;
}

void SimpleLoading::InitView() {
    if (_view) {
        return;
    }
    const platform::GameObject* prefab = platform::Resources::Load(VIEW_PATH);
    if (prefab == nullptr) {
        platform::Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return;
    }
    platform::GameObject* copy = ObjectUtil::Instantiate(prefab, nullptr);
    SimpleLoadingView* view = copy != nullptr ? copy->GetComponent<SimpleLoadingView>() : nullptr;
    if (view == nullptr) {
        // A copy without the view would only pile up with every later try.
        if (copy != nullptr) {
            platform::Object::Destroy(copy);
        }
        platform::Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        return;
    }
    platform::Object::DontDestroyOnLoad(copy);
    // Stored only once the component is found, so a failed attempt leaves _view empty for the next
    // call.
    _view = view;
    view->Init(*_settings);
}

}  // namespace Orrivane::Util
