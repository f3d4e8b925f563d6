/*
 * Converts the session record between its JSON form, its stored texts and typed times. FromJson
 * reads each member leniently, and RepairSpans has to run after it, so that counting goes on from
 * a readable text in every play-time member. New builds a record that needs no such repair. The
 * texts are the only state: the getters parse and the setters format on each call.
 */
#include "framework/analytics/Session/SessionData.h"

#include <cstdint>
#include <limits>

#include "platform/core/log/Log.h"
#include "platform/runtime/text/Guid.h"

namespace Orrivane::Analytics::Session {

using platform::DateTime;
using platform::TimeSpan;

namespace {

// An absent member and one of another type, such as a number, both give an empty text, so one
// damaged member does not cost the rest of the record.
std::string TextMember(const nlohmann::ordered_json& json, const char* name) {
    const auto found = json.find(name);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A stored count, from 0 up to the largest int; a larger one is held at the largest, with an error log.
int CountMember(const nlohmann::ordered_json& json, const char* name) {
    const auto found = json.find(name);
    // True for signed and unsigned integers alike; a fraction such as 2.5 fails the test and reads
    // as 0 without a log.
    if (found == json.end() || !found->is_number_integer()) {
        return 0;
    }
    // The parser keeps non-negative integers as unsigned, so 7 is returned here, while 3000000000
    // exceeds the limit of 2147483647 and falls through to the last error. A parsed -3 is signed
    // and takes the other branch.
    if (found->is_number_unsigned()) {
        const auto count = found->get<std::uint64_t>();
        if (count <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(count);
        }
    } else if (found->get<std::int64_t>() < 0) {
        platform::Log::Error(std::string("[Orrivane.Analytics.Session.SessionData] ") + name + " " +
                             found->dump() + " is negative; it counts from 0");
        return 0;
    }
    platform::Log::Error(std::string("[Orrivane.Analytics.Session.SessionData] ") + name + " " +
                         found->dump() + " is too large; it stays at " +
                         std::to_string(std::numeric_limits<int>::max()));
    return std::numeric_limits<int>::max();
}

// The span a stored text holds; zero when it holds none (the repair leaves no such text behind).
TimeSpan SpanOf(const std::string& text) {
    return TimeSpan::Parse(text).value_or(TimeSpan());
}

void RepairSpan(std::string& text, const char* name) {
    // A readable text stays exactly as stored. An empty one, which FromJson gives for an absent
    // member, becomes zero silently; only a damaged one, such as "abc", is logged.
    if (TimeSpan::Parse(text)) {
        return;
    }
    if (!text.empty()) {
        platform::Log::Error(std::string("[Orrivane.Analytics.Session.SessionData] ") + name + " \"" + text +
                             "\" is no time span; it counts on from 00:00:00");
    }
    text = TimeSpan().ToString();
}

}  // namespace

SessionData SessionData::New() {
    // One clock reading serves the start, the day and the end, so they cannot fall on different
    // sides of midnight. The session count stays 0 until CountSession is called.
    const DateTime now = DateTime::UtcNow();
    SessionData data;
    data.set_SessionStartTimeDateTime(now);
    data.set_ElapsedTimeSpan(TimeSpan());
    data.sessionId = platform::Guid::NewGuid().ToString();
    data.set_TodayPlayTimeSpan(TimeSpan());
    data.set_TotalPlayTimeSpan(TimeSpan());
    data.set_UserTotalPlayTimeSpan(TimeSpan());
    data.currentDate = DateText(now);
    data.set_LastSessionEndTimeDateTime(now);
    return data;
}

void SessionData::CountSession() {
    // Tested before the increment, because signed overflow is undefined behaviour.
    if (sessionCount < std::numeric_limits<int>::max()) {
        ++sessionCount;
    }
}

SessionData SessionData::FromJson(const nlohmann::ordered_json& json) {
    SessionData data;
    data.sessionStartTime = TextMember(json, "sessionStartTime");
    data.elapsedTime = TextMember(json, "elapsedTime");
    data.sessionCount = CountMember(json, "sessionCount");
    data.sessionId = TextMember(json, "sessionId");
    data.todayPlayTime = TextMember(json, "todayPlayTime");
    data.totalPlayTime = TextMember(json, "totalPlayTime");
    data.userTotalPlayTime = TextMember(json, "userTotalPlayTime");
    data.currentDate = TextMember(json, "currentDate");
    data.lastSessionEndTime = TextMember(json, "lastSessionEndTime");
    return data;
}

nlohmann::ordered_json SessionData::ToJson() const {
    // Pairs that begin with a string make this list a JSON object. The names must match those in
    // FromJson, or a saved value would read back as empty or 0.
    return {{"sessionStartTime", sessionStartTime},
            {"elapsedTime", elapsedTime},
            {"sessionCount", sessionCount},
            {"sessionId", sessionId},
            {"todayPlayTime", todayPlayTime},
            {"totalPlayTime", totalPlayTime},
            {"userTotalPlayTime", userTotalPlayTime},
            {"currentDate", currentDate},
            {"lastSessionEndTime", lastSessionEndTime}};
}

void SessionData::RepairSpans() {
    RepairSpan(elapsedTime, "elapsedTime");
    RepairSpan(todayPlayTime, "todayPlayTime");
    RepairSpan(totalPlayTime, "totalPlayTime");
    RepairSpan(userTotalPlayTime, "userTotalPlayTime");
}

DateTime SessionData::SessionStartTimeDateTime() const {
    // RepairSpans does not cover the date-times; a text that does not parse gives the smallest
    // date here, without a log.
    return DateTime::ParseExact(sessionStartTime, "o").value_or(DateTime::MinValue());
}

void SessionData::set_SessionStartTimeDateTime(const DateTime& value) {
    sessionStartTime = value.ToString("o");
}

void SessionData::set_LastSessionEndTimeDateTime(const DateTime& value) {
    lastSessionEndTime = value.ToString("o");
}

TimeSpan SessionData::ElapsedTimeSpan() const {
    return SpanOf(elapsedTime);
}

void SessionData::set_ElapsedTimeSpan(TimeSpan value) {
    elapsedTime = value.ToString();
}

TimeSpan SessionData::TodayPlayTimeSpan() const {
    return SpanOf(todayPlayTime);
}

void SessionData::set_TodayPlayTimeSpan(TimeSpan value) {
    todayPlayTime = value.ToString();
}

TimeSpan SessionData::TotalPlayTimeSpan() const {
    return SpanOf(totalPlayTime);
}

void SessionData::set_TotalPlayTimeSpan(TimeSpan value) {
    totalPlayTime = value.ToString();
}

TimeSpan SessionData::UserTotalPlayTimeSpan() const {
    return SpanOf(userTotalPlayTime);
}

void SessionData::set_UserTotalPlayTimeSpan(TimeSpan value) {
    userTotalPlayTime = value.ToString();
}

std::string SessionData::DateText(const DateTime& date) {
    return date.ToString("yyyy-MM-dd");
}

}  // namespace Orrivane::Analytics::Session
