/*
 * Passes events and ad revenue to the attribution service and counts shown ads. Plain events go
 * through Track, which adds the player's id, while ad revenue goes straight to the service.
 * CountImpression raises two counters in the user profile, saves them, then lets TrackMilestone
 * look up a token for each new count and send it through trackEvent.
 */
#include "framework/analytics/Common/AdjustHelper.h"

#include "framework/analytics/DebugLogger.h"
#include "framework/app/User.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsCommon {

using Style = AdjustEventSettings::ESpecificValueStyle;

namespace {

// The event is taken by value so the id can be added to it here. With a missing or empty id it is
// sent without the parameter.
void Track(platform::AttributionEvent event) {
    const std::optional<std::string> userId = User::FIREBASE_UID();
    if (userId && !userId->empty()) {
        event.callbackParameters.emplace_back("fbid", *userId);
    }
    platform::Services::Get<platform::Attribution>().TrackEvent(event);
}

}  // namespace

void AdjustHelper::trackEvent(const std::string& eventName) {
    Track({.token = eventName});
}

void AdjustHelper::trackEvent(const std::string& eventName, float revenue, const std::string& currency) {
    // Widening keeps the float's rounding: 0.99f arrives as about 0.99000001.
    Track({.token = eventName, .revenue = static_cast<double>(revenue), .currency = currency});
}

void AdjustHelper::SendAdjustAdRevenue(const AnalyticsV2::RevenuePaidInfo& info) {
    platform::Services::Get<platform::Attribution>().TrackAdRevenue({.source = MEDIATION_REVENUE_SOURCE,
                                                                     .revenue = info.Revenue,
                                                                     .currency = "USD",
                                                                     .network = info.NetworkName,
                                                                     .adUnit = info.AdUnitId,
                                                                     .placement = info.Placement});
}

void AdjustHelper::ReportAdRevenue(const char* logClass, const std::string& adUnitId,
                                   const AnalyticsV2::RevenuePaidInfo& info) {
    // The adUnitId argument goes into this line only; the revenue sent below carries the ad unit
    // held in info.
    AnalyticsV2::DebugLogger::Log(
        logClass, "RevenuePaid",
        "adUnitId: " + adUnitId + ",  revenue: " + platform::Number::ToString(info.Revenue));
    SendAdjustAdRevenue(info);
}

void AdjustHelper::CountImpression(const char* logClass, const std::string& placement, Style kind,
                                   bool track) {
    AnalyticsV2::DebugLogger::Log(logClass, "Show", "placement: " + placement);
    const int all = User::AdImpressionCount() + 1;
    User::set_AdImpressionCount(all);
    int ofKind = 0;
    // Every kind but rewarded video lands in the interstitial counter, so kind has to be one of
    // those two.
    if (kind == Style::AdImpression_RewardedVideo) {
        ofKind = User::RvImpressionCount() + 1;
        User::set_RvImpressionCount(ofKind);
    } else {
        ofKind = User::IsImpressionCount() + 1;
        User::set_IsImpressionCount(ofKind);
    }
    // Saving comes after both counters are set and before tracking, so a count is handed to Save
    // before its token is sent.
    User::Save();
    // With 9 ads counted before, 3 of them rewarded, one more rewarded video looks up 10 among all
    // ads and 4 among rewarded ones, and one show can send two events.
    TrackMilestone(Style::AdImpression_All, all, logClass, track);
    TrackMilestone(kind, ofKind, logClass, track);
}

void AdjustHelper::TrackMilestone(Style valueStyle, int value, const char* logClass, bool track) {
    // Ad milestones are looked up under Allways alone, so ad entries set to Start or End are not
    // found here. Counts rise by one per show, so the exact match meets each value in turn.
    const std::optional<std::string> token = AdjustEventSettings::Instance().TryGetSpecificEventToken(
        valueStyle, AdjustEventSettings::ESpecificActionStyle::Allways, value);
    // Covers both a count with no entry and an entry whose token was left empty.
    if (!token || token->empty()) {
        return;
    }
    const std::string line = "valueStyle: " + platform::Enum<Style>::Name(valueStyle) +
                             ",  value: " + platform::Number::ToString(value);
    // Without tracking the token is written to the debug line; with it the line leaves the token
    // out.
    if (!track) {
        AnalyticsV2::DebugLogger::Log(logClass, "Show", line + ",  token: " + *token);
        return;
    }
    AnalyticsV2::DebugLogger::Log(logClass, "Show", line);
    trackEvent(*token);
}

}  // namespace Orrivane::Core::AnalyticsCommon
