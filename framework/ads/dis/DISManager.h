#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/ads/dis/DISContext.h"
#include "framework/ads/dis/IPopupView.h"
#include "framework/app/LogClassPrinter.h"
#include "framework/app/devtools/ScreenLogPrinter.h"
#include "platform/core/objects/Component.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// The front of the dynamic-interval interstitial. The host hands it a context; from Start to Stop a show
// loop on the app's routine host waits for the schedule's interval to end, for an interstitial to be ready
// and, unless automatic exposure is on, for the host's command; it then shows the reward popup when the
// interval asks for one and the remote switch allows it, has the host show the interstitial, requests the
// reward and moves the schedule on. The popup view comes from the template the context names: its first
// component that implements IPopupView. Static state for the process; main thread only.
class DISManager {
public:
    // The schedule is set up and a context is kept.
    static inline bool IsInited = false;
    // Reward popups allowed by the remote configuration ("DISWP_P_A" is 1).
    static inline bool EnablePopup = false;
    // The show loop waits for the host's command.
    static inline bool IsWaitingForCommandToShow = false;

    // Sets the schedule up once and keeps `context`; true also when set up already (a later context is
    // then ignored). False when the schedule cannot be set up or `context` is null.
    static bool Init(std::shared_ptr<DISContext> context, bool useDebugLogScreen);
    // When set up: starts the schedule's timer and, unless one runs, the show loop.
    static void Start();
    // When set up and the loop runs: stops the loop and the schedule's timer.
    static void Stop();
    // Restarts the running interval's count from now.
    static void ResetInterval();
    // Gives the show command when the loop waits for one and keeps `callback` (may be empty) for true after
    // the interstitial step; otherwise `callback(false)` at once.
    static void TryShowInterstitial(std::function<void(bool)> callback);
    // Replaces the context by a copy with `isAuto` and releases a pending wait for a command; ignored
    // before Init.
    static void SetAutoInterstitialExposure(bool isAuto);
    // The schedule's hold after an interval.
    static bool Paused();
    static void set_Paused(bool value);
    // The context in force; null before Init.
    static const std::shared_ptr<DISContext>& Context() { return _context; }
    // The show loop runs.
    static bool IsRunning() { return _coUpdater.IsRunning(); }

private:
    // The show loop.
    static platform::Routine Co_UpdateTimer();
    // The popup for `rewardAmount`, until it closes; nothing when there is no view.
    static platform::Routine Co_PopupViewProc(std::int32_t rewardAmount);
    // The host's interstitial, until its done callback.
    static platform::Routine Co_ShowInterstitial();
    // Makes the popup view once; false (logged) when the template cannot be found or copied.
    static bool CreatePopupView();
    // The popup view, or nullptr when none was made or it was destroyed.
    static IPopupView* PopupView();
    // The first component of `object` that implements IPopupView, or nullptr.
    static IPopupView* ViewOf(const platform::GameObject& object);
    // Logs `text` as a step of the loop and shows `screenText` on the loop's screen line.
    static void Proc(std::string_view text, std::string screenText);
    static Util::LogClassPrinter& Printer();

    static inline std::shared_ptr<DISContext> _context;
    static inline platform::RoutineHandle _coUpdater;
    // The component of the popup copy that implements IPopupView.
    static inline platform::Ref<platform::Component> _popupView;
    static inline Util::ScreenLogPrinter::IPrinterHandler* _printer = nullptr;
    static inline std::function<void(bool)> _doneCallbackForTryShowInterstitial;
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
