/*
 * Looks up the popup's two buttons and four labels by element name when the view wakes, so the
 * member pointers stay null until Awake has run.
 */
#include "framework/app/update/AppUpdateNotifyPopupView_Base.h"

namespace Orrivane::Core::AppUpdateNotify {

void AppUpdateNotifyPopupView_Base::Awake() {
    BTN_Update = BindButton("BTN_Update");
    BTN_NotNow = BindButton("BTN_NotNow");
    TXT_Title = Bind<platform::TextMeshProUGUI>("TXT_Title");
    TXT_Message = Bind<platform::TextMeshProUGUI>("TXT_Message");
    TXT_UpdateCaption = Bind<platform::TextMeshProUGUI>("TXT_UpdateCaption");
    TXT_NotNowCaption = Bind<platform::TextMeshProUGUI>("TXT_NotNowCaption");
}

}  // namespace Orrivane::Core::AppUpdateNotify
