#pragma once

#include <optional>
#include <string>

#include "framework/analytics/Common/AdjustEventSettings.h"
#include "framework/analytics/Handlers/IAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// A log-only side of the reports of one ad kind: every report is an engine info line. Kinds that count
// impressions count them on a show as the attribution handlers do, and write the milestone tokens they
// reach instead of sending them.
class DummyAdsEventHandler : public IAdsEventHandler {
public:
    void Load(const std::string& placement) override { Trace("Load", "placement: " + placement); }
    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) override {
        TraceFailure("FailedToLoad", placement, errorInfo);
    }
    void Loaded(const std::string& placement) override { Trace("Loaded", "placement: " + placement); }
    void Prompt(const std::string& placement) override { Trace("Prompt", "placement: " + placement); }
    void Start(const std::string& placement) override { Trace("Start", "placement: " + placement); }
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) override {
        TraceFailure("FailedToStart", placement, errorInfo);
    }
    void Show(const std::string& placement) override;
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) override {
        TraceFailure("FailedToShow", placement, errorInfo);
    }
    void Complete(const std::string& placement) override { Trace("Complete", "placement: " + placement); }
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) override {
        TraceFailure("FailedToComplete", placement, errorInfo);
    }
    void Click(const std::string& adUnitId) override { Trace("Click", "adUnitId: " + adUnitId); }
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& /*info*/) override {
        Trace("RevenuePaid", "adUnitId: " + adUnitId);
    }

protected:
    // How a kind's show is written.
    enum class ShowLine { Placement, WithCounts };

    // Lines tagged "[AnalyticsV2.<kind>.<report>]"; `counted`, when given, is the impression kind a show
    // counts (under `logClass` in the debug lines).
    DummyAdsEventHandler(const char* kind, const char* logClass, ShowLine showLine,
                         std::optional<AnalyticsCommon::AdjustEventSettings::ESpecificValueStyle> counted)
        : kind_(kind), logClass_(logClass), showLine_(showLine), counted_(counted) {}

private:
    void Trace(const char* operation, const std::string& text) const;
    void TraceFailure(const char* operation, const std::string& placement, const ErrorInfo& errorInfo) const;

    const char* kind_;
    const char* logClass_;
    ShowLine showLine_;
    std::optional<AnalyticsCommon::AdjustEventSettings::ESpecificValueStyle> counted_;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
