/*
 * Covers the text helpers: dates, digests, Base64, JSON mapping of described records and small
 * string shapers. Record lists its fields through Describe, and the same description drives
 * encoding, decoding and the debug dump. Conversions answer a fallback such as MinValue, nullopt,
 * zero or an empty string for bad text, and the tests pin which one applies where. Cases that
 * inspect log output use a CoreTest fixture; the others need no set-up.
 */
#include "framework/util/StringExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/records/EnumMember.h"
#include "tests/support/CoreFixture.h"

namespace Orrivane::Util {
namespace {

using SE = StringExtensions;
using platform::DateTime;

// The values leave gaps so that a name, a number and a position cannot be confused, and so that 2
// | 4 gives 6, which matches no member.
enum class RunState : std::int32_t { Idle = 0, Running = 2, Paused = 4 };
// Declared in the same namespace as RunState so that argument-dependent lookup can find it from
// the generic conversion code.
constexpr auto EnumMembers(RunState) {
    return std::array{platform::EnumMember<RunState>{RunState::Idle, "Idle"},
                      platform::EnumMember<RunState>{RunState::Running, "Running"},
                      platform::EnumMember<RunState>{RunState::Paused, "Paused"}};
}

struct Record {
    bool flag = false;
    std::int32_t count = 0;
    std::int64_t total = 0;
    float ratio = 0;
    double precise = 0;
    std::string title;
    RunState state = RunState::Idle;
    // A type that the JSON conversions do not handle: encoding omits it and decoding leaves it
    // untouched.
    std::int16_t narrow = 0;

    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("flag", flag);
        fields.Field("count", count);
        fields.Field("total", total);
        fields.Field("ratio", ratio);
        fields.Field("precise", precise);
        fields.Field("title", title);
        fields.Field("state", state);
        fields.Field("narrow", narrow);
    }
};

TEST(StringExtensionsTest, DateTextRoundTripsToTheSecond) {
    const DateTime t(2024, 3, 5, 14, 7, 9, 750);
    EXPECT_EQ(SE::DateTimeToString(t), "2024/03/05 14:07:09");
    // The 750 milliseconds have no place in the text, so the round trip returns the time cut to
    // whole seconds.
    EXPECT_EQ(SE::ToDateTime(SE::DateTimeToString(t)), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(SE::ToDateTime("2024-03-05 14:07:09"), DateTime::MinValue());
    // Parsing is exact: a leading space, or dashes in place of slashes, gives MinValue.
    EXPECT_EQ(SE::ToDateTime(" 2024/03/05 14:07:09"), DateTime::MinValue());
    EXPECT_EQ(SE::ToDateTime("05.03.2024", "dd.MM.yyyy"), DateTime(2024, 3, 5));
}

TEST(StringExtensionsTest, DigestsOfKnownInputs) {
    EXPECT_EQ(SE::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SE::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(SE::ToSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The digest is written as Base64, not hex: 32 bytes fill 11 groups of three with padding, and
    // 11 * 4 = 44 characters.
    EXPECT_EQ(SE::ToSha256("").size(), 44u);
}

TEST(StringExtensionsTest, Base64HoldsUtf16LittleEndian) {
    // The encoded bytes are UTF-16, low byte first: "hi" is 68 00 69 00, four bytes and hence two
    // padding signs.
    EXPECT_EQ(SE::EncodeToBase64("hi"), "aABpAA==");
    EXPECT_EQ(SE::EncodeToBase64("é"), "6QA=");
    EXPECT_EQ(SE::DecodeFromBase64(SE::EncodeToBase64("파크 ok")), "파크 ok");
    EXPECT_EQ(SE::DecodeFromBase64("not base64!"), std::nullopt);
    // Three characters without padding do not form a full Base64 group, so the text is rejected,
    // not partly decoded.
    EXPECT_EQ(SE::DecodeFromBase64("aAB"), std::nullopt);
}

TEST(StringExtensionsTest, EncodeToJsonClassWritesInvariantTexts) {
    Record record;
    record.flag = true;
    record.count = -3;
    record.total = 9;
    record.ratio = 1.5f;
    record.precise = 0.25;
    // A string holding the word null is treated as absent and left out, while "park" below is
    // written.
    record.title = "null";
    record.state = RunState::Running;
    const nlohmann::ordered_json json = SE::EncodeToJsonClass(record);
    // Numbers, flags and enumerations all become strings, the enumeration by its number. The
    // 64-bit total is left out even though it holds 9.
    EXPECT_EQ(json.dump(), R"({"flag":"true","count":"-3","ratio":"1.5","precise":"0.25","state":"2"})");
    record.title = "park";
    EXPECT_EQ(SE::EncodeToJsonClass(record)["title"], "park");
}

TEST(StringExtensionsTest, DecodeToReadsEveryHandledField) {
    Record record;
    record.precise = 7.5;
    record.narrow = 4;
    record.title = "kept?";
    // Lenient and strict readings side by side: "yes" is true, "7.9" is cut to 7 and "1e3" is
    // 1000, but "1,5" is no number in the invariant format and reads as 0.
    const auto json = nlohmann::ordered_json::parse(
        R"({"flag":"yes","count":"7.9","total":"1e3","ratio":"1,5","state":"Running"})");
    ASSERT_TRUE(SE::DecodeTo(&json, record));
    EXPECT_TRUE(record.flag);
    EXPECT_EQ(record.count, 7);
    EXPECT_EQ(record.total, 1000);
    EXPECT_EQ(record.ratio, 0.0f);
    // A missing string member empties the field, so decoding does not preserve old text. The
    // double and the 16-bit field keep their earlier values.
    EXPECT_EQ(record.title, "");
    EXPECT_EQ(record.state, RunState::Running);
    EXPECT_EQ(record.precise, 7.5);
    EXPECT_EQ(record.narrow, 4);
}

TEST(StringExtensionsTest, DecodeToReadsEnumerationsByNameNumberOrFallback) {
    struct Case {
        const char* json;
        RunState expected;
    };
    const Case cases[] = {
        {R"({"state":"Running"})", RunState::Running},
        {R"({"state":"2"})", RunState::Running},
        {R"({"state":4})", RunState::Paused},
        {R"({"state":"Runing"})", RunState::Idle},
        {R"({})", RunState::Idle},
        {R"({"state":"Running, Paused"})", static_cast<RunState>(6)},
    };
    for (const Case& c : cases) {
        Record record;
        // Starting from Paused shows that an unknown name or a missing member resets the field to
        // Idle and does not leave it alone.
        record.state = RunState::Paused;
        const auto json = nlohmann::ordered_json::parse(c.json);
        SE::DecodeTo(&json, record);
        EXPECT_EQ(record.state, c.expected) << c.json;
    }
}

class StringExtensionsLogTest : public platform::testing::CoreTest {};

TEST_F(StringExtensionsLogTest, DecodeToOfAMissingNodeLogsAndKeepsTheRecord) {
    platform::testing::LogRecorder log;
    Record record;
    record.count = 5;
    const auto array = nlohmann::ordered_json::parse("[1]");
    EXPECT_FALSE(SE::DecodeTo(nullptr, record));
    // An array is refused just like a null pointer. Each call logs one message and returns before
    // any field is touched.
    EXPECT_FALSE(SE::DecodeTo(&array, record));
    EXPECT_EQ(record.count, 5);
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text, "Not JsonClass!!!");
}

// A remote row can nest a member arbitrarily deep; reading it must neither overflow the stack nor lose the
// row's other fields.
TEST_F(StringExtensionsLogTest, DecodeToReadsAMemberNestedTooDeepAsEmptyAndKeepsTheOthers) {
    platform::testing::LogRecorder log;
    constexpr int kDepth = 20000;
    std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
    const auto json = nlohmann::ordered_json::parse(R"({"count": "7", "title": )" + deep + "}");
    Record record;
    record.title = "kept";
    ASSERT_TRUE(SE::DecodeTo(&json, record));
    EXPECT_EQ(record.count, 7);
    // Only the overly deep member is affected: it reads as empty and is named in the log, and the
    // call as a whole still succeeds.
    EXPECT_EQ(record.title, "");
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_NE(log.messages()[0].text.find("\"title\" nests deeper than"), std::string::npos);
}

TEST(StringExtensionsTest, AMemberNestedWithinTheLimitIsReadAsItsText) {
    const auto json = nlohmann::ordered_json::parse(R"({"title": [[1, {"a": [2]}]]})");
    Record record;
    ASSERT_TRUE(SE::DecodeTo(&json, record));
    // A nested value assigned to a string field becomes its compact JSON text, without the spaces
    // of the source.
    EXPECT_EQ(record.title, R"([[1,{"a":[2]}]])");
}

TEST(StringExtensionsTest, TextShapers) {
    EXPECT_EQ(SE::ConvertClassString("ad_show_count"), "AdShowCount");
    EXPECT_EQ(SE::ConvertClassString("a__b"), "AB");
    // A leading underscore is kept, whereas underscores between words are dropped, even when
    // doubled.
    EXPECT_EQ(SE::ConvertClassString("_x_y"), "_XY");
    EXPECT_EQ(SE::ConvertClassString(""), "");
    EXPECT_EQ(SE::Short("1234567"), "1234567");
    EXPECT_EQ(SE::Short("12345678"), "1234567...");
    // The length counts characters, not bytes: each of these Hangul syllables takes three bytes in
    // UTF-8. A negative length, as below, leaves just the dots.
    EXPECT_EQ(SE::Short("가나다라", 2), "가나...");
    EXPECT_EQ(SE::Short("abc", -1), "...");
    EXPECT_EQ(SE::UTF8("é\"\\\n"), "\\u00e9\"\\\\u000a");
    // The byte FF cannot occur in UTF-8 and is replaced by U+FFFD, encoded as EF BF BD.
    EXPECT_EQ(SE::Unicode("ok\xff"), "ok\xEF\xBF\xBD");
}

TEST(StringExtensionsTest, JoinAndReplaceChar) {
    EXPECT_EQ(SE::Join({}), "");
    EXPECT_EQ(SE::Join(std::vector<std::string>{"a"}), "a");
    // An empty item keeps its separators, so positions in the joined text still match the list.
    EXPECT_EQ(SE::Join(std::vector<std::string>{"a", "", "b"}), "a,,b");
    EXPECT_EQ(SE::Join(std::vector<std::string>{"a", "b"}, " | "), "a | b");
    std::u16string visited;
    // The callback answers the character to write, or nullopt to drop it. It is called from the
    // last character to the first, which matters to a callback that keeps state, as this one does.
    const std::string replaced = SE::ReplaceChar("a-b_c", [&visited](char16_t c) -> std::optional<char16_t> {
        visited += c;
        if (c == u'-') {
            return std::nullopt;
        }
        return c == u'_' ? u' ' : c;
    });
    EXPECT_EQ(replaced, "ab c");
    EXPECT_EQ(visited, u"c_b-a");
    EXPECT_EQ(SE::ReplaceChar("keep", nullptr), "keep");
}

TEST(StringExtensionsTest, Obj2StringDumpsEachField) {
    Record record;
    record.count = 3;
    record.state = RunState::Paused;
    const std::string dump = SE::Obj2String(record);
    // Searching for the bare type name allows for a qualified name in front of it. In the dump,
    // flags print as True or False and enumerations by name, unlike in the JSON form.
    EXPECT_NE(dump.find("Record\nflag:False\ncount:3\n"), std::string::npos);
    EXPECT_NE(dump.find("state:Paused\n"), std::string::npos);
}

}  // namespace
}  // namespace Orrivane::Util
