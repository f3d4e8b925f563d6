#pragma once

#include <string>

#include "framework/analytics/Handlers/IAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the native-ad reports: every report is a design event
// "NativeAd:<report>:<placement>", with an info line in every build.
class NativeAdEventHandler_GameAnalytics : public IAdsEventHandler {
public:
    void Load(const std::string& placement) override { Send("Load", "placement: ", placement); }
    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToLoad", placement, errorInfo);
    }
    void Loaded(const std::string& placement) override { Send("Loaded", "placement: ", placement); }
    void Prompt(const std::string& placement) override { Send("Prompt", "placement: ", placement); }
    void Start(const std::string& placement) override { Send("Start", "placement: ", placement); }
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToStart", placement, errorInfo);
    }
    void Show(const std::string& placement) override { Send("Show", "placement: ", placement); }
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToShow", placement, errorInfo);
    }
    void Complete(const std::string& placement) override { Send("Complete", "placement: ", placement); }
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToComplete", placement, errorInfo);
    }
    void Click(const std::string& adUnitId) override { Send("Click", "adUnitId: ", adUnitId); }
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& /*info*/) override {
        Send("RevenuePaid", "adUnitId: ", adUnitId);
    }

private:
    // Logs "<label><placement>" and sends the design event of `operation`.
    static void Send(const char* operation, const char* label, const std::string& placement);
    // The same for a failure, whose line also names the error's source and code.
    static void SendFailure(const char* operation, const std::string& placement, const ErrorInfo& errorInfo);
    // The design event "NativeAd:<operation>:<placement>".
    static void SendDesignEvent(const char* operation, const std::string& placement);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
