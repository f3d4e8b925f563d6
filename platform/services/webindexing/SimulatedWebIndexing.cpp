/*
 * Answers status and id queries directly from the settings and records each call with its values.
 * Init keeps the choice handler, and OptOut is the one call that uses it.
 */
#include "platform/services/webindexing/SimulatedWebIndexing.h"

#include <utility>

namespace platform {

SimulatedWebIndexing::SimulatedWebIndexing() : SimulatedService("WebIndexing") {}

std::string SimulatedWebIndexing::AuthorizationStatus() {
    auto status = Setting<std::string>("authorizationStatus", "NotDetermined");
    Record("AuthorizationStatus", {{"status", status}});
    return status;
}

void SimulatedWebIndexing::Init(const nlohmann::json& consentScreen,
                                std::function<void(int choice)> onChoiceChanged) {
    Record("Init", {{"consentScreen", consentScreen}});
    onChoiceChanged_ = std::move(onChoiceChanged);
}

std::string SimulatedWebIndexing::Uuid() {
    auto uuid = Setting<std::string>("uuid", "sim-web-indexing");
    Record("Uuid", {{"uuid", uuid}});
    return uuid;
}

void SimulatedWebIndexing::OptOut(const std::string& trigger) {
    Record("OptOut", {{"trigger", trigger}});
    // Before Init, or after an Init with an empty handler, the opt-out is only recorded; calling
    // an empty std::function would throw.
    if (onChoiceChanged_) {
        // The handler is looked up when the callback runs, so one set by a later Init receives the
        // choice.
        Later(0.0, "OnChoiceChanged", {{"choice", kDisagreed}}, [this] { onChoiceChanged_(kDisagreed); });
    }
}

void SimulatedWebIndexing::NotifyConsentShown() {
    Record("NotifyConsentShown");
}

}  // namespace platform
