#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/objects/Event.h"
#include "platform/services/attribution/AttributionInfo.h"

namespace Orrivane::Core {

// Starts the install-attribution service with the build's app token and relays what it reports (the
// attribution id, the acquisition channel and campaign, the advertising id) into the device and
// installation records. Neither the token nor the secret is ever logged.
class AdjustVersionHelper {
public:
    // True from the first attribution change of the run.
    static inline std::atomic<bool> IsChangedAttribution = false;

    // Starts the service; an empty app token starts nothing.
    static void InitAdjust();
    // Adds a listener told after each attribution change; answers its id.
    static int RegisterOnChangedAttribution(std::function<void()> action);
    // Removes a listener by its id.
    static void UnregisterOnChangedAttribution(int id);
    // The service's attribution-changed callback. Nothing escapes it into the service: a failure is logged.
    static void OnAdjustAttributionChanged(const platform::AttributionInfo& attribution);
    // The app secret in a secret text: five whole numbers (secret id, four infos) separated by commas,
    // spaces and enclosing parentheses allowed; nothing for any other text.
    static std::optional<std::array<std::int64_t, 5>> ParseAppSecret(const std::string& text);

private:
    // Stores the attribution in the records and tells the listeners.
    static void ApplyAttribution(const platform::AttributionInfo& attribution);

    static inline platform::Event<> _onChangedAttribution;
};

}  // namespace Orrivane::Core
