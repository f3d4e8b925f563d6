#include "framework/analytics/AnalyticsSender.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runtime/Enum.h"
#include "platform/services/AppAnalytics.h"
#include "platform/services/GameAnalytics.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2 {

namespace {

// The settings' default stage prefix.
constexpr const char* kPrefixStage = "stage";

// The app-analytics stage start: "level_start" with the stage as the prefix and three digits.
void LogLevelStart(int stageId) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", stageId);
    platform::Services::Get<platform::AppAnalytics>().LogEvent(
        "level_start", {{"stage_id", std::string(kPrefixStage) + "_" + digits}});
}

// The game-analytics funnel step: the design event "category:step:action".
void SendGameAnalyticsFunnel(Handlers::EFunnelCategory category, Handlers::EFunnelAction action,
                             const std::string& eventLog) {
    const std::string event = platform::Enum<Handlers::EFunnelCategory>::Name(category) + ":" + eventLog +
                              ":" + platform::Enum<Handlers::EFunnelAction>::Name(action);
    platform::Log::Info("[Orrivane.AnalyticsV2.Funnel.GameAnalytics.SendFunnelEvent] " + event);
    platform::Services::Get<platform::GameAnalytics>().NewDesignEvent(event, std::nullopt);
}

// The app-analytics custom event: one event carrying every parameter.
void LogCustom(const std::string& name, const std::vector<CustomEventLongParam>& longs,
               const std::vector<CustomEventDoubleParam>& doubles) {
    std::vector<platform::AnalyticsParameter> parameters;
    for (const CustomEventLongParam& param : longs) {
        parameters.push_back({param.Name, param.Value});
    }
    for (const CustomEventDoubleParam& param : doubles) {
        parameters.push_back({param.Name, param.Value});
    }
    platform::Services::Get<platform::AppAnalytics>().LogEvent(name, parameters);
}

}  // namespace

void AnalyticsSender::Init() {
    if (IsInited) {
        return;
    }
    stageEventDelegator_.Register(LogLevelStart);
    funnelEventDelegator_.Register(SendGameAnalyticsFunnel);
    customEventDelegator_.Register(LogCustom);
    IsInited = true;
}

Delegator::StageEventDelegator& AnalyticsSender::StageEvent() {
    Init();
    return stageEventDelegator_;
}

Delegator::FunnelEventDelegator& AnalyticsSender::FunnelEvent() {
    Init();
    return funnelEventDelegator_;
}

Delegator::CustomEventDelegator& AnalyticsSender::CustomEvent() {
    Init();
    return customEventDelegator_;
}

}  // namespace Orrivane::Core::AnalyticsV2
