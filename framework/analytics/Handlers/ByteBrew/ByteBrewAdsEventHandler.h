#pragma once

#include <string>

#include "framework/analytics/Handlers/IAdsEventHandler.h"
#include "framework/analytics/TextParameters.h"
#include "platform/services/liveops/LiveOps.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the reports of one ad kind: every report is one custom event of the
// kind's name whose "action" is the report's name, with the placement or ad unit, the error or the
// revenue.
class ByteBrewAdsEventHandler : public IAdsEventHandler {
public:
    void Load(const std::string& placement) override { SendPlaced("Load", placement); }
    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToLoad", placement, errorInfo);
    }
    void Loaded(const std::string& placement) override { SendPlaced("Loaded", placement); }
    void Prompt(const std::string& placement) override { SendPlaced("Prompt", placement); }
    void Start(const std::string& placement) override { SendPlaced("Start", placement); }
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToStart", placement, errorInfo);
    }
    void Show(const std::string& placement) override { SendPlaced("Show", placement); }
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToShow", placement, errorInfo);
    }
    void Complete(const std::string& placement) override { SendPlaced("Complete", placement); }
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToComplete", placement, errorInfo);
    }
    void Click(const std::string& adUnitId) override;
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

protected:
    // Sends the kind's reports as the custom event `eventName`; with `withUserProperties` every event also
    // carries the hub's user properties, which replace parameters of the same name.
    explicit ByteBrewAdsEventHandler(std::string eventName, bool withUserProperties = false);
    // Records an ad view at `placement` with the service's own ad tracking.
    static void TrackAdView(platform::LiveOpsAdType type, const std::string& placement);

private:
    void SendPlaced(const char* action, const std::string& placement) const;
    void SendFailure(const char* action, const std::string& placement, const ErrorInfo& errorInfo) const;
    void Send(TextParameters parameters) const;

    std::string eventName_;
    bool withUserProperties_;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
