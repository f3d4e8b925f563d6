#pragma once

#include <map>
#include <optional>
#include <string>

namespace Orrivane::Core {

// Opens the publisher's pages on three social networks and tells what a follow reward is worth, both
// switchable and tunable through the remote configuration.
class SNSLinker {
public:
    // The networks.
    enum class ESNSType { Instagram = 0, Youtube = 1, TikTok = 2 };

    // The remote-configuration key of the switch.
    static constexpr const char* KEY_ENABLED = "SNS_A_ON";

    // On when the switch is absent or "1"; read once and kept for the process.
    static bool Enabled();
    // Opens the network's page in the browser; false (logged) when it has no address.
    static bool TryOpenSNS(ESNSType type);
    // The network's reward from the remote configuration, never below 0; 0 when it is absent.
    static int GetRewardAmount(ESNSType type);

private:
    // The built-in addresses, each replaced by its remote-configuration value when that is set.
    static void MakeUrls();

    static const std::map<ESNSType, std::string> _snsTypeKeySet;
    static const std::map<ESNSType, std::string> _snsRewardAmountKeySet;
    static inline std::optional<std::map<ESNSType, std::string>> _urlSet;
    static inline std::optional<bool> _enabled;
};

}  // namespace Orrivane::Core
