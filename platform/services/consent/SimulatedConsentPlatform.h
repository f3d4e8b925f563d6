#pragma once

#include "platform/services/SimulatedService.h"
#include "platform/services/consent/ConsentPlatform.h"

namespace platform {

// The consent platform offline: an update answers after "updateDelay" with "updateError" or the configured
// "status"; the form loads with "formError" or shows and, once dismissed after "formDelay", leaves
// "statusAfterForm". Settings: the "ConsentPlatform" section of services.json.
class SimulatedConsentPlatform : public ConsentPlatform, private SimulatedService {
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formLoaded_ = false;

public:
    // Reads its settings from the current services.json.
    SimulatedConsentPlatform();

    // The ConsentPlatform calls, simulated as above.
    void Update(const ConsentRequest& request, Answer done) override;
    ConsentStatus Status() const override { return status_; }
    void LoadForm(Answer done) override;
    void ShowForm(Answer onDismissed) override;
    void Reset() override;

private:
    // The configured error at `key`, none when empty.
    std::optional<std::string> ConfiguredError(const char* key) const;
    // Answers `done` with `error` after `seconds`, running `onSuccess` first when there is none.
    void Answer(double seconds, const char* callback, std::optional<std::string> error,
                ConsentPlatform::Answer done, std::function<void()> onSuccess);
};

}  // namespace platform
