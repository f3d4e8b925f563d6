#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime/time/DateTime.h"
#include "platform/runtime/time/TimeSpan.h"

namespace Orrivane::Analytics::Session {

// The session record kept in "session_data.json": counts and play times of this device. Every value but
// the count is stored as text; the typed views read and write those texts.
class SessionData {
public:
    // Start of the current session, as a round-trip date-time text.
    std::string sessionStartTime;
    // Length of the current session, as a time-span text.
    std::string elapsedTime;
    // Sessions counted for `currentDate`.
    int sessionCount = 0;
    // Random identifier made with the record and never changed.
    std::string sessionId;
    // Play time counted for `currentDate`.
    std::string todayPlayTime;
    // Play time counted since the record was made.
    std::string totalPlayTime;
    // A second total, counted like `totalPlayTime`.
    std::string userTotalPlayTime;
    // The day ("yyyy-MM-dd") that `todayPlayTime` and `sessionCount` belong to.
    std::string currentDate;
    // When the tracker was last stopped (or the record made), as a round-trip date-time text.
    std::string lastSessionEndTime;

    // The record of a first start: now (UTC), zero spans, no session yet, a new identifier.
    static SessionData New();
    // One more session for `currentDate`; the count stays at the largest int rather than overflow.
    void CountSession();
    // The record from its JSON object; members that are missing or of another type read as empty or 0,
    // and a session count beyond the int range is held at its nearest end (logged).
    static SessionData FromJson(const nlohmann::ordered_json& json);
    // The JSON object, members in the stored order.
    nlohmann::ordered_json ToJson() const;
    // Puts zero in place of each play-time text that is missing or no time span, so that counting goes on
    // from there; a text that is there but unreadable is logged.
    void RepairSpans();

    // The typed views over the texts.
    platform::DateTime SessionStartTimeDateTime() const;
    void set_SessionStartTimeDateTime(const platform::DateTime& value);
    void set_LastSessionEndTimeDateTime(const platform::DateTime& value);
    platform::TimeSpan ElapsedTimeSpan() const;
    void set_ElapsedTimeSpan(platform::TimeSpan value);
    platform::TimeSpan TodayPlayTimeSpan() const;
    void set_TodayPlayTimeSpan(platform::TimeSpan value);
    platform::TimeSpan TotalPlayTimeSpan() const;
    void set_TotalPlayTimeSpan(platform::TimeSpan value);
    platform::TimeSpan UserTotalPlayTimeSpan() const;
    void set_UserTotalPlayTimeSpan(platform::TimeSpan value);

    // The day text the record keeps for `date`.
    static std::string DateText(const platform::DateTime& date);
};

}  // namespace Orrivane::Analytics::Session
