/*
 * Runs the start-up loading screen as a chain of coroutines. Start launches Opening, which picks
 * the logo, awaits Loading, then calls Complete and RunVersionGate; the gate ends in Close, either
 * at once or from the popup's answer. Loading drives the game's stage load through installed hooks
 * and feeds frame time to gauge_ while it waits. ChooseLogo has to come before Loading, because it
 * fills the animators and the logo group that Loading plays and fades. The hooks, OnLoadComplete
 * and IsDone are static, so they outlast the object.
 */
#include "framework/app/Loader.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ads/AdManager.h"
#include "framework/ads/AdTestUI.h"
#include "framework/ads/AppOpenAdManager.h"
#include "framework/analytics/AnalyticsSender.h"
#include "framework/app/App.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/User.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/app/update/AppUpdateNotifyManager.h"
#include "framework/util/CollectionExtensions.h"
#include "framework/util/StringExtension.h"
#include "platform/core/input/Input.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/Random.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/text/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace Orrivane::Core {

using platform::Log;
using platform::Time;

namespace {

// Seconds of the ad wait after the start-up has ended.
constexpr float kAdWaitSeconds = 7.0f;
// How much faster than time the drain empties the gauge clock.
constexpr float kDrainSpeed = 5.0f;
// Real seconds between two time-scale lines while the logo fades.
constexpr float kTimeScaleLogSeconds = 5.0f;

// Activates a logo group with full alpha, or deactivates it with none.
void ShowGroup(const platform::Ref<platform::CanvasGroup>& group, bool shown) {
    if (group) {
        group->gameObject().SetActive(shown);
        group->set_alpha(shown ? 1.0f : 0.0f);
    }
}

// Puts the partner's logo into `image` at its native size.
void ShowPartnerLogo(const platform::Ref<platform::Image>& image,
                     const std::shared_ptr<const platform::Sprite>& logo) {
    if (image) {
        image->set_sprite(logo);
        image->SetNativeSize();
    }
}

// Whether the game installed `hook`; a missing one is logged by `name`, and its step is skipped.
template <typename Hook>
bool Installed(const Hook& hook, const char* name) {
    // Calling an empty std::function throws, so each hook is tested here before use; a missing one
    // costs its step but not the rest of the start-up.
    if (!hook) {
        Log::Error(std::string("[Orrivane.Loader.CO_Loading] STOP | no ") + name +
                   " hook is installed; the step is skipped");
    }
    return static_cast<bool>(hook);
}

}  // namespace

void Loader::LogoInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_animator", _animator);
    visitor.Field("_mainLogo", _mainLogo);
    visitor.Field("_subLogos", _subLogos);
}

void Loader::LogoOrrivaneOnly::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_orrivane", _orrivane);
}

void Loader::LogoWithPartner::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_orrivane", _orrivane);
    visitor.Field("_partner", _partner);
}

void Loader::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_loadingGauge", _loadingGauge);
    visitor.Field("_bar", _bar);
    visitor.Field("_loadingMessage", _loadingMessage);
    visitor.Field("_loadingMessageSprites", _loadingMessageSprites);
    visitor.Field("_loadingMessageSprites_kr", _loadingMessageSprites_kr);
    visitor.Field("_loadingMessageSprites_jp", _loadingMessageSprites_jp);
    visitor.Field("_logoOrrivaneOnly", _logoOrrivaneOnly);
    visitor.Field("_logoWithParnter", _logoWithParnter);
}

void Loader::Start() {
    LogMissingReferences();
    StartCoroutine(Opening());
}

void Loader::Update() {
    // Three fingers, so that no ordinary touch of the loading screen opens it.
    if (BuildTools::BuildSetting::IS_DEV() && platform::Input::touchCount() >= 3) {
        Ads::AdTestUI::Create();
    }
}

void Loader::OnEnable() {
    Log::Info("[Orrivane.Loader.OnEnable]");
}

void Loader::OnDisable() {
    Log::Info("[Orrivane.Loader.OnDisable]");
}

void Loader::OnDestroy() {
    Log::Info("[Orrivane.Loader.OnDestroy] Begin");
    if (BuildTools::BuildSetting::IS_DEV()) {
        return;
    }
    // A release whose last version part is not 0 is a promotion build that should not have shipped.
    const std::string& version = platform::Application::version();
    // For "2.5.1" the last part is "1" and the event is sent; for "2.5.0" it is "0" and nothing is
    // sent. A version without a dot is taken whole.
    const std::size_t dot = version.rfind('.');
    const std::string_view last =
        dot == std::string::npos ? std::string_view(version) : std::string_view(version).substr(dot + 1);
    if (Util::CollectionExtensions::IntValue(last, -1) != 0) {
        Core::AnalyticsV2::AnalyticsSender::CustomEvent().Send("last_promo_fail", {{"version", version}}, {},
                                                               {}, false, false);
    }
    Log::Info("[Orrivane.Loader.OnDestroy] End");
}

platform::Routine Loader::Opening() {
    Log::Info("[Orrivane.Loader.Start] Begin");
    // The stage load started in Loading changes the scene, and this object must survive that for
    // its coroutine to reach the closing steps.
    platform::Object::DontDestroyOnLoad(&gameObject());
    ChooseLogo();
    Log::Info("[Orrivane.Loader.Start] Proc Co_Loading");
    co_await Loading();
    Complete();
    RunVersionGate();
}

void Loader::RunVersionGate() {
    // An empty value or "0" for either setting turns the gate off: without a minimum there is
    // nothing to compare, and without a store page the popup's Update answer would have nowhere to
    // lead.
    const std::string minimum =
        LaunchOps::Util::StringExtension::RemoteConfigToString(Statics::RemoteConfig::AO_MV);
    const std::string storePage = LaunchOps::Util::StringExtension::RemoteConfigToString("USPATH_A");
    const std::optional<bool> older =
        minimum.empty() || minimum == "0" || storePage.empty() || storePage == "0"
            ? std::nullopt
            : IsOlderThan(platform::Application::version(), minimum);
    // No verdict is treated like an application that is new enough, so a missing or mismatched
    // setting cannot hold the player on the loading screen.
    if (!older) {
        Close();
        return;
    }
    if (!*older) {
        Close();
        Log::Info("[Orrivane.Loader.Start] End");
        return;
    }
    // The popup answers after this method has returned, so the callback holds its own copy of the
    // store page and a Ref to the loader, tested before use in case the loader is gone by then.
    // Close runs whichever answer is given.
    AppUpdateNotify::AppUpdateNotifyManager::ShowPopup(
        [loader = platform::Ref<Loader>(this),
         storePage](AppUpdateNotify::AppUpdateNotifyManager::EResult result) {
            if (result == AppUpdateNotify::AppUpdateNotifyManager::EResult::Update) {
                platform::Application::OpenURL(storePage);
            }
            if (loader) {
                loader->Close();
            }
            Log::Info("[Orrivane.Loader.Start] End");
        });
}

std::optional<bool> Loader::IsOlderThan(const std::string& version, const std::string& minimum) {
    const std::vector<std::string_view> have = platform::Text::Split(version, '.');
    const std::vector<std::string_view> need = platform::Text::Split(minimum, '.');
    // "1.2" against "1.2.0" gives no verdict instead of counting the absent part as 0.
    if (have.size() != need.size()) {
        return std::nullopt;
    }
    // The first part that differs decides. "1.9.5" against "1.10.0" compares 9 with 10 and is
    // older, where a comparison as text would put "9" after "10". Equal versions run through the
    // loop and are not older.
    for (std::size_t part = 0; part < have.size(); ++part) {
        const int mine = Util::CollectionExtensions::IntValue(have[part], 0);
        const int least = Util::CollectionExtensions::IntValue(need[part], 0);
        if (mine != least) {
            return mine < least;
        }
    }
    return false;
}

void Loader::Close() {
    // The ad check reads the profile's mark, so it must come before the mark is set below. On a
    // first start at stage 1 the ad is therefore held back, and the next start finds the mark and
    // may show it.
    ShowAppOpenAdIfAvailable();
    platform::Object::Destroy(&gameObject());
    if (!User::IsOnOpenAppAds()) {
        User::set_IsOnOpenAppAds(true);
        User::Save();
    }
}

platform::Routine Loader::Loading() {
    // The full size has to be read now, because ShowBar later sets the fill to zero. Without a
    // gauge object the size is zero, but the clock still runs and times the waits.
    gauge_ = LoadingGauge(_loadingGauge ? _loadingGauge->sizeDelta() : platform::Vector2::zero());
    co_await platform::NextFrame{};

    Log::Info("[Orrivane.Loader.CO_Loading] Proc. UI Directing");
    for (const auto& animator : animators_) {
        if (animator) {
            animator->Play("Logo");
        }
    }
    co_await platform::WaitSeconds(1.0f);

    Log::Info("[Orrivane.Loader.CO_Loading] Proc. UI Alpha Directing");
    co_await FadeLogo();

    Log::Info("[Orrivane.Loader.CO_Loading] Proc. Bar Show");
    ShowBar();
    // Done before the stage load starts, since afterwards the current event system could be the
    // stage's own.
    RemoveEventSystem();

    Log::Info("[TALMER.SceneChanger.ChangeScene] Begin");
    if (Installed(stageLoad.changeScene, "change-scene")) {
        stageLoad.changeScene();
    }
    if (Installed(stageLoad.isReadyChangeScene, "ready-to-change-scene")) {
        co_await platform::WaitUntil(stageLoad.isReadyChangeScene);
    }
    Log::Info("[TALMER.SceneChanger.ChangeScene] End");

    // This wait has no time limit: start-up must finish even if the gauge clock has already run
    // out.
    while (!App::IsInitialized()) {
        RunGauge(Time::deltaTime());
        co_await platform::NextFrame{};
    }

    // One clock covers both ad waits. If the app-open ad takes 5 of the 7 seconds, the
    // interstitial gets at most 2.
    float adClock = kAdWaitSeconds;
    Log::Info("[Orrivane.Loader.CO_Loading] Proc. APP_OPEN_ADS");
    co_await WaitForAd([] { return Ads::AppOpenAdManager::Instance().IsAdAvailable(); }, adClock);
    Log::Info("[Orrivane.Loader.CO_Loading] Proc. AD_MONETIZATION");
    co_await WaitForAd(&Ads::AdManager::IsInterstitialReady, adClock);

    Log::Info("[Orrivane.Loader.CO_Loading] Proc. finish timer");
    // The time left on the gauge clock passes at five times normal speed, so 10 remaining seconds
    // take about 2.
    while (gauge_.IsRunning()) {
        RunGauge(kDrainSpeed * Time::deltaTime());
        co_await platform::NextFrame{};
    }
    // Sets the full size outright, whatever the last step computed, and the next line gives it a
    // frame on screen before the stage is told to go on.
    SetGaugeSize(gauge_.endSize);
    co_await platform::NextFrame{};

    Log::Info("[Orrivane.Loader.CO_Loading] End.");
    if (Installed(stageLoad.setReadyMove, "ready-to-move")) {
        stageLoad.setReadyMove();
    }
}

// `ready` is taken by value so that it lives in the coroutine across its frames. `adClock` is a
// reference into the awaiting routine, which must stay suspended until this one ends; the time
// spent here is thereby gone for the next wait. An ad that is ready at once costs no frame.
platform::Routine Loader::WaitForAd(std::function<bool()> ready, float& adClock) {
    while (!ready() && gauge_.IsRunning() && adClock > 0.0f) {
        adClock -= Time::deltaTime();
        RunGauge(Time::deltaTime());
        co_await platform::NextFrame{};
    }
}

platform::Routine Loader::FadeLogo() {
    float progress = 0.0f;
    // Minus infinity makes the first pass log at once; after that the interval is measured in
    // unscaled time, which goes on when the time scale is 0.
    float loggedAt = -std::numeric_limits<float>::infinity();
    while (progress <= 1.0f) {
        // A time scale of 0 stalls the fade; the line says why the logo stays.
        if (Time::unscaledTime() - loggedAt >= kTimeScaleLogSeconds) {
            loggedAt = Time::unscaledTime();
            Log::Info("[Orrivane.Loader.Co_Loading.DirectingWhile] timescale: " +
                      platform::Number::ToString(Time::timeScale()));
        }
        progress += Time::deltaTime();
        if (logoGroup_) {
            logoGroup_->set_alpha(1.0f - progress);
        }
        co_await platform::NextFrame{};
    }
}

// A build without a partner logo shows the first group and plays one animator; with one, the
// second group is shown and both its animators play. The other group is deactivated either way.
void Loader::ChooseLogo() {
    const std::shared_ptr<const platform::Sprite> partner = BuildTools::BuildSetting::PartnerLogo();
    ShowGroup(_logoOrrivaneOnly._canvasGroup, partner == nullptr);
    ShowGroup(_logoWithParnter._canvasGroup, partner != nullptr);
    if (partner == nullptr) {
        animators_ = {_logoOrrivaneOnly._orrivane._animator};
        logoGroup_ = _logoOrrivaneOnly._canvasGroup;
        return;
    }
    ShowPartnerLogo(_logoWithParnter._partner._mainLogo, partner);
    for (const auto& subLogo : _logoWithParnter._partner._subLogos) {
        ShowPartnerLogo(subLogo, partner);
    }
    animators_ = {_logoWithParnter._orrivane._animator, _logoWithParnter._partner._animator};
    logoGroup_ = _logoWithParnter._canvasGroup;
}

void Loader::ShowBar() {
    if (_bar) {
        _bar->SetActive(true);
    }
    if (_loadingMessage) {
        // Hidden first and shown again only once a picture is set, so an empty list or an empty
        // entry leaves no blank image on screen.
        _loadingMessage->gameObject().SetActive(false);
        const SpriteList& pictures = LoadingPictures();
        if (!pictures.empty()) {
            const auto& picture =
                pictures[platform::Random::Shared().Range(0, static_cast<int>(pictures.size()))];
            if (picture) {
                _loadingMessage->set_sprite(picture);
                _loadingMessage->gameObject().SetActive(true);
            }
        }
    }
    // The fade loop ends only after its progress has passed 1, so the alpha is set to exactly 0
    // here.
    if (logoGroup_) {
        logoGroup_->set_alpha(0.0f);
    }
    SetGaugeSize(platform::Vector2::zero());
}

const Loader::SpriteList& Loader::LoadingPictures() const {
    switch (App::Language()) {
        case platform::SystemLanguage::Japanese:
            return _loadingMessageSprites_jp;
        case platform::SystemLanguage::Korean:
            return _loadingMessageSprites_kr;
        default:
            return _loadingMessageSprites;
    }
}

void Loader::RemoveEventSystem() {
    if (platform::EventSystem* eventSystem = platform::EventSystem::current()) {
        eventSystem->set_enabled(false);
        platform::Object::Destroy(&eventSystem->gameObject());
    }
}

void Loader::RunGauge(float seconds) {
    gauge_.Run(seconds);
    SetGaugeSize(gauge_.Size());
}

void Loader::SetGaugeSize(platform::Vector2 size) {
    if (_loadingGauge) {
        _loadingGauge->set_sizeDelta(size);
    }
}

void Loader::Complete() {
    Log::Info("[Orrivane.Loader.Start] Invoke onload complete");
    if (OnLoadComplete) {
        // Listeners run while IsDone is still false. Dropping the event afterwards means a later
        // loader in the same process finds none and invokes nothing, so code that may come late
        // has to look at IsDone instead of subscribing.
        OnLoadComplete->Invoke();
        OnLoadComplete->RemoveAllListeners();
        OnLoadComplete.reset();
    }
    Log::Info("[Orrivane.Loader.Start] isDone TRUE");
    IsDone = true;
}

void Loader::ShowAppOpenAdIfAvailable() {
    if (User::NoAds()) {
        Log::Info("[Orrivane.Loader.ShowAppOpenAdIfAvailable] return. Has NoAds");
        return;
    }
    // Either condition is enough to go on: stage 2 without the mark passes, and so does stage 1
    // with it. Only a profile at stage 1 or below that has not been marked by an earlier Close is
    // turned away.
    if (User::Stage() <= 1 && !User::IsOnOpenAppAds()) {
        Log::Info("[Orrivane.Loader.ShowAppOpenAdIfAvailable] return. Invalid stage or Off open app ads");
        return;
    }
    const auto* enable = Statics::DataBase::Get<Statics::RemoteConfig>("AOA_ENABLE");
    // Only an explicit "0" switches the ad off; a missing entry or another value lets it through.
    if (enable != nullptr && enable->value == "0") {
        Log::Info("[Orrivane.Loader.ShowAppOpenAdIfAvailable] return. Disabled A/B value");
        return;
    }
    Log::Info("[Orrivane.Loader.ShowAppOpenAdIfAvailable] Try show.");
    Ads::AppOpenAdManager::Instance().ShowAdIfAvailable();
}

// Covers the bar's references only. Missing logo references are not logged; the null tests where
// they are used skip them.
void Loader::LogMissingReferences() const {
    const std::pair<const char*, bool> references[] = {
        {"_loadingGauge", static_cast<bool>(_loadingGauge)},
        {"_bar", static_cast<bool>(_bar)},
        {"_loadingMessage", static_cast<bool>(_loadingMessage)},
    };
    for (const auto& [field, set] : references) {
        if (!set) {
            Log::Error(std::string("[Orrivane.Loader.Start] ") + field + " is not set; it is left out");
        }
    }
}

}  // namespace Orrivane::Core
