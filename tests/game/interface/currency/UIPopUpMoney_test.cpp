/*
 * Follows a floating amount from the request to the UI manager, through the pool, to its place on
 * screen and back into the pool. The tests look at the active copies to learn what is shown, and
 * run the engine's clock to let an amount rise, fade and retire. Copies are reused, so what one
 * use leaves behind matters to the next, and the tests pin which parts are reset. The outline
 * depends on the goods and, for gold, on the selected stage in the player record.
 */
#include "game/interface/currency/UIPopUpMoney.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/interface/popups/UIManager.h"
#include "platform/render/cameras/Camera.h"
#include "tests/support/AvatarFixture.h"

namespace {

using platform::Color32;
using platform::testing::LogRecorder;
using TALMERIX::DB::DataManager;
using TALMERIX::DB::GoodsType;

// The shipped floating-amount template and Stage1's sprites, taken from the pools through the scene's
// manager, under a main camera that looks down at the origin.
class UIPopUpMoneyTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        camera_ = &PlaceMainCamera();
        LoadStage1Sprites();
    }
    // The floating amounts on screen now.
    static std::vector<UIPopUpMoney*> Shown() {
        std::vector<UIPopUpMoney*> shown;
        for (UIPopUpMoney* popUp : platform::Object::FindObjectsOfType<UIPopUpMoney>()) {
            // Copies waiting in the pool are inactive, so only active ones count as shown.
            if (popUp->gameObject().activeInHierarchy()) {
                shown.push_back(popUp);
            }
        }
        return shown;
    }
    // Floats one amount and answers it.
    UIPopUpMoney& Float(GoodsType type, int value, platform::Vector3 at = {2, 0, 3}) {
        UIManager::Instance().SetPopUpUI(type, at, value);
        const std::vector<UIPopUpMoney*> shown = Shown();
        EXPECT_FALSE(shown.empty()) << "no floating amount was shown";
        return *shown.back();
    }

    platform::Camera* camera_ = nullptr;
};

// The root is placed at the projected world point, while the rise happens on moveObj's local
// position; the two are therefore checked separately.
TEST_F(UIPopUpMoneyTest, CollectedMoneyRisesFromItsScreenPointFadesAndGoesBack) {
    const platform::Vector3 at(2, 0, 3);
    UIPopUpMoney& popUp = Float(GoodsType::Gold, 11, at);
    EXPECT_EQ(popUp._moneyTxt->text(), "11");
    // Both sides are compared as 8-bit channels, the form in which the expected colour is written.
    EXPECT_EQ(Color32(popUp._moneyTxt->outlineColor()), Color32(247, 72, 160, 255));
    EXPECT_EQ(popUp._moneyTxt->color(), platform::Color::white());
    ASSERT_TRUE(popUp._moneyImg->sprite());
    EXPECT_EQ(popUp._moneyImg->sprite()->name(), "UI_Money_Icon_st1");
    EXPECT_EQ(popUp.transform().parent(), nullptr);
    const platform::Vector3 screen = camera_->WorldToScreenPoint(at);
    EXPECT_NEAR(popUp.transform().position().x, screen.x, 1e-3f);
    EXPECT_NEAR(popUp.transform().position().y, screen.y, 1e-3f);

    // Halfway through its second the amount must be between its start and the full rise of 100,
    // and already partly transparent.
    engine().RunFor(0.5);
    const float risen = popUp.moveObj->transform().localPosition().y;
    EXPECT_GT(risen, 0.0f);
    EXPECT_LT(risen, 100.0f);
    EXPECT_LT(popUp._moneyTxt->color().a, 1.0f) << "the amount fades as it rises";
    // This makes 1.1 s in all, just past the end of the animation, so the copy must be inactive
    // again.
    engine().RunFor(0.6);
    EXPECT_FALSE(popUp.gameObject().activeSelf()) << "back in the pool after its second";
}

TEST_F(UIPopUpMoneyTest, EachCurrencyAndStageHasItsOutline) {
    struct Case {
        Enums::Stage stage;
        GoodsType type;
        Color32 outline;
    };
    // Gold shares a colour between Stage2 and Stage6 and between Stage3 and Stage7. Stage8 gold,
    // pass tickets and videos get plain green, and candy on Stage3 shows its own blue instead of
    // that stage's gold outline.
    const Case cases[] = {
        {Enums::Stage::Stage1, GoodsType::Gold, {247, 72, 160, 255}},
        {Enums::Stage::Stage2, GoodsType::Gold, {236, 187, 0, 255}},
        {Enums::Stage::Stage6, GoodsType::Gold, {236, 187, 0, 255}},
        {Enums::Stage::Stage3, GoodsType::Gold, {209, 126, 7, 255}},
        {Enums::Stage::Stage7, GoodsType::Gold, {209, 126, 7, 255}},
        {Enums::Stage::Stage4, GoodsType::Gold, {0, 168, 168, 255}},
        {Enums::Stage::Stage5, GoodsType::Gold, {44, 147, 0, 255}},
        {Enums::Stage::Stage8, GoodsType::Gold, {0, 255, 0, 255}},
        {Enums::Stage::Stage3, GoodsType::Candy, {54, 161, 238, 255}},
        {Enums::Stage::Stage1, GoodsType::PassTicket, {0, 255, 0, 255}},
        {Enums::Stage::Stage1, GoodsType::Video, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        // GetColor takes only the goods type and reads the stage from the player record, so the
        // stage has to be set before the call.
        DataManager::user.SelectedStage = c.stage;
        EXPECT_EQ(UIPopUpMoney::GetColor(c.type), c.outline)
            << "stage " << static_cast<int>(c.stage) << ", goods " << static_cast<int>(c.type);
    }
}

// A pass ticket sets no sprite of its own, so a reused copy still shows the candy picture.
// Outline, opacity and offset, in contrast, are set afresh.
TEST_F(UIPopUpMoneyTest, PassTicketsKeepTheIconOfThePreviousUse) {
    UIPopUpMoney& candy = Float(GoodsType::Candy, 3);
    EXPECT_EQ(candy._moneyImg->sprite()->name(), "Candy");
    // The candy amount must have gone back first; otherwise the pool could not hand out the same
    // copy.
    engine().RunFor(1.1);
    ASSERT_FALSE(candy.gameObject().activeSelf());
    UIPopUpMoney& tickets = Float(GoodsType::PassTicket, 2);
    EXPECT_EQ(&tickets, &candy) << "the pool hands the same copy back";
    EXPECT_EQ(tickets._moneyImg->sprite()->name(), "Candy");
    EXPECT_EQ(Color32(tickets._moneyTxt->outlineColor()), Color32(0, 255, 0, 255));
    EXPECT_EQ(tickets._moneyImg->color(), platform::Color::white()) << "faded last time, opaque again";
    EXPECT_EQ(tickets.moveObj->transform().localPosition(), platform::Vector3::zero());
}

// No frame runs between the two requests, so the first copy is still in use and the second needs
// another one.
TEST_F(UIPopUpMoneyTest, TwoCollectionsShowTwoAmountsAtOnce) {
    Float(GoodsType::Gold, 5);
    Float(GoodsType::Gold, 7);
    EXPECT_EQ(Shown().size(), 2u);
}

// A failed lookup must end in exactly one error message and no amount on screen, without stopping
// the caller.
TEST_F(UIPopUpMoneyTest, AKeyThePoolLacksLogsAndShowsNothing) {
    UIManager::Instance()._key = "NoSuchAmount";
    LogRecorder log;
    UIManager::Instance().SetPopUpUI(GoodsType::Gold, {}, 5);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
