/*
 * Checks how the game's language is chosen, stored and used to look up texts, and how table texts
 * become the texts shown. The selected language and the localization table are static state shared
 * by the tests, so the fixture sets both before each test and clears the table afterwards. The
 * choice itself lives in the player preferences under "Language", where a later start finds it.
 * The text replacement cases need none of this and run without the fixture.
 */
#include "game/data/language/LanguageManager.h"

#include <gtest/gtest.h>

#include "game/data/tables/GameInfo.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/CoreFixture.h"

namespace {

using platform::Application;
using platform::PlayerPrefs;
using platform::SystemLanguage;

class LanguageManagerTest : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        LanguageManager::Lang = Language::_KOR;
        // Each row holds the Korean text first and the English one second, so row 1 reads "Speed"
        // once _ENG is selected.
        TALMERIX::GameInfo::localizationDatas = {{0, {"취소", "Cancel"}}, {1, {"속도", "Speed"}}};
    }
    void TearDown() override {
        TALMERIX::GameInfo::Clear();
        // A listener added by a test holds a reference to that test's local counter, so it must
        // not outlive the test.
        LanguageManager::OnChangedLanguage.RemoveAllListeners();
        Application::set_systemLanguage(SystemLanguage::English);
        CoreTest::TearDown();
    }
};

TEST_F(LanguageManagerTest, FirstStartFollowsTheDeviceAndStoresIt) {
    // Japanese stands for a device language the game has no texts in: a first start then falls
    // back to English, whereas a bad stored number falls back to Korean.
    const struct {
        SystemLanguage device;
        Language language;
    } cases[] = {{SystemLanguage::Korean, Language::_KOR},
                 {SystemLanguage::English, Language::_ENG},
                 {SystemLanguage::Japanese, Language::_ENG}};
    for (const auto& start : cases) {
        // The case before has stored its language, and a stored language wins over the device, so
        // it has to go before the next first start.
        PlayerPrefs::DeleteAll();
        Application::set_systemLanguage(start.device);
        LanguageManager::SetAppLanguage();
        EXPECT_EQ(LanguageManager::Lang, start.language);
        // The fallback -1 names no language, so a match shows that the key was really written.
        EXPECT_EQ(PlayerPrefs::GetInt("Language", -1), static_cast<int>(start.language));
    }
}

TEST_F(LanguageManagerTest, ALaterStartKeepsTheStoredLanguage) {
    PlayerPrefs::SetInt("Language", static_cast<int>(Language::_KOR));
    Application::set_systemLanguage(SystemLanguage::English);
    LanguageManager::SetAppLanguage();
    EXPECT_EQ(LanguageManager::Lang, Language::_KOR);
}

TEST_F(LanguageManagerTest, TextsByRowInTheSelectedLanguage) {
    EXPECT_EQ(LanguageManager::GetLanguageData(1), "속도");
    LanguageManager::Lang = Language::_ENG;
    EXPECT_EQ(LanguageManager::GetLanguageData(0), "Cancel");
}

TEST_F(LanguageManagerTest, ARowTheTableLacksGivesAnEmptyTextAndAnError) {
    // The recorder has to exist before the lookup to catch the error it logs.
    platform::testing::LogRecorder log;
    EXPECT_EQ(LanguageManager::GetLanguageData(2), "");
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

TEST_F(LanguageManagerTest, ChangingTheLanguageStoresItAndTellsListenersEachTime) {
    int told = 0;
    LanguageManager::OnChangedLanguage.AddListener([&told] { ++told; });
    LanguageManager::ChangeLanguageValue(static_cast<int>(Language::_ENG));
    EXPECT_EQ(LanguageManager::Lang, Language::_ENG);
    EXPECT_EQ(LanguageManager::GetLanguageData(1), "Speed");
    // Choosing the language already in use still tells the listeners, which is why the count below
    // is 2 and not 1.
    LanguageManager::ChangeLanguageValue(static_cast<int>(Language::_ENG));
    EXPECT_EQ(told, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Language", -1), static_cast<int>(Language::_ENG));
}

// Every per-language text is indexed by the language, so a number that names none reads as the default.
TEST_F(LanguageManagerTest, ANumberThatNamesNoLanguageReadsAsKoreanWithAWarning) {
    // The number 2 is the first one past the two languages, -1 lies below them and 99 far above.
    for (const int stored : {2, -1, 99}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt("Language", stored);
        // Starting from English makes sure that Korean below comes from the call and not from the
        // fixture.
        LanguageManager::Lang = Language::_ENG;
        platform::testing::LogRecorder log;
        LanguageManager::SetAppLanguage();
        EXPECT_EQ(LanguageManager::Lang, Language::_KOR);
        EXPECT_EQ(LanguageManager::GetLanguageData(0), "취소");
        // The bad number is replaced in the preferences too, so the next start reads a valid one.
        EXPECT_EQ(PlayerPrefs::GetInt("Language", -1), static_cast<int>(Language::_KOR));
        EXPECT_EQ(log.count(platform::LogType::Warning), 1);
    }
    LanguageManager::Lang = Language::_ENG;
    LanguageManager::ChangeLanguageValue(7);
    EXPECT_EQ(LanguageManager::Lang, Language::_KOR);
}

// A # becomes a comma unless it directly follows "<color=", and a backslash followed by n becomes
// a line break. In "<color=##1" only the first # belongs to the tag, which gives "<color=#,1". A
// tag without its "=" or broken by a line break protects nothing, so its # turns into a comma. Of
// two backslashes before an n only the second is used up, and a lone one at the end stays.
TEST(LanguageManagerTextTest, RestoresCommasLineBreaksAndColourTags) {
    const struct {
        const char* table;
        const char* shown;
    } cases[] = {
        {"3#000", "3,000"},
        {"one#two", "one,two"},
        {"Get <color=#FFAA00>fast# fun</color> now", "Get <color=#FFAA00>fast, fun</color> now"},
        {"<color=#00FF00>a</color>#<color=#0000FF>b</color>",
         "<color=#00FF00>a</color>,<color=#0000FF>b</color>"},
        {"first\\nsecond", "first\nsecond"},
        {"plain", "plain"},
        {"", ""},
        {"#", ","},
        {"a\\\\nb", "a\\\nb"},
        {"<color=##1", "<color=#,1"},
        {"<color#1 <colo\\nr=#2", "<color,1 <colo\nr=,2"},
        {"end\\", "end\\"},
    };
    for (const auto& text : cases) {
        EXPECT_EQ(LanguageManager::ColorAndCommaReplace(text.table), text.shown) << text.table;
    }
}

}  // namespace
