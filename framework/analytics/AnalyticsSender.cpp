#include "framework/analytics/AnalyticsSender.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/analytics/AppAnalytics.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "platform/services/Services.h"
#include "platform/services/analytics/AppAnalytics.h"
#include "platform/services/analytics/GameAnalytics.h"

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

void AnalyticsSender::AddUserProperty(const std::string& key, const std::string& value) {
    _userPropertySet_String.insert_or_assign(key, CustomEventStringParam(key, value));
}

void AnalyticsSender::AddUserProperty(const std::string& key, std::int64_t value) {
    _userPropertySet_Long.insert_or_assign(key, CustomEventLongParam(key, value));
}

void AnalyticsSender::AddUserProperty(const std::string& key, double value) {
    _userPropertySet_Double.insert_or_assign(key, CustomEventDoubleParam(key, value));
}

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
