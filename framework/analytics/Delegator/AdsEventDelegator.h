/*
 * Declares the ad reports that the delegators of the single ad kinds inherit unchanged. A derived
 * class overrides registration hooks to choose its handlers; Init runs those hooks once the bundle
 * check passes, and from then on each report goes to the handlers they added.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/analytics/AnalyticsEnums.h"
#include "framework/analytics/Delegator/EventDelegator.h"
#include "framework/analytics/ErrorInfo.h"
#include "framework/analytics/Handlers/IAdsEventHandler.h"
#include "framework/analytics/RevenuePaidInfo.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// The reports of one ad kind. The forms with a source, a code and a text build the error record the
// handlers take.
class AdsEventDelegator : public EventDelegator<Handlers::IAdsEventHandler> {
public:
    void Prompt(const std::string& placement);
    void Load(const std::string& placement);
    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo);
    void FailedToLoad(const std::string& placement, EErrorFromType fromType, std::int32_t errorCode,
                      const std::string& errorStr);
    void Loaded(const std::string& placement);
    void Start(const std::string& placement);
    // Takes a ready error record, which may hold a text; the overload below builds one without it.
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo);
    // The start failure carries no error text.
    void FailedToStart(const std::string& placement, EErrorFromType fromType, std::int32_t errorCode);
    void Show(const std::string& placement);
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo);
    void FailedToShow(const std::string& placement, EErrorFromType fromType, std::int32_t errorCode,
                      const std::string& errorStr);
    void Complete(const std::string& placement);
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo);
    void FailedToComplete(const std::string& placement, EErrorFromType fromType, std::int32_t errorCode,
                          const std::string& errorStr);
    // Keyed by ad unit id rather than by placement, like RevenuePaid.
    void Click(const std::string& adUnitId);
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info);

protected:
    // Protected, so only a derived class can be created. The interface name passed here is the
    // same for every ad kind, so their log lines all read EventDelegator<IAdsEventHandler> and do
    // not tell which kind they came from.
    AdsEventDelegator() : EventDelegator("IAdsEventHandler") {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
