#include "platform/core/input/InputScript.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/core/input/Input.h"
#include "tests/support/CoreFixture.h"

namespace platform {
namespace {

using testing::CoreTest;
using testing::LogRecorder;

class InputScriptTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        CoreTest::TearDown();
    }
};

// A line whose members have the wrong type or no range is skipped when the script is read, with its file
// and line, instead of stopping the run when it falls due; the good lines around it still play.
TEST_F(InputScriptTest, ABadLineIsSkippedWithItsFileAndLine) {
    const char* bad[] = {
        R"({"frame": 1, "pointer": "down", "x": "abc", "y": 5})",
        R"({"frame": 1, "axis": "Vertical", "value": "up"})",
        R"({"frame": 1, "axis": 3, "value": 1})",
        R"({"frame": 1, "key": "Escape", "held": "yes"})",
        R"({"frame": 1, "pointer": 7})",
        R"({"frame": 1e300})",
        R"({"frame": 99999999999})",
        R"({"time": "soon"})",
        R"({"frame": 1, "x": 1e300})",
        R"([1, 2])",
        R"({"pointer": "down"})",
        R"({"frame": 1, "pointer)",
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        LogRecorder log;
        const std::string script = std::string(R"({"frame": 0, "axis": "Vertical", "value": 1})") + "\n" +
                                   line + "\n" + R"({"frame": 0, "key": "Escape"})" + "\n";
        const auto parsed = InputScript::Parse(script, "moves.jsonl");
        EXPECT_EQ(parsed->remaining(), 2u);
        ASSERT_EQ(log.count(LogType::Error), 1);
        EXPECT_EQ(log.messages()[0].text.rfind("moves.jsonl:2: input line skipped", 0), 0u);
        parsed->Apply();
        Input::BeginFrame();
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
        EXPECT_TRUE(Input::GetKey("Escape"));
        Input::Reset();
    }
}

}  // namespace
}  // namespace platform
