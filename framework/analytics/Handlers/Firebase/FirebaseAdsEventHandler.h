#pragma once

#include <string>

#include "framework/analytics/Handlers/Firebase/FirebaseEnums.h"
#include "framework/analytics/Handlers/IAdsEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the reports of one ad kind: every report is the kind's event with
// the report as its action, and whether the kind was ever shown before on this installation ("is_first",
// kept in the preferences under the kind's own key until its first show).
class FirebaseAdsEventHandler : public IAdsEventHandler {
public:
    // The kind's event, its first-show key, the action a show sends, and where its debug lines go.
    struct Kind {
        const char* logClass;
        EFirebaseEvent event;
        const char* firstShowKey;
        EFirebaseAction showAction;
        // True: engine info lines in every build; false: the analytics debug line.
        bool engineLog = false;
    };

    // True until the kind's first reported show.
    bool IsFirst() const;
    void set_IsFirst(bool value) const;

    void Load(const std::string& placement) override { SendPlaced("Load", EFirebaseAction::load, placement); }
    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToLoad", EFirebaseAction::fail_load, placement, errorInfo);
    }
    void Loaded(const std::string& placement) override {
        SendPlaced("Loaded", EFirebaseAction::loaded, placement);
    }
    void Prompt(const std::string& placement) override {
        SendPlaced("Prompt", EFirebaseAction::prompt, placement);
    }
    void Start(const std::string& placement) override {
        SendPlaced("Start", EFirebaseAction::start, placement);
    }
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToStart", EFirebaseAction::fail_start, placement, errorInfo);
    }
    void Show(const std::string& placement) override;
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToShow", EFirebaseAction::fail_show, placement, errorInfo);
    }
    void Complete(const std::string& placement) override {
        SendPlaced("Complete", EFirebaseAction::complete, placement);
    }
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) override {
        SendFailure("FailedToComplete", EFirebaseAction::fail_complete, placement, errorInfo);
    }
    void Click(const std::string& adUnitId) override;
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) override;

protected:
    explicit FirebaseAdsEventHandler(Kind kind) : kind_(kind) {}

private:
    void SendPlaced(const char* operation, EFirebaseAction action, const std::string& placement) const;
    void SendFailure(const char* operation, EFirebaseAction action, const std::string& placement,
                     const ErrorInfo& errorInfo) const;
    // The operation's line, where the kind writes it.
    void Trace(const char* operation, const std::string& text) const;

    Kind kind_;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
