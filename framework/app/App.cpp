#include "framework/app/App.h"

#include <atomic>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/analytics/Session/SessionTimeTracker.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/User.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/QualitySettings.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/records/Enum.h"
#include "platform/services/Services.h"
#include "platform/services/analytics/AppAnalytics.h"

namespace Orrivane::Core {

using platform::SystemLanguage;

namespace {

constexpr const char* kLanguageKey = "sa_l";
constexpr const char* kChangedLanguageKey = "sa_cl";
// How long the start-up waits for the app-analytics back end's answer.
constexpr double kFirebaseCheckSeconds = 15.0;

}  // namespace

platform::RoutineHandle App::Coroutine(platform::Routine routine) {
    App* app = Registered("Coroutine");
    return app != nullptr ? app->StartCoroutine(std::move(routine)) : platform::RoutineHandle();
}

void App::CancelCoroutine(const platform::RoutineHandle& handle) {
    if (App* app = Registered("CancelCoroutine")) {
        app->StopCoroutine(handle);
    }
}

void App::SwapCoroutine(platform::RoutineHandle& slot, platform::Routine routine) {
    ReleaseCoroutine(slot);
    if (routine.frame()) {
        slot = Coroutine(std::move(routine));
    }
}

void App::ReleaseCoroutine(platform::RoutineHandle& slot) {
    if (slot.IsRunning()) {
        CancelCoroutine(slot);
    }
    slot = platform::RoutineHandle();
}

bool App::IsInitialized() {
    return singleton && singleton->_isInitialized;
}

SystemLanguage App::Language() {
    if (language_ == SystemLanguage::Unknown) {
        const auto stored = static_cast<SystemLanguage>(
            platform::PlayerPrefs::GetInt(kLanguageKey, static_cast<int>(DEFAULT_LAN)));
        language_ = platform::Enum<SystemLanguage>::IsDefined(stored) ? stored : DEFAULT_LAN;
    }
    return language_;
}

void App::set_Language(SystemLanguage value) {
    if (value == language_) {
        return;
    }
    language_ = value;
    platform::PlayerPrefs::SetInt(kLanguageKey, static_cast<int>(value));
    set_IsChangedLanguage(true);
}

bool App::IsChangedLanguage() {
    return platform::PlayerPrefs::GetInt(kChangedLanguageKey) == 1;
}

void App::set_IsChangedLanguage(bool value) {
    platform::PlayerPrefs::SetInt(kChangedLanguageKey, value ? 1 : 0);
}

void App::RegistDontDestroy() {
    if (App* app = Registered("RegistDontDestroy")) {
        app->gameObject().SetActive(true);
        platform::Object::DontDestroyOnLoad(&app->gameObject());
    }
}

void App::Awake() {
    User::Init(true);
    // Release builds keep only errors in the device log unless this build asks for its logs.
    if (!BuildTools::BuildSetting::IS_DEV() && !BuildTools::BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        platform::Log::SetFilter(platform::LogType::Error);
    }
    _isInitialized = false;
    platform::Application::set_targetFrameRate(60);
    platform::QualitySettings::set_vSyncCount(0);
    if (!singleton) {
        singleton = this;
    } else if (singleton.Get() != this) {
        platform::Object::Destroy(&gameObject());
    }
    if (startUpHook) {
        startUpHook();
    }
}

void App::Start() {
    StartCoroutine(StartUp());
}

platform::Routine App::StartUp() {
    platform::Log::Info("[Orrivane.App.Start] Begin");
    platform::Object::DontDestroyOnLoad(&gameObject());
    co_await platform::NextFrame{};

    Analytics::Session::SessionTimeTracker::Initialize();
    Analytics::DeviceInfo::DeviceInstallationInfo::RecordAccessDate();
    co_await platform::NextFrame{};

    platform::Log::Info("[Orrivane.App.Start] Proc Analytics v2. Begin");
    AnalyticsV2::AnalyticsSender::Init();
    platform::Log::Info("[Orrivane.App.Start] Proc Analytics v2. End");
    co_await platform::NextFrame{};

    platform::Log::Info("[Orrivane.App.Start] Proc Init Firebase. Begin");
    co_await InitFirebase();
    platform::Log::Info("[Orrivane.App.Start] Proc Init Firebase. End");
    _isInitialized = true;
    co_await platform::NextFrame{};

    platform::Log::Info("[Orrivane.App.Start] Proc. Foot tail");
    platform::Log::Info("[Orrivane.App.Start] End");
}

platform::Routine App::InitFirebase() {
    // The check answers on the back end's own time; the flag outlives this routine if it gives up.
    const auto waiting = std::make_shared<std::atomic<bool>>(true);
    platform::Services::Get<platform::AppAnalytics>().CheckDependencies(
        [waiting](platform::DependencyStatus status) {
            if (status == platform::DependencyStatus::Available) {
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

void App::OnApplicationPause(bool pauseStatus) {
    platform::Log::Info(std::string("[Orrivane.App.OnApplicationPause] Begin. pauseStatus: ") +
                        (pauseStatus ? "True" : "False"));
    if (pauseStatus) {
        Analytics::Session::SessionTimeTracker::Pause();
    } else {
        Analytics::Session::SessionTimeTracker::Resume();
    }
    platform::Log::Info("[Orrivane.App.OnApplicationPause] End");
}

void App::OnApplicationQuit() {
    Analytics::Session::SessionTimeTracker::Quit();
}

App* App::Registered(const char* operation) {
    if (!singleton) {
        platform::Log::Error(std::string("[Orrivane.App.") + operation +
                             "] STOP | No app object is registered");
    }
    return singleton.Get();
}

}  // namespace Orrivane::Core
