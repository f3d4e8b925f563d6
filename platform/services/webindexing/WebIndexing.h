#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The web-indexing SDK, which works with the player's opt-in.
class WebIndexing {
public:
    virtual ~WebIndexing() = default;

    // The SDK's choice values.
    static constexpr int kNoChoice = 0;
    static constexpr int kAgreed = 1;
    static constexpr int kDisagreed = 2;

    // The device's authorisation status, by name.
    virtual std::string AuthorizationStatus() = 0;
    // Starts the SDK with its consent-screen settings (texts, colours, image and font files, passed through
    // as the SDK takes them); `onChoiceChanged` receives the user's later choices.
    virtual void Init(const nlohmann::json& consentScreen,
                      std::function<void(int choice)> onChoiceChanged) = 0;
    // The SDK's id of this installation.
    virtual std::string Uuid() = 0;
    // Opts the user out; `trigger` names what asked for it.
    virtual void OptOut(const std::string& trigger) = 0;
    // Tells the SDK that its consent screen was shown.
    virtual void NotifyConsentShown() = 0;
};

}  // namespace platform
