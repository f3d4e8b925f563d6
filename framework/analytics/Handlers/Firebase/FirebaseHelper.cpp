/*
 * Converts named values into the service's parameters and sends them as one event. SendEvent,
 * SendFailEvent and RevenuePaid only choose the event name and the list, then go through LogEvent,
 * which holds the readiness check, the handling of repeated names and the adding of user
 * properties. No state is kept here between calls.
 */
#include "framework/analytics/Handlers/Firebase/FirebaseHelper.h"

#include <algorithm>

#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/AnalyticsV2Settings.h"
#include "framework/app/App.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

namespace {

// The service's form of a value: texts, 64-bit integers and doubles; none for an absent value.
std::optional<platform::AnalyticsParameter> ToParameter(const std::string& name,
                                                        const FirebaseHelper::Value& value) {
    // The lambda names its return type because its branches return different types, std::nullopt
    // and a parameter, from which no common type could be deduced.
    return std::visit(
        [&](const auto& held) -> std::optional<platform::AnalyticsParameter> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return platform::AnalyticsParameter{name, held};
            } else if constexpr (std::is_integral_v<T>) {
                // Both integer widths become 64-bit, so the int32 1 of "is_first" goes out as an
                // int64 1.
                return platform::AnalyticsParameter{name, static_cast<std::int64_t>(held)};
            } else {
                // What remains is float and double. A float keeps its own rounding when widened:
                // 0.1f becomes about 0.100000001, not 0.1.
                return platform::AnalyticsParameter{name, static_cast<double>(held)};
            }
        },
        value);
}

}  // namespace

void FirebaseHelper::LogEvent(const std::string& eventName, const Parameters& parameters) {
    // An event that comes before the back end is ready is dropped, not queued, and leaves no line
    // from here.
    if (!App::IsInitedFirebase) {
        return;
    }
    std::vector<platform::AnalyticsParameter> list;
    std::string repeated;
    for (const auto& [name, value] : parameters) {
        std::optional<platform::AnalyticsParameter> parameter = ToParameter(name, value);
        // Absent values are skipped before the search for repeats, so an absent later value does
        // not erase an earlier one of the same name.
        if (!parameter) {
            continue;
        }
        // With a=1, b=2, a=3 the third value overwrites the first in place: the list becomes a=3,
        // b=2, and the warning names "a".
        const auto earlier =
            std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == name; });
        if (earlier == list.end()) {
            list.push_back(std::move(*parameter));
            continue;
        }
        *earlier = std::move(*parameter);
        repeated += (repeated.empty() ? "" : ", ") + name;
    }
    if (!repeated.empty()) {
        platform::Log::Warning("[Orrivane.AnalyticsV2.FirebaseHelper.LogEvent] " + eventName +
                               " names a parameter twice (" + repeated + "); the later value is sent");
    }
    // Runs after the loop, so the user properties take no part in the check for repeated names
    // above.
    AnalyticsSender::TryAppendUserPropertiesToFBParam(list);
    platform::Services::Get<platform::AppAnalytics>().LogEvent(eventName, list);
}

void FirebaseHelper::SendEvent(EFirebaseEvent eventName, EFirebaseAction action, const std::string& placement,
                               bool isFirst) {
    LogEvent(platform::Enum<EFirebaseEvent>::Name(eventName),
             {{"action", platform::Enum<EFirebaseAction>::Name(action)},
              {"placement", placement},
              {"is_first", std::int32_t{isFirst ? 1 : 0}}});
}

void FirebaseHelper::SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action,
                                   const std::string& placement, const ErrorInfo& errorInfo) {
    // The code is sent as text, unlike the numeric "is_first", which a failure event does not
    // carry.
    LogEvent(platform::Enum<EFirebaseEvent>::Name(eventName),
             {{"action", platform::Enum<EFirebaseAction>::Name(action)},
              {"placement", placement},
              {"fail_platform", platform::Enum<EErrorFromType>::Name(errorInfo.ErrorFromType)},
              {"fail_code", platform::Number::ToString(errorInfo.ErrorCode)}});
}

void FirebaseHelper::RevenuePaid(const RevenuePaidInfo& info) {
    // The event name is the service's own constant, not an EFirebaseEvent. The same amount goes
    // under both "value" and "revenue", and info.Placement is not sent.
    LogEvent(platform::AppAnalytics::kAdImpressionEvent,
             {{"ad_platform", AnalyticsV2Settings::Load().AdsSdkName()},
              {"ad_source", info.NetworkName},
              {"ad_unit_name", info.AdUnitId},
              {"ad_format", info.NetworkPlacement},
              {"currency", std::string("USD")},
              {"value", info.Revenue},
              {"revenue", info.Revenue}});
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
