/*
 * Brings the game up step by step and passes application events on. Awake registers the first
 * object as singleton, starts the consent step and hooks the log; Start then runs StartUp, a
 * routine that waits for consent, starts the services in a fixed order with frames in between, and
 * sets _isInitialized near its end. Steps that need an answer poll a flag once a frame until a
 * callback changes it. The static coroutine helpers run other code's routines on the registered
 * object, and pause and quit events reach the session tracker from here.
 */
#include "framework/app/App.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ads/AdManager.h"
#include "framework/ads/AppOpenAdManager.h"
#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/Attribution/AdjustVersionHelper.h"
#include "framework/analytics/DeviceInfo/DeviceInfoManager.h"
#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/analytics/Performance/FirebasePerformance.h"
#include "framework/analytics/Performance/PerformanceManager.h"
#include "framework/analytics/Session/SessionTimeTracker.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/User.h"
#include "framework/app/abtest/ByteBrewABTestHelper.h"
#include "framework/app/consent/UMPHelper.h"
#include "framework/app/devtools/SlackLogger.h"
#include "framework/app/notifications/MobileNotificationRegister.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/Helper.h"
#include "framework/app/statics/Parser.h"
#include "framework/purchases/PaymentManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/MainThread.h"
#include "platform/core/loop/QualitySettings.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/text/Text.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Services.h"
#include "platform/services/analytics/AppAnalytics.h"
#include "platform/services/appopen/AppOpenAds.h"
#include "platform/services/http/HttpClient.h"
#include "platform/services/social/SocialSdk.h"

namespace Orrivane::Core {

using platform::SystemLanguage;

namespace {

// The language and its changed flag are stored on the device under these names; renaming one would
// leave a player's stored value behind unread.
constexpr const char* kLanguageKey = "sa_l";
constexpr const char* kChangedLanguageKey = "sa_cl";
// How long the start-up waits for the app-analytics back end's answer.
constexpr double kFirebaseCheckSeconds = 15.0;
// How long the A/B step waits for the live-ops service, both of its waits together.
constexpr double kRemoteConfigSeconds = 5.0;
// Frames left idle after the ad manager's start.
constexpr int kIdleFramesAfterAds = 4;
// When the consent wait says that it still waits.
constexpr double kConsentDiagnosticSeconds = 30.0;
// Game time after which a development build reports that it was played.
constexpr double kPlayTimeBeaconSeconds = 600.0;
// A return after a longer absence counts as an app activation.
constexpr double kActivationAfterSeconds = 5.0;
// A resume after a longer absence may show an interstitial, when the ad manager allows it.
constexpr double kPauseAdAfterSeconds = 90.0;
// Goes to both the prompt event and the ad call in OnApplicationPause, so the two carry the same
// placement.
constexpr const char* kPauseAdPlacement = "paused";
// The parser the static tables go to.
constexpr const char* kParserTypeName = "Orrivane.Statics.Parser";

// A parser of the named type, or none when the build has no such type.
std::unique_ptr<Statics::IParser> CreateParser(std::string_view typeName) {
    // The name is matched exactly; a null result makes InitStatics log an error and end its step.
    if (typeName == kParserTypeName) {
        return std::make_unique<Statics::Parser>();
    }
    return nullptr;
}

// The text with every "." made "_", as the realtime database's paths need.
std::string Underscored(std::string text) {
    // For example, "1.2.0" becomes "1_2_0".
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

}  // namespace

platform::RoutineHandle App::Coroutine(platform::Routine routine) {
    // Without a registered app the routine is dropped unstarted and the caller gets an empty
    // handle, after the error that Registered logs.
    App* app = Registered("Coroutine");
    return app != nullptr ? app->StartCoroutine(std::move(routine)) : platform::RoutineHandle();
}

void App::CancelCoroutine(const platform::RoutineHandle& handle) {
    if (App* app = Registered("CancelCoroutine")) {
        app->StopCoroutine(handle);
    }
}

void App::SwapCoroutine(platform::RoutineHandle& slot, platform::Routine routine) {
    // The old routine is cancelled before the new one starts, so a slot never has two running. A
    // routine without a frame just leaves the slot empty.
    ReleaseCoroutine(slot);
    if (routine.frame()) {
        slot = Coroutine(std::move(routine));
    }
}

void App::ReleaseCoroutine(platform::RoutineHandle& slot) {
    // A finished or empty handle is only cleared, which also spares the error that CancelCoroutine
    // logs when no app is registered.
    if (slot.IsRunning()) {
        CancelCoroutine(slot);
    }
    slot = platform::RoutineHandle();
}

bool App::IsInitialized() {
    // Stays false until StartUp is almost through, and is false too when no app object is
    // registered.
    return singleton && singleton->_isInitialized;
}

SystemLanguage App::Language() {
    // Unknown means not read yet, so the store is read once and then the cached value answers. A
    // stored number that is no defined language gives DEFAULT_LAN, which is not written back.
    if (language_ == SystemLanguage::Unknown) {
        const auto stored = static_cast<SystemLanguage>(
            platform::PlayerPrefs::GetInt(kLanguageKey, static_cast<int>(DEFAULT_LAN)));
        language_ = platform::Enum<SystemLanguage>::IsDefined(stored) ? stored : DEFAULT_LAN;
    }
    return language_;
}

void App::set_Language(SystemLanguage value) {
    // Choosing the cached language again leaves the store and the changed flag untouched.
    if (value == language_) {
        return;
    }
    language_ = value;
    platform::PlayerPrefs::SetInt(kLanguageKey, static_cast<int>(value));
    set_IsChangedLanguage(true);
}

bool App::IsChangedLanguage() {
    // Only a stored 1 counts as changed; set_IsChangedLanguage writes 1 or 0.
    return platform::PlayerPrefs::GetInt(kChangedLanguageKey) == 1;
}

void App::set_IsChangedLanguage(bool value) {
    platform::PlayerPrefs::SetInt(kChangedLanguageKey, value ? 1 : 0);
}

void App::SetResolution(ResolutionType type) {
    switch (type) {
        case ResolutionType::Native:
            platform::Screen::SetResolution(platform::Screen::width(), platform::Screen::height());
            return;
        case ResolutionType::_720:
            SetResolution(720);
            return;
        case ResolutionType::_900:
            SetResolution(900);
            return;
        case ResolutionType::_1080:
            SetResolution(1080);
            return;
        case ResolutionType::_540:
            // Leaves the switch for the 540 call below, which also catches a value that matches
            // none of the cases.
            break;
    }
    SetResolution(540);
}

void App::SetResolution(int resShort) {
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    // Computed in double, since integer division would make every landscape aspect 0. The short
    // side becomes resShort and the other follows the aspect: for 720, a 1080x2160 screen has
    // aspect 2 and becomes 720x1440, and a 2000x1000 screen has aspect 0.5 and becomes 1440x720.
    const double aspect = static_cast<double>(height) / static_cast<double>(width);
    if (aspect < 1.0 && height >= resShort) {
        platform::Screen::SetResolution(static_cast<int>(resShort / aspect), resShort);
    } else if (aspect >= 1.0 && width >= resShort) {
        platform::Screen::SetResolution(resShort, static_cast<int>(aspect * resShort));
    } else {
        // The short side is already below resShort, so the size is kept rather than scaled up:
        // 600x1200 stays as it is for 720.
        platform::Screen::SetResolution(width, height);
    }
}

void App::RegistDontDestroy() {
    if (App* app = Registered("RegistDontDestroy")) {
        app->gameObject().SetActive(true);
        platform::Object::DontDestroyOnLoad(&app->gameObject());
    }
}

void App::Awake() {
    platform::Log::Info("[Orrivane.App.Awake] Proc. UMP call.");
    // Raised before the call, because a callback that came during RunUMPProc would otherwise be
    // overwritten and WaitForConsent would never end.
    IsWaitingUMPProc = true;
    Ads::UMPHelper::RunUMPProc([] { IsWaitingUMPProc = false; });
    User::Init(true);
    // Release builds keep only errors in the device log unless this build asks for its logs.
    if (!BuildTools::BuildSetting::IS_DEV() && !BuildTools::BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        platform::Log::SetFilter(platform::LogType::Error);
    }
    _isInitialized = false;
    platform::Application::set_targetFrameRate(60);
    platform::QualitySettings::set_vSyncCount(0);
    // The first object to wake becomes the registered one, and a later one destroys its own game
    // object. Awake still runs on for that later object, so the start-up hook below is called for
    // it too, while the singleton test keeps it from adding a log hook.
    if (!singleton) {
        singleton = this;
    } else if (singleton.Get() != this) {
        platform::Object::Destroy(&gameObject());
    }
    if (startUpHook) {
        startUpHook();
    }
    // A non-zero logHook_ means that the hook is in place; adding it twice would report every
    // error twice.
    if (singleton.Get() == this && logHook_ == 0) {
        if (BuildTools::BuildSetting::IS_DEV()) {
            SlackLogger::Init();
        }
        logHook_ = platform::Log::AddMessageHook(OnLogMessage);
    }
}

void App::OnDestroy() {
    // A duplicate destroyed by Awake must not remove the hook or clean up the performance manager
    // that the registered object still uses.
    if (singleton.Get() != this) {
        return;
    }
    if (logHook_ != 0) {
        platform::Log::RemoveMessageHook(logHook_);
        logHook_ = 0;
    }
    OvPerformance::PerformanceManager::Cleanup();
}

void App::OnLogMessage(const std::string& text, const std::string& stackTrace, platform::LogType type) {
    // The hook outlives an engine torn down without its objects' destruction; it stays quiet then.
    if (!singleton || (type != platform::LogType::Error && type != platform::LogType::Exception)) {
        return;
    }
    // Both texts are captured by copy, because a posted report runs after this call has returned
    // and its references may no longer be valid.
    auto report = [text, stackTrace] {
        platform::Services::Get<platform::AppAnalytics>().CrashLog(text + stackTrace);
        if (BuildTools::BuildSetting::IS_DEV()) {
            SlackLogger::Send(text, stackTrace);
        }
    };
    // The services are the main thread's; a worker's error waits for the next frame.
    if (platform::MainThread::IsMainThread()) {
        report();
    } else {
        platform::MainThread::Post(std::move(report));
    }
}

void App::Start() {
    StartCoroutine(StartUp());
}

platform::Routine App::StartUp() {
    Log("Begin");
    // The steps below span many frames, and a scene load among them would otherwise take this
    // object, and the routine it runs, with it.
    platform::Object::DontDestroyOnLoad(&gameObject());
    co_await platform::NextFrame{};

    // Nothing below starts until the consent step has reported its end, so attribution, social,
    // analytics and ad set-up all come after it.
    co_await WaitForConsent();
    InitRecords();
    co_await platform::NextFrame{};

    AdjustVersionHelper::InitAdjust();
    co_await platform::NextFrame{};

    InitSocial();
    co_await platform::NextFrame{};

    Log("Proc PaymentManager. Begin");
    PaymentManager::Initialize();
    Log("Proc PaymentManager. End");
    co_await platform::NextFrame{};

    co_await InitStatics();

    Log("Proc AudioManager. Use CustomSoundManager");
    co_await platform::NextFrame{};

    Log("Proc Analytics v2. Begin");
    AnalyticsV2::AnalyticsSender::Init();
    Log("Proc Analytics v2. End");
    co_await platform::NextFrame{};

    co_await InitAdManager();
    // These frames come on top of the ones that InitAdManager may have spent waiting.
    for (int frame = 0; frame < kIdleFramesAfterAds; ++frame) {
        co_await platform::NextFrame{};
    }

    InitSecondAds();
    co_await platform::NextFrame{};

    EnableAdvertiserTracking();
    co_await platform::NextFrame{};

    Log("Proc RemoteConfig. GameAnalytics remote config is not used");
    co_await platform::NextFrame{};

    co_await Co_UpdateRemoteConfigWithByteBrew();
    co_await InitNotifications();

    Log("Proc AppOpenAd. Begin");
    Ads::AppOpenAdManager::Instance().LoadAd();
    Log("Proc AppOpenAd. End");
    co_await platform::NextFrame{};

    Log("Proc Init Firebase. Begin");
    co_await InitFirebase();
    Log("Proc Init Firebase. End");
    // Means that the sequence has got this far, not that every service answered: the remote-config
    // and app-analytics steps give up after their time limits. OnApplicationPause does no
    // activation and shows no pause ad before this is set.
    _isInitialized = true;
    co_await platform::NextFrame{};

    Log("Proc. Foot tail");
    GuardReleaseVersion();
    Log("End");
    if (BuildTools::BuildSetting::IS_DEV() && !BuildTools::BuildSetting::IS_DeployAll() &&
        !platform::Application::isEditor()) {
        StartCoroutine(Co_SendPlayTime());
    }
    OvPerformance::PerformanceManager::Instance().StartMeasurement();
}

platform::Routine App::WaitForConsent() {
    bool reported = false;
    // Unscaled time keeps running when the game's time scale is 0, so the diagnostic still comes
    // then.
    const double since = platform::Time::unscaledTimeAsDouble();
    while (IsWaitingUMPProc) {
        // The wait has no end of its own; a silent consent service at least leaves a trace.
        if (!reported && platform::Time::unscaledTimeAsDouble() - since >= kConsentDiagnosticSeconds) {
            reported = true;
            platform::Log::Warning(
                "[Orrivane.App.Start] Proc UMP. Still waiting for the consent step after 30 s");
        }
        co_await platform::NextFrame{};
    }
}

void App::InitRecords() {
    // Has to come before the device info, since OnDeviceInfoReady reads the tracker in development
    // builds and its readers throw before Initialize.
    Analytics::Session::SessionTimeTracker::Initialize();
    Analytics::DeviceInfo::DeviceInstallationInfo::RecordAccessDate();
    Analytics::DeviceInfo::DeviceInfoManager::Initialize(OnDeviceInfoReady);
}

void App::InitSocial() {
    if (_initFB) {
        return;
    }
    Log("Proc Facebook. Begin");
    auto& social = platform::Services::Get<platform::SocialSdk>();
    // An SDK that is already up only needs the activation. Otherwise the activation waits for the
    // Init callback, while this step goes on at once and marks itself done.
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        social.Init([] { platform::Services::Get<platform::SocialSdk>().ActivateApp(); });
    }
    Log("Proc Facebook. End");
    _initFB = true;
}

platform::Routine App::InitStatics() {
    Log("Proc Statics. Begin");
    std::unique_ptr<Statics::IParser> parser = CreateParser(kParserTypeName);
    // Only this step ends here; StartUp goes on with the next one, and the tables are not marked
    // as initialized.
    if (!parser) {
        platform::Log::Error(std::string("[Orrivane.App.Start] Proc Statics. Fail. ") + kParserTypeName +
                             " is null");
        co_return;
    }
    // Shared with the callback, so that the flag still exists if the answer comes after this
    // routine is gone.
    auto waiting = std::make_shared<bool>(true);
    Statics::Helper::Init(std::move(parser));
    Statics::Helper::Load([waiting](bool isSuccess) {
        *waiting = false;
        // A failed load ends the wait as well, but without marking the database as initialized.
        if (isSuccess) {
            Statics::DataBase::SetInitialized();
        }
    });
    // Without a time limit: the callback alone ends this wait. If it has already run inside Load,
    // no frame is spent here.
    while (*waiting) {
        co_await platform::NextFrame{};
    }
    Log("Proc Statics. End");
}

platform::Routine App::InitAdManager() {
    Log("Proc AdManager. Begin");
    // Shared for the same reason as in InitStatics. This wait has no time limit either, so the
    // later steps depend on the ad manager calling back.
    auto waiting = std::make_shared<bool>(true);
    Ads::AdManager::Init([waiting] { *waiting = false; });
    while (*waiting) {
        co_await platform::NextFrame{};
    }
    Log("Proc AdManager. End");
}

void App::InitSecondAds() {
    Log("Proc Pangle. Begin");
    // Native ads are started from the first callback, so they come after the initialization they
    // follow. The step waits for neither, and the end message below says only that the call was
    // made.
    platform::Services::Get<platform::AppOpenAds>().Initialize(
        [] { platform::Services::Get<platform::AppOpenAds>().InitializeNativeAds([] {}); });
    Log("Proc Pangle. End");
}

void App::EnableAdvertiserTracking() {
    Log("Proc Facebook SetAdvertiserTrackingEnabled(True). Begin");
    auto& social = platform::Services::Get<platform::SocialSdk>();
    // InitSocial started the SDK without waiting for it, so readiness is asked again here; the
    // setting is passed on only when the SDK is up.
    if (social.IsInitialized()) {
        social.SetAdvertiserTrackingEnabled(true);
    }
    Log("Proc Facebook SetAdvertiserTrackingEnabled(True). End");
    Log("Proc Facebook Audience Network. Not used");
}

platform::Routine App::Co_UpdateRemoteConfigWithByteBrew() {
    constexpr const char* kTrace = "OV_RemoteConfig_b";
    constexpr const char* kLog = "[Orrivane.App.Co_UpdateRemoteConfigWithByteBrew] ";
    // Each way out of this routine has to stop the trace, so a new early return needs its own
    // StopTrace call.
    AnalyticsV2::FirebasePerformance::StartTrace(kTrace);
    platform::Log::Info(std::string(kLog) + "BEGIN");
    ABTestHelper::ByteBrewABTestHelper::Init();
    // One budget runs through both loops: if the service takes 3 s to come up, 2 s are left for
    // its answer.
    double budget = kRemoteConfigSeconds;
    while (!ABTestHelper::ByteBrewABTestHelper::IsInited()) {
        co_await platform::NextFrame{};
        // Taken off after the frame has passed, with that frame's time. The step stops only below
        // zero, so a budget of exactly 0 allows one more frame.
        budget -= platform::Time::deltaTime();
        if (budget < 0.0) {
            platform::Log::Info(std::string(kLog) + "STOP. Timeout");
            AnalyticsV2::FirebasePerformance::StopTrace(kTrace);
            co_return;
        }
    }
    platform::Log::Info(std::string(kLog) + "CALL | ByteBrewABTestHelper.UpdateRemoveConfig");
    // The answer may come after the step gave up; it must find its flag alive.
    auto waiting = std::make_shared<bool>(true);
    // The callback stays active after a timeout, so listeners of _onChangedRemoteConfig may be
    // called when start-up has already moved on. They are called only when the service reports a
    // change.
    ABTestHelper::ByteBrewABTestHelper::UpdateRemoveConfig([waiting](bool isChanged) {
        *waiting = false;
        platform::Log::Info(std::string(kLog) +
                            "CALLBACK | ByteBrewABTestHelper.UpdateRemoveConfig | isChanged: " +
                            (isChanged ? "True" : "False"));
        if (isChanged && _onChangedRemoteConfig.listenerCount() > 0) {
            _onChangedRemoteConfig.Invoke();
        }
    });
    while (*waiting) {
        co_await platform::NextFrame{};
        budget -= platform::Time::deltaTime();
        if (budget < 0.0) {
            platform::Log::Info(std::string(kLog) + "STOP. Timeout waiting for UpdateRemoveConfig");
            platform::Log::Info(std::string(kLog) + "END");
            AnalyticsV2::FirebasePerformance::StopTrace(kTrace);
            co_return;
        }
    }
    platform::Log::Info(std::string(kLog) + "END");
    AnalyticsV2::FirebasePerformance::StopTrace(kTrace);
}

platform::Routine App::InitNotifications() {
    Log("Proc MobileNotification. Begin");
    MobileNotificationRegister::Initilize();
    // Registration below needs this flag. The wait has no time limit, so the remaining steps start
    // only once it is set.
    while (!MobileNotificationRegister::isInitialized) {
        co_await platform::NextFrame{};
    }
    MobileNotificationRegister::RegistMobileNotification();
    Log("Proc MobileNotification. End");
}

void App::GuardReleaseVersion() {
    if (BuildTools::BuildSetting::IS_DEV()) {
        return;
    }
    const std::string& version = platform::Application::version();
    const std::vector<std::string_view> parts = platform::Text::Split(version, '.');
    // A release must have three parts and end in 0: "2.1.0" stays, while "2.1.3" and the two-part
    // "2.1" send the event and quit. The comparison is with text, so a last part of "00" is
    // refused as well.
    if (parts.size() == 3 && parts[2] == "0") {
        return;
    }
    // Sent before Quit, so that the refused version is handed to analytics first.
    AnalyticsV2::AnalyticsSender::CustomEvent().Send("invalid_ver", {{"version", version}}, {}, {}, false,
                                                     false);
    platform::Application::Quit();
}

platform::Routine App::Co_SendPlayTime() {
    double played = 0.0;
    while (played < kPlayTimeBeaconSeconds) {
        co_await platform::NextFrame{};
        // Adds up frame times rather than comparing clock readings, so the count follows the
        // frames the game has run.
        played += platform::Time::deltaTime();
    }
    const std::string url = RealtimeDatabaseUrl("test_log");
    // Empty when no database endpoint is configured; nothing is sent then.
    if (url.empty()) {
        co_return;
    }
    // The routine ends without waiting for the request or looking at its result.
    platform::HttpClient::Start(platform::HttpRequest::PutText(url, "1", "application/json"));
}

std::string App::RealtimeDatabaseUrl(const std::string& folder) {
    std::string root = platform::ServiceSettings::Get<std::string>("endpoints/realtimeDatabase", "");
    // Tested first, because back() on an empty string is undefined. Callers take the empty result
    // to mean that there is no endpoint.
    if (root.empty()) {
        return root;
    }
    // Added only when missing, so the root may be configured with or without its closing slash.
    if (root.back() != '/') {
        root.push_back('/');
    }
    // For folder "test_log", identifier "a.b.c" and version "1.2.0" on Android, the part after the
    // root is "test_log/a_b_c/aos/1_2_0.json". Every platform but Android gets "ios".
    return root + folder + "/" + Underscored(platform::Application::identifier()) + "/" +
           (platform::Application::platform() == platform::RuntimePlatform::Android ? "aos" : "ios") + "/" +
           Underscored(platform::Application::version()) + ".json";
}

platform::Routine App::InitFirebase() {
    // The check answers on the back end's own time; the flag outlives this routine if it gives up.
    const auto waiting = std::make_shared<std::atomic<bool>>(true);
    platform::Services::Get<platform::AppAnalytics>().CheckDependencies(
        [waiting](platform::DependencyStatus status) {
            if (status == platform::DependencyStatus::Available) {
                // Set before the waiting flag is cleared, so a loop that sees the flag down also
                // sees the outcome. An answer after the time limit still sets it.
                IsInitedFirebase = true;
            } else {
                platform::Log::Error("[Orrivane.App.InitFirebase] Could not resolve all dependencies: " +
                                     nlohmann::json(status).get<std::string>());
            }
            *waiting = false;
        });
    double budget = kFirebaseCheckSeconds;
    while (*waiting) {
        budget -= platform::Time::deltaTime();
        if (budget < 0.0) {
            // Giving up returns to StartUp, which carries on. The version property below is then
            // not set, even if the check succeeds later.
            co_return;
        }
        co_await platform::NextFrame{};
    }
    if (IsInitedFirebase) {
        platform::Services::Get<platform::AppAnalytics>().SetUserProperty("version",
                                                                          platform::Application::version());
    }
    co_await platform::NextFrame{};
}

// Inside this class a plain Log means this function, so the platform's logger has to be named in
// full.
void App::Log(const std::string& text) {
    platform::Log::Info("[Orrivane.App.Start] " + text);
}

void App::OnDeviceInfoReady() {
    // The lines below are for development builds only; a release returns before it reads any of
    // these values.
    if (!BuildTools::BuildSetting::IS_DEV()) {
        return;
    }
    using Analytics::DeviceInfo::DeviceInfoManager;
    using Analytics::DeviceInfo::DeviceInstallationInfo;
    using Analytics::Session::SessionTimeTracker;
    // The Korean labels name, in order, the installation date, country code, acquisition channel,
    // days since sign-up, number of days with a visit, session count, total play time, today's
    // play time and the user's total play time.
    platform::Log::Info("기기 설치일 출력 : " + DeviceInstallationInfo::InstallationDate().ToString());
    platform::Log::Info("국가 코드 : " + DeviceInfoManager::CountryCode());
    platform::Log::Info("유저 유입 채널 출력 : " + DeviceInstallationInfo::UserAcquisitionChannel());
    platform::Log::Info("가입 기준 경과일수 출력 : " +
                        std::to_string(DeviceInstallationInfo::GetDaysSinceInstallation()));
    platform::Log::Info("접속한 날짜 수 출력 : " +
                        std::to_string(DeviceInstallationInfo::GetActiveDaysCount()));
    platform::Log::Info("세션 카운트 출력 : " + std::to_string(SessionTimeTracker::GetSessionCount()));
    platform::Log::Info("누적 플레이 타임 출력 : " +
                        platform::Number::ToString(SessionTimeTracker::GetTotalPlayTimeSeconds()));
    platform::Log::Info("오늘 플레이 타임 출력 : " +
                        platform::Number::ToString(SessionTimeTracker::GetTodayPlayTimeSeconds()));
    platform::Log::Info("누적 유저 플레이 타임 출력 : " +
                        platform::Number::ToString(SessionTimeTracker::GetUserTotalPlayTimeSeconds()));
}

void App::OnApplicationPause(bool pauseStatus) {
    platform::Log::Info(std::string("[Orrivane.App.OnApplicationPause] Begin. pauseStatus: ") +
                        (pauseStatus ? "True" : "False"));
    if (pauseStatus) {
        // Does nothing before InitRecords has made the tracker, so a pause during the consent wait
        // passes through here without an error.
        Analytics::Session::SessionTimeTracker::Pause();
        OvPerformance::PerformanceManager::Instance().Pause();
        // The resume branch measures the absence from this time, so it has to be taken on every
        // pause.
        _pausedTime = platform::DateTime::Now();
    } else {
        Analytics::Session::SessionTimeTracker::Resume();
        OvPerformance::PerformanceManager::Instance().Resume();
        const double away = (platform::DateTime::Now() - _pausedTime).TotalSeconds();
        auto& social = platform::Services::Get<platform::SocialSdk>();
        // After 3 s away nothing more happens; after 60 s the app counts as activated again; after
        // 120 s the pause ad is tried as well, if EnablePauseAd is on. Both limits are strict, and
        // the ad test sits inside the activation branch, so it too needs a finished start-up.
        if (away > kActivationAfterSeconds && _isInitialized) {
            if (social.IsInitialized()) {
                social.ActivateApp();
            }
            if (Ads::AdManager::EnablePauseAd && away > kPauseAdAfterSeconds) {
                // Sent before the ad call and whatever its outcome, so this event alone does not
                // show that an ad appeared.
                AnalyticsV2::AnalyticsSender::AdsInterstitialEvent().Prompt(kPauseAdPlacement);
                Ads::AdManager::ShowInterstitialByCondition(nullptr, kPauseAdPlacement);
            }
        }
    }
    platform::Log::Info("[Orrivane.App.OnApplicationPause] End");
}

void App::OnApplicationQuit() {
    // Stops the counting thread and saves the record. The engine's shutdown handler calls Quit
    // once more; by then the thread is already joined, and the record is saved again with a later
    // end time.
    Analytics::Session::SessionTimeTracker::Quit();
}

App* App::Registered(const char* operation) {
    // The operation's name appears in the log, so the error shows which call came without an app.
    // The result is null then, and callers have to test it.
    if (!singleton) {
        platform::Log::Error(std::string("[Orrivane.App.") + operation +
                             "] STOP | No app object is registered");
    }
    return singleton.Get();
}

}  // namespace Orrivane::Core
