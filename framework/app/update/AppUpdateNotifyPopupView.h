#pragma once

#include <string>

#include "framework/app/update/AppUpdateNotifyManager.h"
#include "framework/app/update/AppUpdateNotifyPopupView_Base.h"
#include "platform/core/loop/RuntimePlatform.h"

namespace Orrivane::Core::AppUpdateNotify {

// The update popup: texts in the app language (English where the language has none), an update button
// and a not-now button. One show gives one answer: the buttons lock from the answer until the next show.
class AppUpdateNotifyPopupView : public AppUpdateNotifyPopupView_Base {
public:
    using EResult = AppUpdateNotifyManager::EResult;
    using HideCallback = AppUpdateNotifyManager::HideCallback;

    // The popup's four texts in one language.
    struct LocalizeText {
        std::string Title;
        std::string Message;
        std::string Update;
        std::string NotNow;
    };

    // The texts of `language`, or nullptr when the table has none for it.
    static const LocalizeText* TextOf(platform::SystemLanguage language);

    // Unlocks the buttons, keeps `onHideCallback` for the answer, writes the app language's texts and
    // opens; answers FailedToShow and stays hidden when neither that language nor English has texts.
    void Show(HideCallback onHideCallback);
    // Closes with NotNow.
    void Hide();
    // The update button closes with Update, the not-now button with NotNow; ignored while locked.
    void OnButtonEvent(platform::Button& button) override;

private:
    // Writes the texts into the labels the template has.
    void Fill(const LocalizeText& text);
    // Locks the buttons, hides the popup and hands `result` to the kept receiver, which is forgotten.
    void Close(EResult result);

    // The receiver of the open popup's answer.
    HideCallback _onHideCallback;
    bool _lockedButtons = true;
};

}  // namespace Orrivane::Core::AppUpdateNotify
