#pragma once

#include "framework/analytics/Handlers/IDesignEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the design events: a custom event named after the main category (or the
// event when it has none) with how often the event was sent before, its categories, name and value. The
// counts are kept in the preferences under "deh_bb_" and the event name.
class DesignEventHandler_ByteBrew : public IDesignEventHandler {
public:
    static constexpr const char* KEY_CALL_COUNT = "call_cnt";
    static constexpr const char* KEY_CATEGORY_MAIN = "category_main";
    static constexpr const char* KEY_CATEGORY_SUB_1 = "category_sub_1";
    static constexpr const char* KEY_CATEGORY_SUB_2 = "category_sub_2";
    static constexpr const char* KEY_EVENT_NAME = "event_name";
    static constexpr const char* KEY_EVENT_VALUE = "event_value";

protected:
    void Send(const DesignEvent& event) override;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
