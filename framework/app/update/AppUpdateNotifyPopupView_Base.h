#pragma once

#include "framework/ui/base/UIBase.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"

namespace Orrivane::Core::AppUpdateNotify {

// The update popup's parts, bound from its template when the view wakes.
class AppUpdateNotifyPopupView_Base : public UIv2::UIBase {
public:
    platform::Button* BTN_Update = nullptr;
    platform::Button* BTN_NotNow = nullptr;
    platform::TextMeshProUGUI* TXT_Title = nullptr;
    platform::TextMeshProUGUI* TXT_Message = nullptr;
    platform::TextMeshProUGUI* TXT_UpdateCaption = nullptr;
    platform::TextMeshProUGUI* TXT_NotNowCaption = nullptr;

    void Awake() override;
};

}  // namespace Orrivane::Core::AppUpdateNotify
