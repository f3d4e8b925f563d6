#pragma once

#include <string>

#include "game/data/funnel/CustomEvents.h"

// The game's reports to the analytics hub: the first opening, the chain of funnel steps through each
// stage and the custom events with the player's progress and engagement. The last step sent is kept in
// the preference "Funnel", so the next one closes it, also across application starts. Reports made
// before the application is initialised wait in the analytics queue; the game's own figures are taken
// when the call is made, those of the session and installation records when the report goes out.
class FunnelEvent {
public:
    // Rewarded videos counted for "appstart"; 0 in every new process.
    static inline int rvCount = 0;
    // Interstitials counted for "appstart"; 0 in every new process.
    static inline int interstitialCount = 0;

    // The preference that keeps the last funnel step sent.
    static constexpr const char* FunnelKey = "Funnel";
    // The preference set once the first-open step of this installation has gone out.
    static constexpr const char* FirstOpenKey = "FirstOpen";

    // Sends the "firstopen" step with the action Open, once per installation.
    static void FirstOpen();
    // Closes the last step sent and opens "00_" + the selected stage's name + "_" + `step`.
    static void EventLogAdd(const std::string& step);
    // Sends the custom event's parameters, each as an event of its own named after `event`.
    static void CustomEventSend(CustomEvents event);
    // Sends the custom event `eventName` carrying the integer parameter `parameter`.
    static void Send(const std::string& eventName, const std::string& parameter, int value);
    // Sends the custom event `eventName` carrying the floating-point parameter `parameter`.
    static void Send(const std::string& eventName, const std::string& parameter, double value);

private:
    // Hands one custom event with its one parameter to the hub at once.
    static void SendNow(const std::string& eventName, const std::string& parameter, int value);
    static void SendNow(const std::string& eventName, const std::string& parameter, double value);
    // Sends the four figures of the installation and session records as events named `eventName`.
    static void SendRecordFigures(const std::string& eventName);
};
