#pragma once

#include "platform/services/SimulatedService.h"
#include "platform/services/webindexing/WebIndexing.h"

namespace platform {

// The web-indexing SDK offline: it answers the configured "authorizationStatus" and "uuid", records its
// start and opt-out, and reports an opt-out as the choice "disagreed" on a later frame. Settings: the
// "WebIndexing" section of services.json.
class SimulatedWebIndexing : public WebIndexing, private SimulatedService {
    std::function<void(int choice)> onChoiceChanged_;

public:
    // Reads its settings from the current services.json.
    SimulatedWebIndexing();

    // The WebIndexing calls, simulated as above.
    std::string AuthorizationStatus() override;
    void Init(const nlohmann::json& consentScreen, std::function<void(int choice)> onChoiceChanged) override;
    std::string Uuid() override;
    void OptOut(const std::string& trigger) override;
    void NotifyConsentShown() override;
};

}  // namespace platform
