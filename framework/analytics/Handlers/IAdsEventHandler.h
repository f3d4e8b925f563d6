#pragma once

#include <string>

#include "framework/analytics/ErrorInfo.h"
#include "framework/analytics/Handlers/IEventHandler.h"
#include "framework/analytics/RevenuePaidInfo.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// One service's side of the reports of one ad kind. A report a service does not take does nothing, so a
// handler overrides only the reports its service takes.
class IAdsEventHandler : public IEventHandler {
public:
    virtual void Load(const std::string& /*placement*/) {}
    virtual void FailedToLoad(const std::string& /*placement*/, const ErrorInfo& /*errorInfo*/) {}
    virtual void Loaded(const std::string& /*placement*/) {}
    virtual void Prompt(const std::string& /*placement*/) {}
    virtual void Start(const std::string& /*placement*/) {}
    virtual void FailedToStart(const std::string& /*placement*/, const ErrorInfo& /*errorInfo*/) {}
    virtual void Show(const std::string& /*placement*/) {}
    virtual void FailedToShow(const std::string& /*placement*/, const ErrorInfo& /*errorInfo*/) {}
    virtual void Complete(const std::string& /*placement*/) {}
    virtual void FailedToComplete(const std::string& /*placement*/, const ErrorInfo& /*errorInfo*/) {}
    virtual void Click(const std::string& /*adUnitId*/) {}
    virtual void RevenuePaid(const std::string& /*adUnitId*/, const RevenuePaidInfo& /*info*/) {}
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
