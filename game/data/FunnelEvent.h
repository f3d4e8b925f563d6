#pragma once

#include <string>

// The game's reports to the analytics hub: the first opening and the chain of funnel steps through each
// stage. The last step sent is kept in the preference "Funnel", so the next one closes it, also across
// application starts.
class FunnelEvent {
public:
    // The preference that keeps the last funnel step sent.
    static constexpr const char* FunnelKey = "Funnel";
    // The preference set once the first-open step of this installation has gone out.
    static constexpr const char* FirstOpenKey = "FirstOpen";

    // Sends the "firstopen" step with the action Open, once per installation.
    static void FirstOpen();
    // Closes the last step sent and opens "00_" + the selected stage's name + "_" + `step`.
    static void EventLogAdd(const std::string& step);
    // Sends the custom event `eventName` carrying the integer parameter `parameter`.
    static void Send(const std::string& eventName, const std::string& parameter, int value);
    // Sends the custom event `eventName` carrying the floating-point parameter `parameter`.
    static void Send(const std::string& eventName, const std::string& parameter, double value);
};
