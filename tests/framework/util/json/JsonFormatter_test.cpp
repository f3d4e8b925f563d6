/*
 * Checks a formatter that lays out JSON text by its characters, along with the two helpers it is
 * tested beside: a walker that tracks escapes and a writer that tracks indentation. It also checks
 * a wrapper that turns a bare array into an object, so that the record reader can fill it.
 */
#include "framework/util/json/JsonFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/json/GitFileInfo.h"
#include "framework/util/json/JsonArrayTemp.h"
#include "platform/runtime/records/JsonRecord.h"

namespace Orrivane::PackageManager {
namespace {

std::string Format(std::string json) {
    return JsonFormatter(std::move(json)).Format();
}

TEST(JsonFormatterTest, PutsEveryValueMemberAndBracketOnItsOwnLine) {
    // A bracket after a colon moves to a new line at the indentation of its member, and the output
    // ends with a newline.
    EXPECT_EQ(Format(R"({"a":1,"b":[1,2]})"),
              "{\n"
              "    \"a\":1,\n"
              "    \"b\":\n"
              "    [\n"
              "        1,\n"
              "        2\n"
              "    ]\n"
              "}\n");
}

TEST(JsonFormatterTest, AClosingBracketKeepsWhatFollowsItOnItsLine) {
    // The comma stays beside the closing brace, spaces around the colon survive, and an empty
    // object still takes two lines.
    EXPECT_EQ(Format(R"([{"a" : 1},{}])"),
              "[\n"
              "    {\n"
              "        \"a\" : 1\n"
              "    },\n"
              "    {\n"
              "    }\n"
              "]\n");
}

TEST(JsonFormatterTest, QuotedStringsStayWhole) {
    const struct {
        std::string input;
        std::string output;
    } cases[] = {
        {R"({"a":"x,{y}"})", "{\n    \"a\":\"x,{y}\"\n}\n"},
        // An escaped quote does not end the string...
        {R"({"a":"q\",[b"})", "{\n    \"a\":\"q\\\",[b\"\n}\n"},
        // ...but one after an escaped backslash does.
        {R"({"a":"q\\",[1]})", "{\n    \"a\":\"q\\\\\",\n    [\n        1\n    ]\n}\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.input), c.output) << c.input;
    }
}

TEST(JsonFormatterTest, EmptyInputGivesEmptyOutput) {
    EXPECT_EQ(Format(""), "");
    // Blank input gives no lines at all, not even a newline.
    EXPECT_EQ(Format("   "), "");
}

TEST(JsonFormatterTest, SurplusClosingBracketsNeverIndentBelowZero) {
    // The depth stays at 0 through three surplus brackets, so the 1 is still indented by one step.
    EXPECT_EQ(Format("]]}[1]"), "]\n]\n}\n[\n    1\n]\n");
}

TEST(StringWalkerTest, EverySecondBackslashOfARunIsEscaped) {
    // The raw text has six characters: a, three backslashes, a quote and b. The first backslash
    // escapes the second; the third is free again and escapes the quote.
    StringWalker walker(R"(a\\\"b)");
    std::vector<bool> escaped;
    while (walker.MoveNext()) {
        escaped.push_back(walker.IsEscaped);
    }
    EXPECT_EQ(escaped, (std::vector<bool>{false, false, true, false, true, false}));
    EXPECT_EQ(walker.Index, 5);
    EXPECT_FALSE(walker.MoveNext());
    // Moving past the end leaves Index on the last character.
    EXPECT_EQ(walker.Index, 5);
}

TEST(IndentWriterTest, UnIndentStopsAtZero) {
    IndentWriter writer;
    // If this call went to -1, the Indent below would only return to 0 and "x" would lose its four
    // spaces.
    writer.UnIndent();
    writer.Indent();
    writer.WriteLine("x");
    EXPECT_EQ(writer.ToString(), "    x\n");
}

TEST(JsonArrayTempTest, WrapsAnArraySoThatTheRecordReaderReadsIt) {
    const std::string array = R"([{"name":"a.txt","sha":"01"},{"name":"b.txt","sha":"02"}])";
    // The wrapping key matches the json_array member that is read below.
    EXPECT_EQ(JsonArrayTemp<int>::FixJson("[1,2]"), R"({"json_array":[1,2]})");
    JsonArrayTemp<GitFileInfo> files;
    ASSERT_TRUE(platform::JsonRecord::Read(JsonArrayTemp<GitFileInfo>::FixJson(array), files));
    ASSERT_EQ(files.json_array.size(), 2u);
    EXPECT_EQ(files.json_array[1].name, "b.txt");
    EXPECT_EQ(files.json_array[1].sha, "02");
}

}  // namespace
}  // namespace Orrivane::PackageManager
