#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/loading/SimpleLoadingSettings.h"
#include "framework/ui/loading/SimpleLoadingView.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Util {

// The loading overlay that blocks the screen while something is pending: the dimmed full-screen form that
// fades, and the light form with a small moving icon that the purchase screens show around a purchase.
// Its view is made on first use from the template "SimpleLoadingView", kept through scene loads and set up
// from the settings asset. Calls are not counted: one hide ends any number of shows, so callers pair them.
class SimpleLoading {
public:
    // Template of the overlay's view.
    static constexpr const char* VIEW_PATH = "SimpleLoadingView";

    // Makes sure the settings and the view exist.
    static void Init();
    // Fades the full screen in; without a view `done` runs at once.
    static void ShowFullOfScreen(SimpleLoadingView::DoneCallback done = {});
    // Fades the full screen out; without a view `done` runs at once.
    static void HideFullOfScreen(SimpleLoadingView::DoneCallback done = {});
    // Shows the small form when there is a view.
    static void ShowPartsOfScreen();
    // Hides the small form when there is a view.
    static void HidePartsOfScreen();
    // The view's flags; false without a view.
    static bool IsVisibleFullOfScreen();
    static bool IsVisiblePartsOfScreen();
    // "Orrivane/SimpleLoadingSettings".
    static std::string SettingsPath();

private:
    // Makes sure of the view, then runs `call` on it with `done`; without a view runs `done` at once.
    static void OnView(void (SimpleLoadingView::*call)(SimpleLoadingView::DoneCallback),
                       SimpleLoadingView::DoneCallback done);
    // Loads the settings once; empty settings when the build ships none.
    static void InitSettings();
    // Makes the view when there is none; a missing or broken template is logged and tried again next time.
    static void InitView();

    static inline platform::Ref<const SimpleLoadingSettings> _settings;
    static inline platform::Ref<SimpleLoadingView> _view;
    // The empty settings, once they were needed.
    static inline std::unique_ptr<SimpleLoadingSettings> emptySettings_;
};

}  // namespace Orrivane::Util
