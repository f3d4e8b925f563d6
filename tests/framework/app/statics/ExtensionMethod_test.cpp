/*
 * Looks up texts through ExtensionMethod::Locale in a one-row table that is parsed before each
 * test. The current app language picks the column, parameters replace {0}, and a key that cannot
 * be resolved is given back as it is.
 */
#include "framework/app/statics/ExtensionMethod.h"

#include <gtest/gtest.h>

#include "framework/app/App.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/Locale.h"
#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Core::App;
using Orrivane::Statics::DataBase;
using Orrivane::Statics::ExtensionMethod;
using platform::SystemLanguage;
using platform::testing::LogRecorder;

class LocaleTest : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // In this raw string the doubled backslash is a JSON escape, so the stored text holds a
        // backslash and an n, which Locale has to turn into a line break. Indonesian is read from
        // "id_", as "id" is the row number.
        DataBase::Parse<Orrivane::Statics::Locale>(
            R"([{"key":""},{"key":"LT_HELLO","en":"Hello\\nthere {0}","ko":"안녕 {0}","id_":"Halo"}])");
    }
};

// Choosing a language caches it for the process, so the choices are made in a child of their own.
TEST_F(LocaleTest, TextFollowsTheLanguageWithLineBreaksAndParameters) {
    // The child reports through its exit code: 0 only when all four languages matched.
    EXPECT_EQ(RunInChild([] {
                  App::set_Language(SystemLanguage::English);
                  const bool english = ExtensionMethod::Locale("LT_HELLO") == "Hello\nthere {0}" &&
                                       ExtensionMethod::Locale("LT_HELLO", {"Mia"}) == "Hello\nthere Mia";
                  App::set_Language(SystemLanguage::Korean);
                  const bool korean = ExtensionMethod::Locale("LT_HELLO", {"Mia"}) == "안녕 Mia";
                  App::set_Language(SystemLanguage::Indonesian);
                  const bool indonesian = ExtensionMethod::Locale("LT_HELLO") == "Halo";
                  // The row exists but has no Swedish text, so the key itself comes back.
                  App::set_Language(SystemLanguage::Swedish);
                  const bool swedish = ExtensionMethod::Locale("LT_HELLO") == "LT_HELLO";
                  return english && korean && indonesian && swedish ? 0 : 1;
              }),
              0);
}

TEST_F(LocaleTest, MissingKeyIsLoggedInRedAndGivenBack) {
    LogRecorder log;
    EXPECT_EQ(ExtensionMethod::Locale("ENDED"), "ENDED");
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, "<color=#FF0000>Not Found : ENDED</color>");
    // Checked after the log assertions, so nothing is said here about what an empty key logs.
    EXPECT_EQ(ExtensionMethod::Locale(""), "");
}

}  // namespace
