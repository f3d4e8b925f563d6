#include "game/characters/workers/UIScription.h"

#include <gtest/gtest.h>

#include "game/characters/workers/UIHireWorker.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/tables/GameInfo.h"
#include "tests/game/characters/workers/WorkerFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Component::Worker::UIHireWorker;
using TALMERIX::Component::Worker::UIScription;

// A hire object 6 m east of the avatar with its volume; the avatar walks in and out.
class UIScriptionTest : public testing_support::WorkerTest {
protected:
    void SetUp() override {
        WorkerTest::SetUp();
        GameInfo::hireWorkerScriptsDatas.clear();
        LanguageManager::Lang = Language::_ENG;
        hire_ = Hire("HireTalk", {6, 0, 0});
    }
    void TearDown() override {
        GameInfo::hireWorkerScriptsDatas.clear();
        WorkerTest::TearDown();
    }
    static UIHireWorker* Hire(const std::string& name, platform::Vector3 at) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->transform().set_position(at);
        auto* volume = object->AddComponent<platform::BoxCollider>();
        volume->set_isTrigger(true);
        volume->set_size({2, 2, 2});
        return object->AddComponent<UIHireWorker>();
    }
    static void Script(int num, const std::string& text, const std::string& over) {
        TALMERIX::DB::HireScripts row;
        row.num = num;
        row.context = {text, text};
        row.transformStr = over;
        GameInfo::hireWorkerScriptsDatas[num] = row;
    }
    void WalkIn() {
        avatar().transform().set_position(hire_->transform().position());
        engine().RunFrames(2);
    }
    void WalkOut() {
        avatar().transform().set_position({-6, 0, 0});
        engine().RunFrames(2);
    }
    UIScription* Bubble() const { return hire_->ui ? hire_->ui->GetComponent<UIScription>() : nullptr; }

    UIHireWorker* hire_ = nullptr;
};

// With the shipped (empty) script table the bubble opens and scales away at once, back in the pool by
// itself; leaving the volume later gives back nothing that another opener holds by then.
TEST_F(UIScriptionTest, WithNoScriptsTheBubblePoolsItselfAndIsNeverGivenBackTwice) {
    WalkIn();
    ASSERT_NE(Bubble(), nullptr);
    platform::GameObject& bubble = Bubble()->gameObject();
    engine().RunFor(0.4);
    EXPECT_FALSE(bubble.activeSelf()) << "back in the pool";
    EXPECT_FALSE(hire_->ui) << "the hire object forgot it";
    UIHireWorker* other = Hire("OtherTalk", {-20, 0, 0});
    other->PopUpUI();
    ASSERT_EQ(other->ui.Get(), &bubble) << "the pool hands the same bubble out again";
    WalkOut();
    EXPECT_TRUE(bubble.activeSelf()) << "its new opener still holds it";
}

// A row naming the avatar puts the bubble over it; 50 characters take 1 s to type and stay 1 s; the next
// row sits over the hire object.
TEST_F(UIScriptionTest, ScriptsAreTypedOverTheAvatarOrTheHireObject) {
    const std::string fifty(50, 'a');
    Script(0, fifty, "Player");
    Script(1, "Hire me", "Counter");
    WalkIn();
    ASSERT_NE(Bubble(), nullptr);
    UIScription& bubble = *Bubble();
    EXPECT_EQ(bubble.transform().parent(), &avatar().transform());
    engine().RunFor(0.2 + 0.5);
    EXPECT_NEAR(static_cast<float>(bubble.dialogueText->text().size()), 25.0f, 2.0f);
    engine().RunFor(0.55);
    EXPECT_EQ(bubble.dialogueText->text(), fifty);
    engine().RunFor(0.9);
    EXPECT_EQ(bubble.dialogueText->text(), fifty) << "a script stays 1 s";
    engine().RunFor(0.4);
    EXPECT_EQ(bubble.transform().parent(), &hire_->transform());
    EXPECT_EQ(bubble.scriptsAmountIndex, 1);
}

// Leaving closes the bubble; coming back opens a fresh one from the first script.
TEST_F(UIScriptionTest, ReEnteringOpensAFreshBubbleFromTheFirstScript) {
    Script(0, "Welcome to the staff room", "Counter");
    Script(1, "Hire me", "Counter");
    WalkIn();
    engine().RunFor(2.0);
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_EQ(Bubble()->scriptsAmountIndex, 1);
    platform::GameObject& first = Bubble()->gameObject();
    WalkOut();
    EXPECT_FALSE(first.activeSelf());
    WalkIn();
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_EQ(Bubble()->scriptsAmountIndex, 0);
    EXPECT_TRUE(Bubble()->dialogueText->text().empty());
}

}  // namespace
