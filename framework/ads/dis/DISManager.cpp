/*
 * Runs the show loop that joins the schedule's timer, the reward popup and the host's callbacks.
 * The timer raises DynamicIntervalManager::IsIntervalOver, the loop polls it, goes through its
 * waits, shows the popup and the interstitial, and lowers the flag again through MoveNextInterval.
 * IsWaitingForCommandToShow is a second such signal, raised by the loop and lowered by the host's
 * calls. Init must succeed before Start has an effect, since the loop uses the context and the
 * screen printer without testing them.
 */
#include "framework/ads/dis/DISManager.h"

#include <string>
#include <utility>

#include "framework/ads/dis/DynamicIntervalManager.h"
#include "framework/app/App.h"
#include "framework/util/CoroutineWaiter.h"
#include "framework/util/StringExtension.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

namespace {

// Waits a step at a time while `holds` answers true.
template <typename Predicate>
platform::Routine WaitStepsWhile(Predicate holds) {
    // The condition is tested before the first wait, so one that is already met costs no step. The
    // predicate is taken by value and lives in the routine's frame across the waits.
    while (holds()) {
        co_await platform::WaitSeconds{DynamicIntervalManager::kWaitStep};
    }
}

}  // namespace

// Sets up the schedule before looking at the context, so a call with a null context can leave the
// schedule ready. A later call with a context still succeeds, because the schedule's own Init then
// answers true at once. IsInited is set last, which lets any failed call be repeated.
bool DISManager::Init(std::shared_ptr<DISContext> context, bool useDebugLogScreen) {
    if (IsInited) {
        return true;
    }
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Init");
    log.Begin();
    if (!DynamicIntervalManager::Init(useDebugLogScreen)) {
        log.Stop("Failed to init DynamicIntervalManager.");
        return false;
    }
    Util::ScreenLogPrinter& screen = Util::ScreenLogPrinter::Instance();
    _printer = &screen.GetPrinterHandler("DI-IWP");
    screen.set_UseDebugLogScreen(useDebugLogScreen);
    if (context == nullptr) {
        log.Stop("context is null.");
        return false;
    }
    EnablePopup =
        LaunchOps::Util::StringExtension::RemoteConfigToInt(DynamicIntervalManager::RC_KEY_USE_POPUP) == 1;
    log.Proc(std::string("EnablePopup: ") + (EnablePopup ? "True" : "False"));
    _context = std::move(context);
    IsInited = true;
    log.End();
    return true;
}

// May be called repeatedly: the schedule ignores a start while its timer runs, and the handle test
// keeps a second show loop from running beside the first.
void DISManager::Start() {
    if (!IsInited) {
        return;
    }
    DynamicIntervalManager::StartUpdate();
    if (!_coUpdater.IsRunning()) {
        _coUpdater = Core::App::Coroutine(Co_UpdateTimer());
    }
}

// A kept callback is dropped without being called. Lowering the waiting flag makes later show
// commands answer false until a restarted loop waits for one again.
void DISManager::Stop() {
    if (!IsInited || !_coUpdater.IsRunning()) {
        return;
    }
    Core::App::ReleaseCoroutine(_coUpdater);
    IsWaitingForCommandToShow = false;
    _doneCallbackForTryShowInterstitial = nullptr;
    DynamicIntervalManager::StopUpdate();
}

void DISManager::ResetInterval() {
    DynamicIntervalManager::ResetInterval();
}

// Lowering the flag is the command itself; the loop notices it at its next poll. A second call
// before the loop waits again finds the flag down, gets false at once and leaves the first
// callback in place.
void DISManager::TryShowInterstitial(std::function<void(bool)> callback) {
    if (IsInited && !_context->AutoInterstitialExposure && IsWaitingForCommandToShow) {
        _doneCallbackForTryShowInterstitial = std::move(callback);
        IsWaitingForCommandToShow = false;
        return;
    }
    if (callback) {
        callback(false);
    }
}

void DISManager::SetAutoInterstitialExposure(bool isAuto) {
    if (!IsInited) {
        return;
    }
    // Works on a copy, so whoever still holds the former context sees no change in it.
    auto context = std::make_shared<DISContext>(*_context);
    context->AutoInterstitialExposure = isAuto;
    _context = std::move(context);
    // The loop treats the lowered flag like a show command, whichever value isAuto has, and goes
    // on to the popup and interstitial with no callback to answer.
    IsWaitingForCommandToShow = false;
}

bool DISManager::Paused() {
    return DynamicIntervalManager::Paused;
}

void DISManager::set_Paused(bool value) {
    DynamicIntervalManager::Paused = value;
}

platform::Routine DISManager::Co_UpdateTimer() {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Co_UpdateTimer");
    log.Begin();
    Proc("Waiting Interval", "Waiting Interval");
    while (true) {
        co_await WaitStepsWhile([] { return !DynamicIntervalManager::IsIntervalOver; });
        // Once ads are removed nothing is shown or granted; the schedule stays where it is.
        co_await WaitStepsWhile([] { return !_context->IsEnableInterstitial(); });
        Proc("Waiting IS ready", "Waiting IS ready");
        co_await WaitStepsWhile([] { return !_context->IsInterstitialReady(); });
        if (!_context->AutoInterstitialExposure) {
            // The loop stays here until TryShowInterstitial or SetAutoInterstitialExposure lowers
            // the flag.
            IsWaitingForCommandToShow = true;
            co_await WaitStepsWhile([] { return IsWaitingForCommandToShow; });
        }
        Proc("Show Popup", "Showing popup");
        // The timer sets CurrentIntervalData before it raises IsIntervalOver, so there is an entry
        // to read here. The copy keeps one set of values for the popup, the reward and the log
        // across the waits below.
        const IntervalData interval = *DynamicIntervalManager::CurrentIntervalData;
        const bool withPopup = EnablePopup && interval.NeedPopupExposure;
        if (withPopup) {
            co_await Co_PopupViewProc(interval.RewardAmount);
        }
        Proc("Show IS", "Showing Interstitial");
        co_await Co_ShowInterstitial();
        // The member is emptied before the call, so the callback is answered once and cannot be
        // met again in a later round. True means that the interstitial step has ended, whatever
        // its outcome.
        if (auto done = std::exchange(_doneCallbackForTryShowInterstitial, nullptr)) {
            done(true);
        }
        const std::string rewardText = "Request reward. reward: " + std::to_string(interval.RewardAmount);
        Proc(rewardText, rewardText);
        // An amount alone grants nothing: 50 with EnablePopup off leaves withPopup false and
        // requests no reward.
        if (interval.RewardAmount > 0 && withPopup) {
            _context->RequestRewardDistribution(interval.RewardAmount);
            _printer->set_Log("Rewarded");
        }
        Proc("increase view count", "Increase view count");
        // Lowers IsIntervalOver, which lets the timer count this show and start the next interval.
        // Without it the first wait of the loop would pass at once and the same interval would be
        // shown again.
        DynamicIntervalManager::MoveNextInterval();
        Proc("Waiting Interval", "Waiting Interval");
    }
}

// Without a view it returns early and the loop goes on to the interstitial. Otherwise there is no
// time limit: the loop continues only when the view calls its hide callback.
platform::Routine DISManager::Co_PopupViewProc(std::int32_t rewardAmount) {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Co_PopupViewProc");
    log.Begin();
    if (!CreatePopupView()) {
        log.Stop("no popup view");
        co_return;
    }
    log.Proc("Show Popup");
    // Shared with the close callback, so that a close after the loop stopped reaches nothing.
    auto waiter = std::make_shared<Util::CoroutineWaiter>();
    PopupView()->Show(rewardAmount, [waiter] { waiter->Signal(); });
    co_await waiter->Wait();
    log.Proc("Hide Popup");
    log.End();
}

// Has no time limit either, so the whole loop depends on the host calling done, also after a
// failed show.
platform::Routine DISManager::Co_ShowInterstitial() {
    auto waiter = std::make_shared<Util::CoroutineWaiter>();
    _context->TryShowInterstitial([waiter] { waiter->Signal(); });
    co_await waiter->Wait();
}

bool DISManager::CreatePopupView() {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("CreatePopupView");
    log.Begin();
    if (PopupView() != nullptr) {
        log.End("Already created view.");
        return true;
    }
    const std::string path = _context->GetPopupViewPrefabPath();
    if (path.empty()) {
        log.Error("PopupView path is null or empty");
        return false;
    }
    const platform::GameObject* prefab = platform::Resources::Load(path);
    // The template is checked before it is copied, so one without a popup view never puts an
    // object into the scene.
    if (prefab == nullptr || ViewOf(*prefab) == nullptr) {
        log.Error("Failed to load resource. path: " + path);
        return false;
    }
    platform::GameObject* copy = platform::Object::Instantiate(*prefab);
    IPopupView* view = copy != nullptr ? ViewOf(*copy) : nullptr;
    if (view == nullptr) {
        if (copy != nullptr) {
            platform::Object::Destroy(copy);
        }
        log.Error("Failed to instantiate popupView. path: " + path);
        return false;
    }
    // The view is made once and kept in static state, so it has to outlive scene changes.
    platform::Object::DontDestroyOnLoad(copy);
    // IPopupView is no component type, so a cross cast finds the component for the Ref to track.
    // PopupView casts back on each use and gives nullptr once the component is gone, which makes
    // the next call here build a new copy.
    _popupView = dynamic_cast<platform::Component*>(view);
    view->Init();
    log.End();
    return true;
}

IPopupView* DISManager::PopupView() {
    return _popupView ? dynamic_cast<IPopupView*>(_popupView.Get()) : nullptr;
}

IPopupView* DISManager::ViewOf(const platform::GameObject& object) {
    for (platform::Component* component : object.GetComponents<platform::Component>()) {
        if (auto* view = dynamic_cast<IPopupView*>(component)) {
            return view;
        }
    }
    return nullptr;
}

void DISManager::Proc(std::string_view text, std::string screenText) {
    Printer().GetFuncPrinter("Co_UpdateTimer").Proc(text);
    _printer->set_Log(std::move(screenText));
}

Util::LogClassPrinter& DISManager::Printer() {
    static Util::LogClassPrinter printer("FT.DISWP.Manager", "#e05fff");
    return printer;
}

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
