#pragma once

#include <string>

#include "framework/ui/toast/SimpleToastMessageItemView.h"
#include "framework/ui/toast/SimpleToastMessageSettings.h"
#include "framework/ui/toast/SimpleToastMessageView.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Util::STM {

// Short text messages that rise into view, hold and fade away, one at a time: a new message replaces the
// one on screen. The view is made on first use from the template "SimpleToastMessageView" and kept through
// scene loads. Missing settings are looked for again at the next call; a missing template turns toasts
// off for the process.
class SimpleToastMessage {
public:
    // Template of the toast's view.
    static constexpr const char* VIEW_PATH = "SimpleToastMessageView";

    // Shows `message`; `doneCallback` (may be empty) runs once it has gone. An empty message shows
    // nothing and never calls back.
    static void Show(const std::string& message, SimpleToastMessageItemView::DoneCallback doneCallback = {});
    // Sets the label's font asset and material by name; nothing without a view.
    static void SetFont(const std::string& fontAsset, const std::string& fontMaterial);

private:
    // Loads the settings and makes the view, while no settings are held.
    static void Init();

    static inline platform::Ref<const SimpleToastMessageSettings> _settings;
    static inline platform::Ref<SimpleToastMessageView> _view;
};

}  // namespace Orrivane::Util::STM
