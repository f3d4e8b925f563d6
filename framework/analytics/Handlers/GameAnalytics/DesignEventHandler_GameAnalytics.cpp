/*
 * Flattens a design event into one colon-separated name and an optional number.
 */
#include "framework/analytics/Handlers/GameAnalytics/DesignEventHandler_GameAnalytics.h"

#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void DesignEventHandler_GameAnalytics::Send(const DesignEvent& event) {
    std::string name;
    // Categories "shop" and "gold" with the name "buy" give "shop:gold:buy"; without categories
    // the name stands alone.
    for (const std::string& category : event.categories) {
        name += category + ":";
    }
    name += event.eventName;
    // Presence is tested, not the number, so a value of 0 is still sent.
    const std::optional<double> value =
        event.eventValue ? std::optional<double>(*event.eventValue) : std::nullopt;
    platform::Services::Get<platform::GameAnalytics>().NewDesignEvent(name, value);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
