#include "platform/core/storage/PlayerPrefs.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/storage/Files.h"
#include "tests/support/CoreFixture.h"

namespace platform {
namespace {

using nlohmann::json;
using testing::CoreTest;
using testing::LogRecorder;

class PlayerPrefsTest : public CoreTest {};

TEST_F(PlayerPrefsTest, MissingKeysAnswerTheDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "");
    EXPECT_EQ(PlayerPrefs::GetString("Language", "en"), "en");
}

TEST_F(PlayerPrefsTest, SetAndGetEachType) {
    PlayerPrefs::SetInt("Sound", 1);
    PlayerPrefs::SetFloat("Volume", 0.75f);
    PlayerPrefs::SetString("Language", "ko");
    EXPECT_TRUE(PlayerPrefs::HasKey("Sound"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Language"));
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "ko");

    PlayerPrefs::SetInt("Sound", 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", 5), 0);
}

// As in the engine, a key asked for with another type than it holds answers the default; setting it with
// another type replaces the value and the type.
TEST_F(PlayerPrefsTest, WrongTypeAnswersTheDefault) {
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetFloat("Volume", 0.25f);
    PlayerPrefs::SetString("Name", "12");

    EXPECT_EQ(PlayerPrefs::GetFloat("Level", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Level", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("Name", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Name", -1.0f), -1.0f);

    PlayerPrefs::SetString("Level", "three");
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Level"), "three");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// Saved values survive a restart with their types; values that were never saved do not.
TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartWithTheirTypes) {
    PlayerPrefs::SetInt("Sound", 1);
    PlayerPrefs::SetInt("Min", INT_MIN);
    PlayerPrefs::SetInt("Max", INT_MAX);
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetFloat("Whole", 3.0f);
    PlayerPrefs::SetFloat("Tiny", 1e-30f);
    PlayerPrefs::SetFloat("Nan", NAN);
    PlayerPrefs::SetFloat("Inf", -INFINITY);
    PlayerPrefs::SetString("Language", "한국어 \"quoted\"\n");
    PlayerPrefs::SetString("Number", "42");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("Unsaved", 9);

    PlayerPrefs::Load();

    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("Max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Whole", -1.0f), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Whole", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), 1e-30f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("Inf"), -INFINITY);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "한국어 \"quoted\"\n");
    EXPECT_EQ(PlayerPrefs::GetString("Number"), "42");
    EXPECT_EQ(PlayerPrefs::GetInt("Number", -1), -1);
}

// The file is plain JSON that names each key's type, with floats in their short form.
TEST_F(PlayerPrefsTest, FileIsReadableTypedJson) {
    PlayerPrefs::SetInt("Sound", 1);
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetString("Language", "en");
    ASSERT_TRUE(PlayerPrefs::Save());

    EXPECT_EQ(PlayerPrefs::filePath(), data() / "prefs.json");
    const auto text = Files::ReadAllText(PlayerPrefs::filePath());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("0.1"), std::string::npos);
    EXPECT_EQ(text->find("0.100000"), std::string::npos);
    EXPECT_EQ(json::parse(*text), json::parse(R"({
        "Language": {"type": "string", "value": "en"},
        "Sound": {"type": "int", "value": 1},
        "Volume": {"type": "float", "value": 0.1}
    })"));
}

// A file written by hand (or by an earlier run) is what Load reads.
TEST_F(PlayerPrefsTest, LoadReadsTheFile) {
    ASSERT_TRUE(Files::WriteAllText(PlayerPrefs::filePath(),
                                    R"({"Consent": {"type": "int", "value": 1},
                                        "Scale": {"type": "float", "value": 2}})"));
    PlayerPrefs::Load();
    EXPECT_EQ(PlayerPrefs::GetInt("Consent"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Scale"), 2.0f);
}

// DeleteAll then Save leaves an empty store on disk too.
TEST_F(PlayerPrefsTest, DeleteAllThenSaveEmptiesTheFile) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Load();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(json::parse(*Files::ReadAllText(PlayerPrefs::filePath())), json::object());
}

// A file that is no JSON object is logged once and moved aside whole, each damage under a name of its own
// (prefs.json.corrupt, .corrupt2, ...), and the store starts empty; the next Save writes a sound file again.
TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const auto file = PlayerPrefs::filePath();
    int damage = 0;
    for (const std::string& damaged : {
             std::string(R"({"Sound": {"type": "int", "value": 1}, "Vol)"),  // cut short
             std::string("[1, 2, 3]"),                                       // not an object
         }) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(Files::WriteAllText(file, damaged));
        PlayerPrefs::SetInt("InMemory", 1);
        LogRecorder recorder;

        PlayerPrefs::Load();

        ASSERT_EQ(recorder.messages().size(), 1u);
        EXPECT_EQ(recorder.messages()[0].type, LogType::Error);
        EXPECT_NE(recorder.messages()[0].text.find("prefs.json"), std::string::npos);
        EXPECT_FALSE(Files::Exists(file));
        auto corrupt = file;
        corrupt += ++damage == 1 ? ".corrupt" : ".corrupt" + std::to_string(damage);
        EXPECT_EQ(Files::ReadAllText(corrupt), damaged);
        EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
        EXPECT_FALSE(PlayerPrefs::HasKey("InMemory"));

        PlayerPrefs::SetInt("Sound", 2);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Load();
        EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 2);
        EXPECT_EQ(recorder.messages().size(), 1u);
    }
}

// One bad entry costs only itself: it is dropped with a warning, the other entries are kept, and the file
// as read is kept aside before the next Save replaces it.
TEST_F(PlayerPrefsTest, ABadEntryIsDroppedAndTheOthersKept) {
    const auto file = PlayerPrefs::filePath();
    int kept = 0;
    for (const std::string& bad : {
             std::string(R"("Sound": 1)"),                                     // no type
             std::string(R"("Sound": {"type": "int", "value": "one"})"),       // value of another type
             std::string(R"("Sound": {"type": "int", "value": 3000000000})"),  // beyond an int
             std::string(R"("Sound": {"type": "bool", "value": true})"),       // unknown type
         }) {
        SCOPED_TRACE(bad);
        const std::string text = R"({"Volume": {"type": "float", "value": 0.5}, )" + bad + "}";
        ASSERT_TRUE(Files::WriteAllText(file, text));
        LogRecorder recorder;

        PlayerPrefs::Load();

        EXPECT_EQ(recorder.count(LogType::Warning), 2);
        EXPECT_EQ(recorder.count(LogType::Error), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
        EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
        auto aside = file;
        aside += ++kept == 1 ? ".corrupt" : ".corrupt" + std::to_string(kept);
        EXPECT_EQ(Files::ReadAllText(aside), text);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
}

// A missing file is a first start: empty, nothing logged.
TEST_F(PlayerPrefsTest, MissingFileIsAnEmptyStore) {
    LogRecorder recorder;
    PlayerPrefs::Load();
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_TRUE(recorder.messages().empty());
}

// A save that cannot be written reports false, logs the failure, and keeps the values in memory.
TEST_F(PlayerPrefsTest, FailedSaveReportsFalseAndKeepsTheValues) {
    PlayerPrefs::SetInt("Sound", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // A persistent-data folder that cannot be made: a file of its name is in the way.
    ASSERT_TRUE(Files::WriteAllText(folder() / "elsewhere", "a file"));
    Paths::SetPersistentDataPath(folder() / "elsewhere" / "data");
    LogRecorder recorder;

    PlayerPrefs::SetInt("Sound", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    // The folder that cannot be made is logged too, by the first look at it.
    ASSERT_GE(recorder.count(LogType::Error), 1);
    EXPECT_NE(recorder.messages().back().text.find("prefs.json"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 2);
}

}  // namespace
}  // namespace platform
