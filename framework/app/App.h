#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "platform/core/log/LogType.h"
#include "platform/core/loop/RuntimePlatform.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/runtime/time/DateTime.h"

namespace Orrivane::Core {

// The framework's one component that lives for the whole process: it sits in the scene "Loader", starts
// the consent step, loads the publisher profile, fixes the frame rate and the log filter and hands logged
// errors to the crash reporter when it wakes, then brings the framework up one step per frame, and hosts
// the frame-stepped routines of framework code that has no component of its own, so that they go on across
// scene loads. It also keeps the language setting and the initialisation mark that the loading screen
// waits for.
class App : public platform::Behaviour {
public:
    // The short sides SetResolution knows.
    enum class ResolutionType { Native = 0, _540 = 1, _720 = 2, _900 = 3, _1080 = 4 };

    // The language used when none was chosen or the stored code is no language.
    static constexpr platform::SystemLanguage DEFAULT_LAN = platform::SystemLanguage::English;

    // The registered app object; unset until the first app object wakes.
    static inline platform::Ref<App> singleton;
    // Set once the app-analytics back end reported itself available; written by its check's worker.
    static inline std::atomic<bool> IsInitedFirebase = false;
    // Set from wake-up until the consent step has called back.
    static inline std::atomic<bool> IsWaitingUMPProc = false;
    // False from wake-up until the start-up sequence has passed its last wait.
    bool _isInitialized = false;
    // The social SDK step has run in this process.
    static inline bool _initFB = false;
    // Local time of the last pause.
    platform::DateTime _pausedTime;
    // The game's start-up hook, run at every wake-up once the app object is registered. The game installs
    // it at boot, as the framework knows no game code; empty, nothing runs.
    static inline std::function<void()> startUpHook;

    // Starts `routine` on the registered app object, where it runs across scene loads until it ends or is
    // stopped; an empty handle (logged) while no app object is registered.
    static platform::RoutineHandle Coroutine(platform::Routine routine);
    // Stops a routine started on the app object.
    static void CancelCoroutine(const platform::RoutineHandle& handle);
    // Stops the routine in `slot`, then starts `routine` there; an empty routine leaves the slot empty.
    static void SwapCoroutine(platform::RoutineHandle& slot, platform::Routine routine);
    // Stops the routine in `slot` and empties the slot.
    static void ReleaseCoroutine(platform::RoutineHandle& slot);
    // The realtime database's address of this build's flag under `folder` ("error_log"): the folder, the
    // application identifier, the platform and the version; empty when no database is set.
    static std::string RealtimeDatabaseUrl(const std::string& folder);
    // True when an app object is registered and its start-up sequence has passed its last wait.
    static bool IsInitialized();

    // The chosen language, read once from the preference "sa_l" (English when unset or no language).
    static platform::SystemLanguage Language();
    // Chooses a language; a change is stored and marked as the user's choice.
    static void set_Language(platform::SystemLanguage value);
    // Whether the user changed the language (the preference "sa_cl").
    static bool IsChangedLanguage();
    static void set_IsChangedLanguage(bool value);

    // The screen at the type's short side (540 for any type it does not know), or at its native size.
    static void SetResolution(ResolutionType type);
    // The screen with its short side at `resShort` and the aspect kept; native when the screen is smaller.
    static void SetResolution(int resShort);

    // Activates the app object and keeps it through scene loads.
    static void RegistDontDestroy();
    // Raised when the A/B service changed remote-configuration values.
    static platform::Event<>& OnChangedRemoteConfig() { return _onChangedRemoteConfig; }

    // Starts the consent step, loads the profile, sets the log filter and frame rate, registers the single
    // app object and installs the error hook.
    void Awake() override;
    // Runs the start-up sequence (StartUp) on the app object.
    void Start() override;
    // Pauses the session count while the application is in the background and resumes it after; a return
    // after more than 5 s reports an app activation to the social SDK.
    void OnApplicationPause(bool pauseStatus) override;
    // Stops the session count and saves the session.
    void OnApplicationQuit() override;
    // The registered app object takes its error hook along.
    void OnDestroy() override;

private:
    // The start-up sequence: brings the framework up one step per frame and finally marks the
    // application initialised.
    platform::Routine StartUp();
    // Waits, a frame at a time, for the consent step; says so once it has waited 30 s.
    platform::Routine WaitForConsent();
    // The session, installation and device records.
    static void InitRecords();
    // The social SDK, once per process: started, or told of an activation when it runs already.
    static void InitSocial();
    // Loads the static remote tables through the parser named in the build.
    static platform::Routine InitStatics();
    // The ad manager's start, which answers before it returns.
    static platform::Routine InitAdManager();
    // The second ads SDK and its native in-game ads.
    static void InitSecondAds();
    // Advertiser tracking on in the social SDK.
    static void EnableAdvertiserTracking();
    // The live-ops A/B values over the remote configuration, for at most 5 s in all.
    static platform::Routine Co_UpdateRemoteConfigWithByteBrew();
    // Asks for the notification permission and schedules the game's notifications.
    static platform::Routine InitNotifications();
    // Release builds refuse a version that is not "x.y.0": they report it and quit.
    static void GuardReleaseVersion();
    // The play-time beacon of development builds: one PUT once 600 s of game time have passed.
    platform::Routine Co_SendPlayTime();
    // An info line of the start-up sequence.
    static void Log(const std::string& text);
    // The device record is ready: development builds print the records' figures.
    static void OnDeviceInfoReady();
    // Hands an error or exception line to the crash reporter's log, on the main thread.
    static void OnLogMessage(const std::string& text, const std::string& stackTrace, platform::LogType type);
    // The back-end check: waits up to 15 s for the app-analytics back end's dependency check; when it
    // answers available, marks it (IsInitedFirebase) and sets the "version" user property.
    platform::Routine InitFirebase();
    // The registered app object, or nullptr after logging which operation found none.
    static App* Registered(const char* operation);

    static inline platform::SystemLanguage language_ = platform::SystemLanguage::Unknown;
    static inline platform::Event<> _onChangedRemoteConfig;
    // The error hook's id, while installed.
    static inline int logHook_ = 0;
};

}  // namespace Orrivane::Core
