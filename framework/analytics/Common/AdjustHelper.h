#pragma once

#include <string>

#include "framework/analytics/Common/AdjustEventSettings.h"
#include "framework/analytics/RevenuePaidInfo.h"

namespace Orrivane::Core::AnalyticsCommon {

// Sends to the install-attribution service: events by token, with the player's analytics id as the
// "fbid" callback parameter when there is one, ad revenue, and the ad-impression milestones.
class AdjustHelper {
public:
    // The service's name for revenue the mediation SDK earned.
    static constexpr const char* MEDIATION_REVENUE_SOURCE = "max_sdk";

    // Tracks the event of a token.
    static void trackEvent(const std::string& eventName);
    // Tracks the event of a token with its revenue.
    static void trackEvent(const std::string& eventName, float revenue, const std::string& currency);
    // Tracks one ad impression's revenue, in US dollars.
    static void SendAdjustAdRevenue(const AnalyticsV2::RevenuePaidInfo& info);
    // A handler's revenue report: its debug line, then the revenue. `logClass` names the handler.
    static void ReportAdRevenue(const char* logClass, const std::string& adUnitId,
                                const AnalyticsV2::RevenuePaidInfo& info);
    // A handler's show report of `kind` (interstitial or rewarded video): counts the ad in the profile,
    // saves it, and tracks the milestone tokens the new counts reach, of all ads, then of the kind; with
    // `track` off the tokens are only written to the debug line.
    static void CountImpression(const char* logClass, const std::string& placement,
                                AdjustEventSettings::ESpecificValueStyle kind, bool track = true);

private:
    // Tracks (or, without `track`, only writes) the token of a milestone when one is set and not empty.
    static void TrackMilestone(AdjustEventSettings::ESpecificValueStyle valueStyle, int value,
                               const char* logClass, bool track);
};

}  // namespace Orrivane::Core::AnalyticsCommon
