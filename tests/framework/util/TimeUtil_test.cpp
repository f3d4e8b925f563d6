/*
 * Checks how slash-separated date text is parsed and how a remaining time is worded. The parse
 * test reads the returned value together with the recorded log, and the wording test walks a table
 * from days down to negative spans.
 */
#include "framework/util/TimeUtil.h"

#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace Orrivane::Util {
namespace {

using platform::DateTime;
using platform::TimeSpan;

class TimeUtilTest : public platform::testing::CoreTest {};

TEST_F(TimeUtilTest, ParseDateTimeLogsWhatItCannotRead) {
    platform::testing::LogRecorder log;
    EXPECT_EQ(TimeUtil::ParseDateTime("2024/03/05/14/07"), DateTime(2024, 3, 5, 14, 7, 0));
    EXPECT_TRUE(log.messages().empty());
    // One-digit month and day fields are refused: the result is MinValue, with a single error
    // quoting the input.
    EXPECT_EQ(TimeUtil::ParseDateTime("2024/3/5/14/07"), DateTime::MinValue());
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text,
              "[Orrivane.TimeUtil.ParseDateTime] 2024/3/5/14/07를 파싱할 수 없습니다.");
}

TEST_F(TimeUtilTest, RemainingTimeTexts) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The two largest units show and the rest is cut off, so 3h 7m 30s reads "3h 7m". Half a
    // second is still positive and gives "00:00", not "Ended".
    const Case cases[] = {
        {TimeSpan(2, 5, 10, 0), "2d 5h"},      {TimeSpan(1, 0, 30, 0), "1d 0h"},
        {TimeSpan(0, 3, 7, 30), "3h 7m"},      {TimeSpan(0, 1, 0, 0), "1h 0m"},
        {TimeSpan(0, 0, 59, 59), "59:59"},     {TimeSpan(0, 0, 5, 7), "05:07"},
        {TimeSpan::FromSeconds(0.5), "00:00"}, {TimeSpan(), "Ended"},
        {TimeSpan(0, 0, 0, -5), "Ended"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::GetRemainTimeText(c.span), c.text) << c.text;
    }
    // Hours fold into the minutes: 2 * 60 + 5 = 125.
    EXPECT_EQ(TimeUtil::GetRemainTimeText_mmss(TimeSpan(0, 2, 5, 0)), "125:00");
}

}  // namespace
}  // namespace Orrivane::Util
