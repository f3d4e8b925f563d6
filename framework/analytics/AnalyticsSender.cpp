/*
 * Starts the analytics hub on first use and hands out one delegator per event kind. Every
 * delegator accessor runs the start-up first, which loads the settings, builds the delegators,
 * starts the game-analytics service and then handles the first-open event and the version
 * dimension. Preferences keep the first-open mark and the first version across runs. User
 * properties live apart from this in three maps, one per value kind, and can be changed or copied
 * out without starting the hub.
 */
#include "framework/analytics/AnalyticsSender.h"

#include <optional>
#include <string>

#include "framework/analytics/Common/AdjustEventSettings.h"
#include "framework/analytics/Common/AdjustHelper.h"
#include "framework/analytics/DebugLogger.h"
#include "framework/analytics/RunScope.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"
#include "platform/services/analytics/GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2 {

using AnalyticsCommon::AdjustEventSettings;

namespace {

// Releases the delegator in `slot`, if any, and puts a new, initialised one there.
template <typename D>
void Renew(std::unique_ptr<D>& slot) {
    // The old delegator is released before it is replaced, since assigning the new one destroys
    // it. The new one is already in its slot when its Init runs.
    if (slot) {
        slot->Release();
    }
    slot = std::make_unique<D>();
    slot->Init();
}

}  // namespace

void AnalyticsSender::Init() {
    // The mark is set only near the end of the start-up, so an accessor called from within one of
    // the steps below would enter the start-up again.
    if (IsInited) {
        return;
    }
    LoadSettings();
    RenewDelegators();
    StartGameAnalytics();
    // The version is noted before the first-open mark is kept, so that a first start writes both at once.
    const bool firstVersion = NoteVersion();
    SendFirstOpenEvent();
    SetVersionDimension(firstVersion);
    IsInited = true;
    // The reset is registered with each completed start-up; it clears the mark, so that a later
    // use builds everything afresh.
    ResetAtShutdown(&AnalyticsSender::Reset);
}

Delegator::StageEventDelegator& AnalyticsSender::StageEvent() {
    // Init returns at once when the hub is started, so the slot is filled by the time it is
    // dereferenced; the other accessors rely on the same. The reference is good only until Reset
    // destroys the delegator, so callers should fetch it anew instead of keeping it.
    Init();
    return *_stageEventDelegator;
}

Delegator::OpenAdEventDelegator& AnalyticsSender::AdsAppOpen() {
    Init();
    return *_openAdEventDelegator;
}

Delegator::InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent() {
    Init();
    return *_interstitialEventDelegator;
}

Delegator::RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() {
    Init();
    return *_rewardedEventDelegator;
}

Delegator::BannerEventDelegator& AnalyticsSender::AdsBannerEvent() {
    Init();
    return *_bannerEventDelegator;
}

Delegator::NativeAdEventDelegator& AnalyticsSender::NativeAdEvent() {
    Init();
    return *_nativeAdEventDelegator;
}

Delegator::ResourceEventDelegator& AnalyticsSender::ResourceEvent() {
    Init();
    return *_resourceEventDelegator;
}

Delegator::FunnelEventDelegator& AnalyticsSender::FunnelEvent() {
    Init();
    return *_funnelEventDelegator;
}

Delegator::CustomEventDelegator& AnalyticsSender::CustomEvent() {
    Init();
    return *_customEventDelegator;
}

Delegator::PaymentEventDelegator& AnalyticsSender::PaymentEvent() {
    Init();
    return *_paymentEventDelegator;
}

Delegator::DesignEventDelegator& AnalyticsSender::DesignEvent() {
    Init();
    return *_designEventDelegator;
}

Delegator::MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent() {
    Init();
    return *_mobileNotificationEventDelegate;
}

const AnalyticsV2Settings& AnalyticsSender::Settings() {
    return AnalyticsV2Settings::Load();
}

void AnalyticsSender::LoadSettings() {
    // The result is not needed here; the call makes the load happen before the delegators are
    // built.
    AnalyticsV2Settings::Load();
    // A missing asset is said by the settings themselves, once a run.
    if (AnalyticsV2Settings::IsShipped()) {
        platform::Log::Info(
            "<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
    }
}

void AnalyticsSender::RenewDelegators() {
    Renew(_stageEventDelegator);
    Renew(_openAdEventDelegator);
    Renew(_interstitialEventDelegator);
    Renew(_rewardedEventDelegator);
    Renew(_bannerEventDelegator);
    Renew(_nativeAdEventDelegator);
    Renew(_resourceEventDelegator);
    Renew(_funnelEventDelegator);
    Renew(_customEventDelegator);
    Renew(_paymentEventDelegator);
    Renew(_designEventDelegator);
    Renew(_mobileNotificationEventDelegate);
}

// Goes straight to the service without starting the hub. A resume must carry the same placement as
// the pause it answers, as the placement names the timer.
void AnalyticsSender::OnApplicationPause(bool pauseStatus, const std::string& placement) {
    auto& gameAnalytics = platform::Services::Get<platform::GameAnalytics>();
    if (pauseStatus) {
        gameAnalytics.PauseTimer(placement);
    } else {
        gameAnalytics.ResumeTimer(placement);
    }
}

void AnalyticsSender::StartGameAnalytics() {
    auto& gameAnalytics = platform::Services::Get<platform::GameAnalytics>();
    // The build has to be configured before the service is initialised, because the service takes
    // its configuration at that point.
    gameAnalytics.ConfigureBuild(platform::Application::version());
    gameAnalytics.Initialize();
}

void AnalyticsSender::SendFirstOpenEvent() {
    const std::optional<std::string> token =
        AdjustEventSettings::Instance().TryGetFirstOpenEventToken(AdjustEventSettings::EFirstOpenStyle::App);
    // The token itself is the preference key, so the event is tied to the token: a changed token
    // has no mark yet and is tracked once more.
    if (!token || token->empty() || platform::PlayerPrefs::GetInt(*token, 0) == 1) {
        return;
    }
    // The mark is saved before the event is tracked, so a stop in between loses the event instead
    // of sending it twice.
    platform::PlayerPrefs::SetInt(*token, 1);
    platform::PlayerPrefs::Save();
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + *token);
    AnalyticsCommon::AdjustHelper::trackEvent(*token);
}

bool AnalyticsSender::NoteVersion() {
    const std::string& version = platform::Application::version();
    // The running version doubles as the default, so an installation without a note counts as
    // being on its first version. If 1.0 was noted and 1.1 runs, the result is false and the note
    // stays 1.0, which keeps later starts on 1.1 at "OLD" too.
    if (platform::PlayerPrefs::GetString(KEY_CurrentVersion, version) != version) {
        return false;
    }
    // This only sets the value; the save follows in SendFirstOpenEvent when that event is due,
    // otherwise in SetVersionDimension.
    platform::PlayerPrefs::SetString(KEY_CurrentVersion, version);
    return true;
}

void AnalyticsSender::SetVersionDimension(bool firstVersion) {
    auto& gameAnalytics = platform::Services::Get<platform::GameAnalytics>();
    if (firstVersion) {
        gameAnalytics.SetCustomDimension01("NEW");
        // Writes nothing when the first-open mark's save has kept the version already.
        platform::PlayerPrefs::Save();
    } else {
        gameAnalytics.SetCustomDimension01("OLD");
    }
}

// Clears the mark together with the delegators, since an accessor that found the mark set would
// dereference an empty slot. The user properties are left as they are.
void AnalyticsSender::Reset() {
    IsInited = false;
    _stageEventDelegator.reset();
    _openAdEventDelegator.reset();
    _interstitialEventDelegator.reset();
    _rewardedEventDelegator.reset();
    _bannerEventDelegator.reset();
    _nativeAdEventDelegator.reset();
    _resourceEventDelegator.reset();
    _funnelEventDelegator.reset();
    _customEventDelegator.reset();
    _paymentEventDelegator.reset();
    _designEventDelegator.reset();
    _mobileNotificationEventDelegate.reset();
}

void AnalyticsSender::AddUserProperty(const std::string& key, const std::string& value) {
    // Insert-or-assign replaces the earlier value, where a plain insert would keep it. The kinds
    // have separate maps, so one key can hold a text, an integer and a double at the same time.
    _userPropertySet_String.insert_or_assign(key, CustomEventStringParam(key, value));
}

void AnalyticsSender::AddUserProperty(const std::string& key, std::int64_t value) {
    _userPropertySet_Long.insert_or_assign(key, CustomEventLongParam(key, value));
}

void AnalyticsSender::AddUserProperty(const std::string& key, double value) {
    _userPropertySet_Double.insert_or_assign(key, CustomEventDoubleParam(key, value));
}

// The value is ignored and only selects the overload, so its type must match the one used when
// adding: removing with an integer leaves a text of the same key in place. An unknown key is no
// error.
void AnalyticsSender::RemoveUserProperty(const std::string& key, const std::string& /*value*/) {
    _userPropertySet_String.erase(key);
}

void AnalyticsSender::RemoveUserProperty(const std::string& key, std::int64_t /*value*/) {
    _userPropertySet_Long.erase(key);
}

void AnalyticsSender::RemoveUserProperty(const std::string& key, double /*value*/) {
    _userPropertySet_Double.erase(key);
}

void AnalyticsSender::TryAppendUserPropertiesToFBParam(std::vector<platform::AnalyticsParameter>& list) {
    // Nothing is merged across kinds: a key held both as a text and as an integer is appended
    // twice. Within a kind the entries come in key order.
    for (const auto& [key, param] : _userPropertySet_String) {
        list.push_back({param.Name, param.Value});
    }
    for (const auto& [key, param] : _userPropertySet_Long) {
        list.push_back({param.Name, param.Value});
    }
    for (const auto& [key, param] : _userPropertySet_Double) {
        list.push_back({param.Name, param.Value});
    }
}

void AnalyticsSender::TryAppendUserPropertiesTo(TextParameters& map) {
    // The order decides which kind wins when they share a key: with "a" held as the integer 3 and
    // the text "x", the map ends up with "x". Numbers are turned into text first, as the map holds
    // only texts.
    for (const auto& [key, param] : _userPropertySet_Double) {
        SetParameter(map, param.Name, platform::Number::ToString(param.Value));
    }
    for (const auto& [key, param] : _userPropertySet_Long) {
        SetParameter(map, param.Name, platform::Number::ToString(param.Value));
    }
    for (const auto& [key, param] : _userPropertySet_String) {
        SetParameter(map, param.Name, param.Value);
    }
}

}  // namespace Orrivane::Core::AnalyticsV2
