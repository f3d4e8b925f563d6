/*
 * Plays the consent flow from settings. Update, LoadForm and ShowForm journal the call, fix their
 * outcome at once and pass it to the private Answer, which delivers it later and changes status_
 * or formLoaded_ only on success. A form has to finish loading before ShowForm can succeed.
 */
#include "platform/services/consent/SimulatedConsentPlatform.h"

#include <utility>

namespace platform {

SimulatedConsentPlatform::SimulatedConsentPlatform() : SimulatedService("ConsentPlatform") {}

void SimulatedConsentPlatform::Update(const ConsentRequest& request, ConsentPlatform::Answer done) {
    // Test-device ids are secrets: the journal tells only how many were given.
    Record("Update", {{"tagForUnderAgeOfConsent", request.tagForUnderAgeOfConsent},
                      {"debugGeographyEea", request.debugGeographyEea},
                      {"testDeviceCount", request.testDeviceIds.size()}});
    // The text goes through the enum's JSON mapping, where an unlisted name yields the first
    // entry, Unknown.
    const auto status = nlohmann::json(Setting<std::string>("status", "NotRequired")).get<ConsentStatus>();
    Answer(Delay("updateDelay"), "OnUpdated", ConfiguredError("updateError"), std::move(done),
           [this, status] { status_ = status; });
}

void SimulatedConsentPlatform::LoadForm(ConsentPlatform::Answer done) {
    Record("LoadForm");
    // The flag is set when the delay has passed, not here, so a ShowForm made before the answer
    // still fails.
    Answer(Delay("formDelay"), "OnFormLoaded", ConfiguredError("formError"), std::move(done),
           [this] { formLoaded_ = true; });
}

void SimulatedConsentPlatform::ShowForm(ConsentPlatform::Answer onDismissed) {
    Record("ShowForm");
    const auto after =
        nlohmann::json(Setting<std::string>("statusAfterForm", "Obtained")).get<ConsentStatus>();
    // The error is settled before the flag is cleared: one load serves one showing, and a second
    // ShowForm needs another LoadForm. On error the status stays as it was.
    const auto error = formLoaded_ ? std::nullopt : std::optional<std::string>("The form is not loaded.");
    formLoaded_ = false;
    Answer(Delay("formDelay"), "OnFormDismissed", error, std::move(onDismissed),
           [this, after] { status_ = after; });
}

void SimulatedConsentPlatform::Reset() {
    Record("Reset");
    status_ = ConsentStatus::Unknown;
}

std::optional<std::string> SimulatedConsentPlatform::ConfiguredError(const char* key) const {
    auto error = Setting<std::string>(key, "");
    return error.empty() ? std::nullopt : std::optional(std::move(error));
}

void SimulatedConsentPlatform::Answer(double seconds, const char* callback, std::optional<std::string> error,
                                      ConsentPlatform::Answer done, std::function<void()> onSuccess) {
    Later(seconds, callback, {{"error", error.value_or("")}},
          [error, done = std::move(done), onSuccess = std::move(onSuccess)] {
              // The state changes before the callback runs, so a caller that reads Status() inside
              // it sees the new value.
              if (!error) {
                  onSuccess();
              }
              done(error);
          });
}

}  // namespace platform
