/*
 * Joins a design event into one line of text and logs it, without touching the send counts that
 * the live-ops handler keeps.
 */
#include "framework/analytics/Handlers/Dummy/DesignEventHandler_Dummy.h"

#include "platform/core/log/Log.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void DesignEventHandler_Dummy::Send(const DesignEvent& event) {
    std::string text;
    for (const std::string& category : event.categories) {
        // A colon follows each category, so "shop" and "open" with the event "buy" read
        // "shop:open:buy", and an event without categories is its bare name.
        text += category + ":";
    }
    text += event.eventName;
    if (event.eventValue) {
        text += ",  " + platform::Number::ToString(*event.eventValue);
    }
    platform::Log::Info("<color=#ff8855>[Analytics.DesignEventHandler_Dummy.SendEvent]</color> " + text);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
