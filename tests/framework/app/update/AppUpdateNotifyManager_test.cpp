/*
 * Opens the update popup through AppUpdateNotifyManager, taps its buttons by screen position and
 * checks the answers that the callbacks receive. A request that opens the popup is answered once,
 * when a button or a hide closes it; one that cannot open it is answered at once with
 * AlreadyShowing or FailedToShow. The manager's visible mark is separate from the view's active
 * state, and the tests check both. The mark and the language outlast a test, so TearDown resets
 * them.
 */
#include "framework/app/update/AppUpdateNotifyManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/app/App.h"
#include "framework/app/ShellTypes.h"
#include "framework/app/update/AppUpdateNotifyPopupView.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "tests/platform/ui/UiFixture.h"

namespace Orrivane::Core::AppUpdateNotify {
namespace {

using EResult = AppUpdateNotifyManager::EResult;
using platform::SystemLanguage;

// Where the shipped popup's buttons sit on the 1080 x 1920 screen.
const platform::Vector2 kUpdateButton{200, -220};
const platform::Vector2 kNotNowButton{-200, -220};

class AppUpdateNotifyManagerTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ShellTypes::Register();
        // The shipped template lies two folders above the fixtures. It is copied into the test's
        // own assets, so tests can delete or overwrite it without touching the original.
        const auto shipped = std::filesystem::path(JUBILORA_FIXTURES_DIR).parent_path().parent_path() /
                             "assets/Resources/AppUpdateNotify/AppUpdateNotifyPopupView.json";
        WriteAsset("Resources/AppUpdateNotify/AppUpdateNotifyPopupView.json",
                   platform::Files::ReadAllText(shipped).value_or(""));
        App::set_Language(SystemLanguage::English);
    }
    void TearDown() override {
        // Some tests end with the popup still open; a mark left set would have the next test's
        // request answered with AlreadyShowing.
        AppUpdateNotifyManager::set_IsVisiblePopup(false);
        App::set_Language(SystemLanguage::English);
        UiFixture::TearDown();
    }
    // Asks for the popup; its answers land in `answers`.
    void Request() {
        AppUpdateNotifyManager::ShowPopup([this](EResult result) { answers.push_back(result); });
    }
    static AppUpdateNotifyPopupView* View() {
        // The argument includes inactive objects, so a hidden view is found as well. Shows then
        // tells whether it is really on screen.
        return platform::Object::FindObjectOfType<AppUpdateNotifyPopupView>(true);
    }
    static bool Shows() { return View() != nullptr && View()->gameObject().activeInHierarchy(); }

    std::vector<EResult> answers;
};

TEST_F(AppUpdateNotifyManagerTest, TheUpdateButtonAnswersUpdateOnceHowEverOftenItIsTapped) {
    Request();
    ASSERT_TRUE(Shows());
    EXPECT_TRUE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_TRUE(answers.empty());
    Click(Screen(kUpdateButton));
    // Lands where the button was after the popup has closed, and must not add a second answer.
    Click(Screen(kUpdateButton));
    EXPECT_EQ(answers, std::vector<EResult>{EResult::Update});
    EXPECT_FALSE(Shows());
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
}

TEST_F(AppUpdateNotifyManagerTest, TheNotNowButtonAnswersNotNow) {
    Request();
    Click(Screen(kNotNowButton));
    EXPECT_EQ(answers, std::vector<EResult>{EResult::NotNow});
    EXPECT_FALSE(Shows());
}

// A language the table holds shows its own row; one it lacks shows English.
TEST_F(AppUpdateNotifyManagerTest, TheTextsFollowTheAppLanguageWithEnglishForTheRest) {
    struct Case {
        SystemLanguage language;
        std::vector<std::string> texts;
    };
    // French and Japanese have rows of their own; Dutch has none and shows the English texts.
    const std::vector<Case> cases = {
        {SystemLanguage::French,
         {"Avis", "Cette fonctionnalité nécessite une mise à jour.", "MISE À JOUR", "Pas maintenant"}},
        {SystemLanguage::Dutch, {"Notice", "This feature requires an update.", "UPDATE", "Not now"}},
        {SystemLanguage::Japanese,
         {"知らせ", "この機能にはアップデートが必要です。", "アップデート", "今じゃない"}},
    };
    for (const Case& c : cases) {
        App::set_Language(c.language);
        Request();
        AppUpdateNotifyPopupView& view = *View();
        const std::vector<std::string> shown = {view.TXT_Title->text(), view.TXT_Message->text(),
                                                view.TXT_UpdateCaption->text(),
                                                view.TXT_NotNowCaption->text()};
        EXPECT_EQ(shown, c.texts) << platform::Enum<SystemLanguage>::Name(c.language);
        // Closes the popup before the next round; left open, it would turn the next request away
        // and keep the texts of the old language.
        Click(Screen(kNotNowButton));
    }
}

TEST_F(AppUpdateNotifyManagerTest,
       ASecondRequestWhileOpenAnswersAlreadyShowingAndTheFirstStillGetsItsAnswer) {
    Request();
    std::vector<EResult> second;
    AppUpdateNotifyManager::ShowPopup([&second](EResult result) { second.push_back(result); });
    // Answered within the call itself, without waiting for a button.
    EXPECT_EQ(second, std::vector<EResult>{EResult::AlreadyShowing});
    EXPECT_TRUE(answers.empty());
    Click(Screen(kUpdateButton));
    EXPECT_EQ(answers, std::vector<EResult>{EResult::Update});
    // The tap answers the first receiver only; the second had its answer already.
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(AppUpdateNotifyManagerTest, ALaterRequestShowsTheSameViewAgain) {
    Request();
    AppUpdateNotifyPopupView* first = View();
    Click(Screen(kNotNowButton));
    Request();
    // The same pointer means that closing hides the view and a later request reuses it instead of
    // making another.
    EXPECT_EQ(View(), first);
    EXPECT_TRUE(Shows());
    Click(Screen(kUpdateButton));
    EXPECT_EQ(answers, (std::vector<EResult>{EResult::NotNow, EResult::Update}));
}

TEST_F(AppUpdateNotifyManagerTest, AReceiverMayAskForThePopupAgain) {
    AppUpdateNotifyManager::ShowPopup([this](EResult result) {
        answers.push_back(result);
        // Asks from inside the answer. This works only if the popup is closed and its mark cleared
        // before the receiver is called; otherwise the inner request would get AlreadyShowing.
        Request();
    });
    Click(Screen(kNotNowButton));
    // One answer so far: the inner request is still open and gets its own from the tap below.
    EXPECT_EQ(answers, std::vector<EResult>{EResult::NotNow});
    EXPECT_TRUE(Shows());
    Click(Screen(kUpdateButton));
    EXPECT_EQ(answers, (std::vector<EResult>{EResult::NotNow, EResult::Update}));
}

TEST_F(AppUpdateNotifyManagerTest, HidingTheViewAnswersNotNow) {
    Request();
    // Hides the view directly, without a button. The waiting receiver must still hear something,
    // and that is NotNow.
    View()->Hide();
    EXPECT_EQ(answers, std::vector<EResult>{EResult::NotNow});
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
}

TEST_F(AppUpdateNotifyManagerTest, TheManagersHideOnlyClearsTheMark) {
    Request();
    // Unlike hiding the view, this leaves the popup on screen and its receiver waiting.
    AppUpdateNotifyManager::Hide();
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_TRUE(Shows());
    EXPECT_TRUE(answers.empty());
}

TEST_F(AppUpdateNotifyManagerTest, AMissingTemplateAnswersFailedToShow) {
    // Removed before the first request, so there is no earlier view that could be shown instead.
    std::filesystem::remove(folder() / "assets/Resources/AppUpdateNotify/AppUpdateNotifyPopupView.json");
    platform::testing::LogRecorder log;
    Request();
    EXPECT_EQ(answers, std::vector<EResult>{EResult::FailedToShow});
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

TEST_F(AppUpdateNotifyManagerTest, ATemplateWithoutTheViewAnswersFailedToShowAndLeavesNoCopy) {
    // A template that loads well but lacks the popup's view component, so the failure comes only
    // after a copy has been made.
    WriteAsset("Resources/AppUpdateNotify/AppUpdateNotifyPopupView.json",
               R"({"object": {"id": 1, "name": "NotAPopup"}})");
    Request();
    // Gives a destroy that is put off to the end of the frame time to happen before the search.
    engine().Tick();
    EXPECT_EQ(answers, std::vector<EResult>{EResult::FailedToShow});
    // Matches the start of the name, so a copy whose name got a suffix would be found too.
    EXPECT_EQ(platform::GameObject::FindFirst(
                  [](platform::GameObject& object) { return object.name().starts_with("NotAPopup"); }),
              nullptr);
}

}  // namespace
}  // namespace Orrivane::Core::AppUpdateNotify
