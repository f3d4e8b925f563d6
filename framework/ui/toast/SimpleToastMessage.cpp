/*
 * Shows toast messages through one view that is created on first use. Show and SetFont both call
 * Init first, which loads the settings, instantiates the view and passes the settings to it; later
 * calls reuse that view.
 */
#include "framework/ui/toast/SimpleToastMessage.h"

#include <utility>

#include "framework/util/ObjectUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Util::STM {

void SimpleToastMessage::Show(const std::string& message,
                              SimpleToastMessageItemView::DoneCallback doneCallback) {
    // An empty message returns before anything is loaded, and its callback is not run.
    if (message.empty()) {
        return;
    }
    Init();
    if (_view) {
        _view->Show(message, std::move(doneCallback));
    }
}

void SimpleToastMessage::SetFont(const std::string& fontAsset, const std::string& fontMaterial) {
    Init();
    if (_view) {
        _view->SetFont(fontAsset, fontMaterial);
    }
}

void SimpleToastMessage::Init() {
    // Settings that failed to load leave this empty, so the next call tries again.
    if (_settings) {
        return;
    }
    const auto* settings =
        platform::Resources::LoadAsset<SimpleToastMessageSettings>(SimpleToastMessageSettings::PATH);
    if (settings == nullptr) {
        platform::Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
        return;
    }
    _settings = settings;
    auto* view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>(VIEW_PATH, nullptr);
    if (view == nullptr) {
        platform::Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
        return;
    }
    // Keeps the view across scene changes, since later calls go on using it.
    platform::Object::DontDestroyOnLoad(&view->gameObject());
    _view = view;
    view->Init(settings->PositionOffset(), settings->BgSprite(), settings->BgColor(), settings->FontAsset(),
               settings->FontMaterial());
    view->SetSortingOrder(settings->SortingOrder());
}

}  // namespace Orrivane::Util::STM
