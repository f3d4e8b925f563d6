/*
 * Tests writing records to JSON text and reading them back through JsonRecord. A record lists its
 * members in a Describe template, and both directions go through that list, so its order fixes the
 * order of the output. EveryKind gathers the supported field types and its default values match
 * kEveryKindText. Further tests cover lenient reading, input that is not an object, and text that
 * is not valid UTF-8.
 */
#include "platform/runtime/records/JsonRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {
namespace {

// Values run from 0 to 2. As a field the enum is saved as its number, but as a map key it is saved
// as its name.
enum class Stage { Stage1, Stage2, Stage3 };

constexpr auto EnumMembers(Stage) {
    return std::to_array<EnumMember<Stage>>(
        {{Stage::Stage1, "Stage1"}, {Stage::Stage2, "Stage2"}, {Stage::Stage3, "Stage3"}});
}

struct StarEntry {
    bool LevelMax = false;
    int StarLevel = 1;

    // Field receives the member itself along with its key, so the same Describe can serve a writer
    // that reads the member and a reader that assigns it.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("LevelMax", LevelMax);
        fields.Field("StarLevel", StarLevel);
    }
    // Lets the tests compare whole maps of entries with EXPECT_EQ.
    bool operator==(const StarEntry&) const = default;
};

// One field of every kind a saved record holds.
struct EveryKind {
    std::vector<float> stageMoneys{250.0f, 0.1f};
    float candy = 1e7f;
    double revenue = 0.5;
    int currentSkinNum = 3;
    // 2^40 does not fit in 32 bits, so a narrowed value would show up in the text.
    std::int64_t playtime = 1LL << 40;
    std::uint8_t small = 255;
    bool premiumIAP = true;
    // The quotes and the newline must come out escaped.
    std::string Version = "1.0 \"beta\"\n";
    Stage progressStage = Stage::Stage2;
    // The negative zero must keep its sign and be written as -0.0.
    Vector3 position{1.0f, 2.5f, -0.0f};
    Color tint{1.0f, 0.5f, 0.25f, 1.0f};
    // Left empty, so it is written as null instead of being skipped.
    std::optional<std::vector<float>> missingList;
    // ordered_map keeps insertion order, so Stage3 is written before Stage1; a sorted map would
    // swap them.
    nlohmann::ordered_map<Stage, StarEntry> stageStarData{{Stage::Stage3, {true, 4}}, {Stage::Stage1, {}}};
    nlohmann::ordered_map<std::string, int> workerdatas{{"Clean,Worker01", 1}};
    // JSON keys are strings, so the key 7 is written as "7".
    std::map<int, std::string> byNumber{{7, "seven"}};
    StarEntry nested{false, 2};
    std::vector<StarEntry> entries{{true, 5}};

    // Adding, renaming or moving a line here changes the saved text, so kEveryKindText must change
    // with it.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("stageMoneys", stageMoneys);
        fields.Field("candy", candy);
        fields.Field("revenue", revenue);
        fields.Field("currentSkinNum", currentSkinNum);
        fields.Field("playtime", playtime);
        fields.Field("small", small);
        fields.Field("premiumIAP", premiumIAP);
        fields.Field("Version", Version);
        fields.Field("progressStage", progressStage);
        fields.Field("position", position);
        fields.Field("tint", tint);
        fields.Field("missingList", missingList);
        fields.Field("stageStarData", stageStarData);
        fields.Field("workerdatas", workerdatas);
        fields.Field("byNumber", byNumber);
        fields.Field("nested", nested);
        fields.Field("entries", entries);
    }
};

const char* const kEveryKindText =
    R"({"stageMoneys":[250.0,0.1],"candy":1E+07,"revenue":0.5,"currentSkinNum":3,"playtime":1099511627776,)"
    R"("small":255,"premiumIAP":true,"Version":"1.0 \"beta\"\n","progressStage":1,"position":[1.0,2.5,-0.0],)"
    R"("tint":[1.0,0.5,0.25,1.0],"missingList":null,)"
    R"("stageStarData":{"Stage3":{"LevelMax":true,"StarLevel":4},"Stage1":{"LevelMax":false,"StarLevel":1}},)"
    R"("workerdatas":{"Clean,Worker01":1},"byNumber":{"7":"seven"},"nested":{"LevelMax":false,"StarLevel":2},)"
    R"("entries":[{"LevelMax":true,"StarLevel":5}]})";

TEST(JsonRecordTest, WritesEveryKindCompactlyInDeclarationOrder) {
    EXPECT_EQ(JsonRecord::Write(EveryKind{}), kEveryKindText);
}

TEST(JsonRecordTest, ReadsBackWhatItWrote) {
    EveryKind written;
    written.missingList = std::vector<float>{1.0f / 3.0f};
    // NaN never equals itself, which is why the result is compared through its written text
    // further down.
    written.candy = std::numeric_limits<float>::quiet_NaN();
    const std::string text = JsonRecord::Write(written);
    EXPECT_NE(text.find(R"("candy":"NaN")"), std::string::npos);

    EveryKind read;
    // Moves several fields away from the written values, so that a Read which skipped them could
    // not pass on defaults alone.
    read.stageMoneys.clear();
    read.currentSkinNum = 0;
    read.stageStarData.clear();
    read.progressStage = Stage::Stage1;
    read.entries.clear();
    std::vector<std::string> problems;
    ASSERT_TRUE(JsonRecord::Read(text, read, &problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(JsonRecord::Write(read), text);
    EXPECT_EQ(read.missingList, written.missingList);
    EXPECT_EQ(read.stageStarData, written.stageStarData);
}

TEST(JsonRecordTest, ReadsLeniently) {
    EveryKind read;
    std::vector<std::string> problems;
    // Mixes acceptable oddities with bad values. 3.0 is whole and reads as 3, and the unknown keys
    // are skipped silently. 256 does not fit in a byte, 1 is not a bool, "12" is not a number and
    // position lacks a component, so those fields keep their defaults.
    const char* text =
        R"({"unknown":[1,2],"currentSkinNum":3.0,"small":256,"premiumIAP":1,"candy":"12",)"
        R"("stageStarData":{"Stage2":{"StarLevel":9,"extra":true},"Stage9":{},"0":{"LevelMax":true}},)"
        R"("position":[1,2],"progressStage":2,"playtime":null,"missingList":null})";
    ASSERT_TRUE(JsonRecord::Read(text, read, &problems));

    const EveryKind defaults;
    EXPECT_EQ(read.currentSkinNum, 3);
    EXPECT_EQ(read.small, defaults.small);
    EXPECT_EQ(read.premiumIAP, defaults.premiumIAP);
    EXPECT_EQ(read.candy, defaults.candy);
    EXPECT_EQ(read.position, defaults.position);
    // A null for a field that cannot hold one leaves its value alone and is not reported as a
    // problem.
    EXPECT_EQ(read.playtime, defaults.playtime);
    EXPECT_EQ(read.progressStage, Stage::Stage3);
    EXPECT_EQ(read.stageMoneys, defaults.stageMoneys);
    EXPECT_EQ(read.Version, defaults.Version);
    // The map is replaced, not merged: the default Stage3 entry is gone and the unknown key Stage9
    // is dropped. The size is checked first because operator[] below would insert a missing key.
    ASSERT_EQ(read.stageStarData.size(), 2u);
    EXPECT_EQ(read.stageStarData.begin()->first, Stage::Stage2);
    EXPECT_EQ(read.stageStarData[Stage::Stage2], (StarEntry{false, 9}));
    // The key "0" was taken as the number of Stage1, and StarLevel, absent from its object, kept
    // its default of 1.
    EXPECT_EQ(read.stageStarData[Stage::Stage1], (StarEntry{true, 1}));
    // Problems follow the order of Describe, not of the text, where small comes before candy.
    const std::vector<std::string> noted{"candy", "small", "premiumIAP", "position", "stageStarData"};
    // Must stop the test on a mismatch, because the loop indexes problems by the size of noted.
    ASSERT_EQ(problems.size(), noted.size());
    for (std::size_t i = 0; i < noted.size(); ++i) {
        EXPECT_TRUE(problems[i].starts_with(noted[i] + ":")) << problems[i];
    }
}

TEST(JsonRecordTest, ATextThatIsNoObjectLeavesTheRecordAlone) {
    // Covers empty and malformed text, a cut-off object, and valid JSON whose top level is an
    // array, a string or null.
    const char* cases[] = {"", "not json", "[1,2]", "\"text\"", "{\"candy\":", "null"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EveryKind read;
        // Differs from the default of 3, so resetting the record would be noticed too.
        read.currentSkinNum = 42;
        std::vector<std::string> problems;
        EXPECT_FALSE(JsonRecord::Read(text, read, &problems));
        EXPECT_EQ(read.currentSkinNum, 42);
        EXPECT_EQ(problems.size(), 1u);
    }
}

struct Named {
    // 0xC3 opens a two-byte UTF-8 sequence, but a space follows it, so the string is not valid
    // UTF-8.
    std::string name = "bad \xC3 byte";

    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("name", name);
    }
};

TEST(JsonRecordTest, ABrokenTextFieldStillSaves) {
    // The stray byte is replaced by U+FFFD, which is EF BF BD in UTF-8, and the rest of the text
    // survives.
    EXPECT_EQ(JsonRecord::Write(Named{}), "{\"name\":\"bad \xEF\xBF\xBD byte\"}");
}

}  // namespace
}  // namespace platform
