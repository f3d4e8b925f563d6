#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsV2Settings.h"
#include "framework/analytics/CustomEventDoubleParam.h"
#include "framework/analytics/CustomEventLongParam.h"
#include "framework/analytics/CustomEventStringParam.h"
#include "framework/analytics/Delegator/BannerEventDelegator.h"
#include "framework/analytics/Delegator/CustomEventDelegator.h"
#include "framework/analytics/Delegator/DesignEventDelegator.h"
#include "framework/analytics/Delegator/FunnelEventDelegator.h"
#include "framework/analytics/Delegator/InterstitialEventDelegator.h"
#include "framework/analytics/Delegator/MobileNotificationEventDelegate.h"
#include "framework/analytics/Delegator/NativeAdEventDelegator.h"
#include "framework/analytics/Delegator/OpenAdEventDelegator.h"
#include "framework/analytics/Delegator/PaymentEventDelegator.h"
#include "framework/analytics/Delegator/ResourceEventDelegator.h"
#include "framework/analytics/Delegator/RewardedEventDelegator.h"
#include "framework/analytics/Delegator/StageEventDelegator.h"
#include "framework/analytics/TextParameters.h"
#include "platform/services/analytics/AnalyticsParameter.h"

namespace Orrivane::Core::AnalyticsV2 {

// The one entry through which the framework and the game report analytics events: one delegator per event
// kind, each handing its events to the services' handlers in a fixed order. It starts itself on first use
// and stays started for the run.
class AnalyticsSender {
public:
    // Where the analytics settings asset lives under the resources.
    static constexpr const char* ASSET_FILE_NAME = "AnalyticsV2Settings";
    // The preference that keeps the version this installation first ran.
    static constexpr const char* KEY_CurrentVersion = "C_V";

    // Set at the end of a completed start-up.
    static inline bool IsInited = false;

    // Starts the hub: the settings, the twelve delegators with their handlers, the game-analytics service,
    // the first-open attribution event (once per installation) and the version dimension. Once started it
    // does nothing.
    static void Init();
    // The delegator of stage events, after the start-up.
    static Delegator::StageEventDelegator& StageEvent();
    // The delegator of app-open ad events, after the start-up.
    static Delegator::OpenAdEventDelegator& AdsAppOpen();
    // The delegator of interstitial events, after the start-up.
    static Delegator::InterstitialEventDelegator& AdsInterstitialEvent();
    // The delegator of rewarded-video events, after the start-up.
    static Delegator::RewardedEventDelegator& AdsRewardedVideoEvent();
    // The delegator of banner events, after the start-up.
    static Delegator::BannerEventDelegator& AdsBannerEvent();
    // The delegator of native-ad events, after the start-up.
    static Delegator::NativeAdEventDelegator& NativeAdEvent();
    // The delegator of virtual-currency sources and sinks, after the start-up.
    static Delegator::ResourceEventDelegator& ResourceEvent();
    // The delegator of funnel steps, after the start-up.
    static Delegator::FunnelEventDelegator& FunnelEvent();
    // The delegator of named custom events, after the start-up.
    static Delegator::CustomEventDelegator& CustomEvent();
    // The delegator of purchase events, after the start-up.
    static Delegator::PaymentEventDelegator& PaymentEvent();
    // The delegator of design events, after the start-up.
    static Delegator::DesignEventDelegator& DesignEvent();
    // The delegator of local-notification events, after the start-up.
    static Delegator::MobileNotificationEventDelegate& MobileNotificationEvent();
    // Pauses (true) or resumes (false) the game-analytics service's timer named by `placement`.
    static void OnApplicationPause(bool pauseStatus, const std::string& placement);
    // The analytics settings, without starting the hub.
    static const AnalyticsV2Settings& Settings();

    // Puts a user property, sent with the services' events, in place of one of the same key and kind.
    static void AddUserProperty(const std::string& key, const std::string& value);
    static void AddUserProperty(const std::string& key, std::int64_t value);
    static void AddUserProperty(const std::string& key, double value);
    // Removes the user property of a key and kind; the value only names the kind.
    static void RemoveUserProperty(const std::string& key, const std::string& value);
    static void RemoveUserProperty(const std::string& key, std::int64_t value);
    static void RemoveUserProperty(const std::string& key, double value);
    // Appends every user property to an app-analytics parameter list: texts, then integers, then doubles.
    static void TryAppendUserPropertiesToFBParam(std::vector<platform::AnalyticsParameter>& list);
    // Sets every user property into a text map: doubles, then integers, then texts, a later key replacing
    // an earlier one.
    static void TryAppendUserPropertiesTo(TextParameters& map);

private:
    // Loads the settings asset and says whether the build ships it.
    static void LoadSettings();
    // Releases every delegator there is and puts a new, initialised one in each slot, stage first.
    static void RenewDelegators();
    // Starts the game-analytics service with the application version as its build.
    static void StartGameAnalytics();
    // Tracks the first-open attribution token once per installation.
    static void SendFirstOpenEvent();
    // Notes the running version as the installation's first when it has none or is still on it (kept at
    // the next save); answers whether it is the first.
    static bool NoteVersion();
    // "NEW" while this installation runs the version it first ran (the note kept), "OLD" after an update.
    static void SetVersionDimension(bool firstVersion);
    // Drops the delegators and the started mark when the run ends.
    static void Reset();

    static inline std::map<std::string, CustomEventStringParam> _userPropertySet_String;
    static inline std::map<std::string, CustomEventLongParam> _userPropertySet_Long;
    static inline std::map<std::string, CustomEventDoubleParam> _userPropertySet_Double;
    static inline std::unique_ptr<Delegator::StageEventDelegator> _stageEventDelegator;
    static inline std::unique_ptr<Delegator::OpenAdEventDelegator> _openAdEventDelegator;
    static inline std::unique_ptr<Delegator::InterstitialEventDelegator> _interstitialEventDelegator;
    static inline std::unique_ptr<Delegator::RewardedEventDelegator> _rewardedEventDelegator;
    static inline std::unique_ptr<Delegator::BannerEventDelegator> _bannerEventDelegator;
    static inline std::unique_ptr<Delegator::NativeAdEventDelegator> _nativeAdEventDelegator;
    static inline std::unique_ptr<Delegator::ResourceEventDelegator> _resourceEventDelegator;
    static inline std::unique_ptr<Delegator::FunnelEventDelegator> _funnelEventDelegator;
    static inline std::unique_ptr<Delegator::CustomEventDelegator> _customEventDelegator;
    static inline std::unique_ptr<Delegator::PaymentEventDelegator> _paymentEventDelegator;
    static inline std::unique_ptr<Delegator::DesignEventDelegator> _designEventDelegator;
    static inline std::unique_ptr<Delegator::MobileNotificationEventDelegate>
        _mobileNotificationEventDelegate;
};

}  // namespace Orrivane::Core::AnalyticsV2
