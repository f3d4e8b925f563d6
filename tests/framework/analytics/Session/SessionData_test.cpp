#include "framework/analytics/Session/SessionData.h"

#include <climits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Analytics::Session::SessionData;
using platform::testing::LogRecorder;

class SessionDataTest : public platform::testing::CoreTest {};

// A stored count beyond the int range is held at its nearest end with an error, never truncated or
// wrapped; counting on from the largest int stays there.
TEST_F(SessionDataTest, SessionCountsSaturate) {
    const struct {
        const char* stored;
        int count;
        int errors;
    } cases[] = {
        {R"({"sessionCount": 7})", 7, 0},
        {R"({"sessionCount": 2147483647})", INT_MAX, 0},
        {R"({"sessionCount": 2147483648})", INT_MAX, 1},
        {R"({"sessionCount": 18446744073709551615})", INT_MAX, 1},
        {R"({"sessionCount": 4294967303})", INT_MAX, 1},
        {R"({"sessionCount": -3})", 0, 1},
        {R"({"sessionCount": "many"})", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        LogRecorder log;
        SessionData data = SessionData::FromJson(nlohmann::ordered_json::parse(c.stored));
        EXPECT_EQ(data.sessionCount, c.count);
        EXPECT_EQ(log.count(platform::LogType::Error), c.errors);
        data.CountSession();
        EXPECT_EQ(data.sessionCount, c.count == INT_MAX ? INT_MAX : c.count + 1);
    }
}

}  // namespace
