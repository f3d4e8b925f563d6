#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/consent/ConsentRequest.h"

namespace platform {

// The user's consent as the consent platform knows it.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

NLOHMANN_JSON_SERIALIZE_ENUM(ConsentStatus, {{ConsentStatus::Unknown, "Unknown"},
                                             {ConsentStatus::NotRequired, "NotRequired"},
                                             {ConsentStatus::Required, "Required"},
                                             {ConsentStatus::Obtained, "Obtained"}})

// The user-consent platform of the second ads SDK: it updates what consent the user needs to give and
// shows its consent form. Answers carry an error message, or none.
class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;

    // A failed update's message; none on success.
    using Answer = std::function<void(const std::optional<std::string>& error)>;

    // Asks the platform whether consent is needed; `done` runs with the outcome.
    virtual void Update(const ConsentRequest& request, Answer done) = 0;
    // The status after the last update.
    virtual ConsentStatus Status() const = 0;
    // Loads the consent form; `done` runs with the outcome.
    virtual void LoadForm(Answer done) = 0;
    // Shows the loaded form; `onDismissed` runs when the user closed it.
    virtual void ShowForm(Answer onDismissed) = 0;
    // Forgets the stored consent (debug builds).
    virtual void Reset() = 0;
};

}  // namespace platform
