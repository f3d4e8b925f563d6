/*
 * Checks how a shop card takes its size from the carousel around it and passes that size on to its
 * parts. The fixture builds an inactive card with deliberately wrong sizes and binds its parts; a
 * test then shows the card, lets frames run and compares the laid-out rectangles. Showing the card
 * starts the sizing and the result arrives a frame later, so checks made before RunFrames still
 * see the old size.
 */
#include "game/interface/skins/shop/UIShopContentsAutoSizer.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::RectTransform;
using TALMERIX::UI::UIShopContentsAutoSizer;

// A card laid out for another screen, in a carousel 900 high: picture, select button, lock and two buy
// buttons each with a price icon and label.
class ContentsSizerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::GameObject* view = platform::GameObject::Create("ScrollView");
        RectTransform::Of(*view).set_sizeDelta({1080.0f, 900.0f});
        card_ = platform::GameObject::Create("UIShopContents");
        // The card stays inactive while its sizer is added and bound, so that the sizing starts
        // when a test shows the card and finds the references complete.
        card_->SetActive(false);
        card_->transform().SetParent(&view->transform());
        RectTransform::Of(*card_).set_sizeDelta({247.0f, 740.0f});
        sizer_ = card_->AddComponent<UIShopContentsAutoSizer>();
        sizer_->parentRect = &RectTransform::Of(*view);
        sizer_->contentsImage = Part(*card_, "Picture");
        sizer_->selectBTN = Part(*card_, "SelectGroup");
        sizer_->lockImg = Part(*card_, "LockIcon");
        // The three lists run in parallel: entry k of the buttons, the icons and the labels
        // belongs to the same buy button, so all of them must be filled in the same order.
        for (const char* name : {"BuyPassTicket", "BuyVideo"}) {
            RectTransform* button = Part(*card_, name);
            sizer_->buyRecttransforms.emplace_back(button);
            sizer_->buyInsideImg.emplace_back(Part(button->gameObject(), "Icon"));
            platform::GameObject& price = Part(button->gameObject(), "Price")->gameObject();
            auto* label = price.AddComponent<platform::TextMeshProUGUI>();
            // The label needs real text, since its width is later expected to follow the text and
            // to be above 0.
            label->set_text("12/40");
            label->set_fontSize(30.0f);
            sizer_->buyInsideTextRect.emplace_back(label);
        }
    }

    // Parts start at 10 x 10, a size no fitted part is expected to have, so a part the sizer did
    // not touch can be told apart.
    static RectTransform* Part(platform::GameObject& parent, const char* name) {
        platform::GameObject* part = platform::GameObject::Create(name);
        part->transform().SetParent(&parent.transform());
        RectTransform& rect = RectTransform::Of(*part);
        rect.set_sizeDelta({10.0f, 10.0f});
        return &rect;
    }
    static platform::Vector2 SizeOf(const platform::Ref<RectTransform>& rect) {
        return {rect->rect().width, rect->rect().height};
    }
    // Compares the laid-out rectangle rather than sizeDelta, which equals the size only while the
    // anchors meet. The part's name is printed because one test checks many parts through this
    // helper.
    static void ExpectSize(const platform::Ref<RectTransform>& rect, float width, float height) {
        EXPECT_NEAR(rect->rect().width, width, 0.01f) << rect->gameObject().name();
        EXPECT_NEAR(rect->rect().height, height, 0.01f) << rect->gameObject().name();
    }

    platform::GameObject* card_ = nullptr;
    UIShopContentsAutoSizer* sizer_ = nullptr;
};

// The card becomes 300 x 900 (a third of the carousel's height by its height); its parts follow its width.
TEST_F(ContentsSizerTest, OneFrameAfterItIsShownTheCardFitsTheCarouselAndItsPartsTheCard) {
    card_->SetActive(true);
    // Directly after activation the card still has its old size, which shows that the fitting
    // waits for a frame.
    ExpectSize(&RectTransform::Of(*card_), 247.0f, 740.0f);
    engine().RunFrames(2);
    ExpectSize(&RectTransform::Of(*card_), 300.0f, 900.0f);
    // The picture is 0.85 of the card's width, 0.85 * 300 = 255, and its height is that width
    // divided by the picture ratio.
    ExpectSize(sizer_->contentsImage, 255.0f, 0.85f * 300.0f / UIShopContentsAutoSizer::kPictureRatio);
    // The select button is a square of 0.35 of the card's width: 0.35 * 300 = 105.
    ExpectSize(sizer_->selectBTN, 105.0f, 105.0f);
    for (std::size_t k = 0; k < 2; ++k) {
        // A buy button is 0.9 of the card's width, 270, and half as high as it is wide, 135. Its
        // icon is a square of half that height, 67.5.
        ExpectSize(sizer_->buyRecttransforms[k], 270.0f, 135.0f);
        ExpectSize(sizer_->buyInsideImg[k], 67.5f, 67.5f);
        const platform::TextMeshProUGUI& label = *sizer_->buyInsideTextRect[k];
        const RectTransform& price = *label.gameObject().GetComponent<RectTransform>();
        EXPECT_NEAR(price.rect().height, 81.0f, 0.01f);
        // Without this check a label of width 0 and an empty measurement would agree and the next
        // expectation would pass for nothing.
        EXPECT_GT(label.preferredWidth(), 0.0f);
        EXPECT_NEAR(price.rect().width, label.preferredWidth(), 0.01f) << "the label is as wide as its text";
    }
    // This is the height of a lock as wide as the card. The lock is a quarter of that in both
    // directions, so it is 300 / 4 = 75 wide and keeps its proportions.
    const float lock = 300.0f / UIShopContentsAutoSizer::kLockRatio;
    ExpectSize(sizer_->lockImg, 75.0f, 0.25f * lock);
}

// Shown again on a taller screen, the card fits again.
TEST_F(ContentsSizerTest, EachShowingFitsTheCardToTheCarouselOfThatTime) {
    card_->SetActive(true);
    engine().RunFrames(2);
    sizer_->parentRect->set_sizeDelta({1080.0f, 1200.0f});
    // Hiding and showing the card starts a new fitting with the changed height: 1200 / 3 = 400
    // wide, and the select button becomes 0.35 * 400 = 140.
    card_->SetActive(false);
    card_->SetActive(true);
    engine().RunFrames(2);
    ExpectSize(&RectTransform::Of(*card_), 400.0f, 1200.0f);
    ExpectSize(sizer_->selectBTN, 140.0f, 140.0f);
}

// Without the carousel's rectangle the card keeps the size it has.
TEST_F(ContentsSizerTest, ACardWithoutItsCarouselKeepsItsSize) {
    sizer_->parentRect = nullptr;
    card_->SetActive(true);
    engine().RunFrames(2);
    ExpectSize(&RectTransform::Of(*card_), 247.0f, 740.0f);
    // The parts keep their starting size too, so a missing carousel stops the fitting as a whole
    // and not just the card's own resize.
    EXPECT_EQ(SizeOf(sizer_->selectBTN), platform::Vector2(10.0f, 10.0f));
}

}  // namespace
