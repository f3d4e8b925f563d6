#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/analytics/CustomEventDoubleParam.h"
#include "framework/analytics/CustomEventLongParam.h"
#include "framework/analytics/CustomEventStringParam.h"
#include "framework/analytics/Delegator/CustomEventDelegator.h"
#include "framework/analytics/Delegator/FunnelEventDelegator.h"
#include "framework/analytics/Delegator/StageEventDelegator.h"
#include "framework/analytics/TextParameters.h"
#include "platform/services/analytics/AnalyticsParameter.h"

namespace Orrivane::Core::AnalyticsV2 {

// The one entry through which events are reported: one delegator per event kind, started on first use.
class AnalyticsSender {
public:
    // Set at the end of a completed start-up.
    static inline bool IsInited = false;

    // Registers the service handlers once; later calls do nothing.
    static void Init();
    // The stage-event delegator, after the start-up.
    static Delegator::StageEventDelegator& StageEvent();
    // The funnel-step delegator, after the start-up.
    static Delegator::FunnelEventDelegator& FunnelEvent();
    // The custom-event delegator, after the start-up.
    static Delegator::CustomEventDelegator& CustomEvent();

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
    static inline std::map<std::string, CustomEventStringParam> _userPropertySet_String;
    static inline std::map<std::string, CustomEventLongParam> _userPropertySet_Long;
    static inline std::map<std::string, CustomEventDoubleParam> _userPropertySet_Double;
    static inline Delegator::StageEventDelegator stageEventDelegator_;
    static inline Delegator::FunnelEventDelegator funnelEventDelegator_;
    static inline Delegator::CustomEventDelegator customEventDelegator_;
};

}  // namespace Orrivane::Core::AnalyticsV2
