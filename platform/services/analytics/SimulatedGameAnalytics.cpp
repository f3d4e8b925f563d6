/*
 * Journals game events and measures named timers on unscaled time. A timer is created by
 * StartTimer, can go back and forth between running and paused, and is removed by StopTimer, which
 * answers its total. Pausing and stopping both go through Bank, which closes the running stretch;
 * calls for an unknown timer are recorded but change nothing.
 */
#include "platform/services/analytics/SimulatedGameAnalytics.h"

#include <cmath>

#include "platform/core/loop/Time.h"

namespace platform {

SimulatedGameAnalytics::SimulatedGameAnalytics() : SimulatedService("GameAnalytics") {}

void SimulatedGameAnalytics::Initialize() {
    Record("Initialize");
}

void SimulatedGameAnalytics::ConfigureBuild(const std::string& build) {
    Record("ConfigureBuild", {{"build", build}});
}

void SimulatedGameAnalytics::SetCustomDimension01(const std::string& dimension) {
    Record("SetCustomDimension01", {{"dimension", dimension}});
}

void SimulatedGameAnalytics::NewAdEvent(const GameAnalyticsAdEvent& event) {
    Record("NewAdEvent", event);
}

void SimulatedGameAnalytics::NewDesignEvent(const std::string& eventId, std::optional<double> value) {
    nlohmann::json details = {{"eventId", eventId}};
    // An absent value leaves no "value" key, so it can be told apart from a value of 0.
    if (value) {
        details["value"] = *value;
    }
    Record("NewDesignEvent", std::move(details));
}

void SimulatedGameAnalytics::NewProgressionEvent(GAProgressionStatus status,
                                                 const std::vector<std::string>& parts,
                                                 std::optional<int> score) {
    nlohmann::json details = {{"status", status}, {"parts", parts}};
    // As with design events, a score of 0 is written and a missing one is left out.
    if (score) {
        details["score"] = *score;
    }
    Record("NewProgressionEvent", std::move(details));
}

void SimulatedGameAnalytics::NewBusinessEvent(const std::string& currency, int amount,
                                              const std::string& itemType, const std::string& itemId,
                                              const std::string& cartType) {
    Record("NewBusinessEvent", {{"currency", currency},
                                {"amount", amount},
                                {"itemType", itemType},
                                {"itemId", itemId},
                                {"cartType", cartType}});
}

void SimulatedGameAnalytics::NewResourceEvent(GAResourceFlow flow, const std::string& currency, float amount,
                                              const std::string& itemType, const std::string& itemId) {
    Record("NewResourceEvent", {{"flow", flow},
                                {"currency", currency},
                                {"amount", amount},
                                {"itemType", itemType},
                                {"itemId", itemId}});
}

void SimulatedGameAnalytics::StartTimer(const std::string& timer) {
    Record("StartTimer", {{"timer", timer}});
    // Overwrites a timer of the same name, running or paused, so a restart drops the time it had
    // banked.
    timers_[timer] = {.banked = 0.0, .since = Time::unscaledTime()};
}

void SimulatedGameAnalytics::PauseTimer(const std::string& timer) {
    Record("PauseTimer", {{"timer", timer}});
    // Looks the name up with find because operator[] would create a timer for an unknown name.
    if (const auto found = timers_.find(timer); found != timers_.end()) {
        Bank(found->second);
    }
}

void SimulatedGameAnalytics::ResumeTimer(const std::string& timer) {
    Record("ResumeTimer", {{"timer", timer}});
    // Only a paused timer gets a new start. Moving the start of a running one would lose the
    // stretch it has run so far.
    if (const auto found = timers_.find(timer); found != timers_.end() && found->second.since < 0.0) {
        found->second.since = Time::unscaledTime();
    }
}

std::int64_t SimulatedGameAnalytics::StopTimer(const std::string& timer) {
    std::int64_t milliseconds = 0;
    if (const auto found = timers_.find(timer); found != timers_.end()) {
        // Closes the last stretch first, so a running timer counts up to now and a paused one
        // keeps its total. Started at 10.0, paused at 12.5, resumed at 20.0 and stopped at 21.0,
        // it banks 2.5 + 1.0 = 3.5 seconds, answered as 3500.
        Bank(found->second);
        milliseconds = std::llround(found->second.banked * 1000.0);
        // Once erased, the name is unknown again, so a second stop answers 0.
        timers_.erase(found);
    }
    // Recorded last, unlike in the other timer calls, because the entry includes the result.
    Record("StopTimer", {{"timer", timer}, {"milliseconds", milliseconds}});
    return milliseconds;
}

void SimulatedGameAnalytics::Bank(Timer& timer) {
    // Zero counts as running, since a timer may start at time 0; only a negative start means
    // paused. Banking a paused timer therefore does nothing.
    if (timer.since >= 0.0) {
        timer.banked += Time::unscaledTime() - timer.since;
        // Marks the timer paused; without this the next Bank would count the same stretch again.
        timer.since = -1.0;
    }
}

}  // namespace platform
