/*
 * Exercises five small interface components on objects built by hand in a running engine fixture:
 * a stock counter, a button switch with a colour, a label that sinks while pressed, a row that
 * sizes itself and a map button. Each test wires the component's public fields itself or lets the
 * component find its neighbours, calls its methods directly and reads the effect from the text,
 * image, button or rectangle it drives.
 */
#include <gtest/gtest.h>

#include "game/interface/widgets/ButtonSoundPlayer.h"
#include "game/interface/widgets/OnClickButtonText.h"
#include "game/interface/widgets/UIAutoSizer.h"
#include "game/interface/widgets/UITriggeringActive.h"
#include "game/interface/widgets/UITubeShopCount.h"
#include "platform/PlatformTypes.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace TALMERIX::Component::UI;

class WidgetsTest : public testing_support::EngineFixture {};

TEST_F(WidgetsTest, AStockCounterShowsCurrentOfMaxAndAnEmptyCapacityFillsNothing) {
    platform::GameObject* shop = platform::GameObject::Create("Count");
    auto* count = shop->AddComponent<UITubeShopCount>();
    count->countTxt = platform::GameObject::Create("Text")->AddComponent<platform::TextMeshProUGUI>();
    count->countImg = platform::GameObject::Create("Fill")->AddComponent<platform::Image>();
    count->SetCount(3, 12);
    EXPECT_EQ(count->countTxt->text(), "3/12");
    // The fill is current over maximum: 3 / 12 = 0.25.
    EXPECT_FLOAT_EQ(count->countImg->fillAmount(), 0.25f);
    // A maximum of zero would make that division meaningless, so the fill must come out as 0 while
    // the text still shows both numbers.
    count->SetCount(2, 0);
    EXPECT_EQ(count->countTxt->text(), "2/0");
    EXPECT_FLOAT_EQ(count->countImg->fillAmount(), 0.0f);
}

TEST_F(WidgetsTest, ASwitchAskedWhileHiddenIsAppliedWhenTheButtonShowsAgain) {
    platform::GameObject* object = platform::GameObject::Create("Button");
    auto* image = object->AddComponent<platform::Image>();
    auto* button = object->AddComponent<platform::Button>();
    auto* pad = object->AddComponent<UITriggeringActive>();
    pad->button = button;
    pad->ActivateDeActive(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(image->color(), pad->deactiveColor);

    // The request to switch on arrives while the object is inactive. It has to be remembered and
    // applied on activation, otherwise the button would come back still disabled from the call
    // above.
    object->SetActive(false);
    pad->ActivateDeActive(true);
    EXPECT_FALSE(button->interactable()) << "nothing changes while hidden";
    object->SetActive(true);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(image->color(), platform::Color::white());
}

TEST_F(WidgetsTest, AHeldButtonPressesItsLabelAndImageDownOnlyWhileUsable) {
    platform::GameObject* object = platform::GameObject::Create("Button");
    auto* press = object->AddComponent<OnClickButtonText>();
    press->button = object->AddComponent<platform::Button>();
    press->text = platform::GameObject::Create("Label")->AddComponent<platform::TextMeshProUGUI>();
    press->image = platform::GameObject::Create("Image")->AddComponent<platform::Image>();
    press->Down();
    // Pressing moves both parts 1.5 down from a local height of 0, and releasing puts them back.
    EXPECT_FLOAT_EQ(press->text->transform().localPosition().y, -1.5f);
    EXPECT_FLOAT_EQ(press->image->transform().localPosition().y, -1.5f);
    press->Up();
    EXPECT_FLOAT_EQ(press->text->transform().localPosition().y, 0.0f);
    // The label and image are back at 0 here, so a press that moved a disabled button's parts
    // would show up as -1.5.
    press->button->set_interactable(false);
    press->Down();
    EXPECT_FLOAT_EQ(press->image->transform().localPosition().y, 0.0f);
}

TEST_F(WidgetsTest, ARowTakesItsChildrensWidthsAndTheSpacingBetweenThem) {
    platform::GameObject* row = platform::GameObject::Create("Row");
    // The row stays inactive until its layout group, cells and sizer are all in place, so the
    // sizer starts up with the complete row to measure.
    row->SetActive(false);
    auto* rect = row->AddComponent<platform::RectTransform>();
    rect->set_sizeDelta({10.0f, 40.0f});
    row->AddComponent<platform::HorizontalLayoutGroup>()->set_spacing(10.0f);
    for (const float width : {100.0f, 50.0f, 50.0f}) {
        platform::GameObject* cell = platform::GameObject::Create("Cell");
        cell->transform().SetParent(&row->transform());
        cell->AddComponent<platform::RectTransform>()->set_sizeDelta({width, 30.0f});
    }
    row->AddComponent<UIAutoSizer>();
    row->SetActive(true);
    // Three cells have two gaps between them: 100 + 50 + 50 + 2 * 10 = 220. The height keeps the
    // row's own 40, not the cells' 30.
    EXPECT_EQ(rect->sizeDelta(), platform::Vector2(220.0f, 40.0f));
}

TEST_F(WidgetsTest, TheMapButtonSwitchesItsButtonAndAMapThatIsNotThereIsLogged) {
    platform::GameObject* object = platform::GameObject::Create("MapBtn");
    auto* button = object->AddComponent<platform::Button>();
    auto* map = object->AddComponent<TALMERIX::Sound::ButtonSoundPlayer>();
    // Nothing in the test assigns `mapbtn`: the component finds the button on its own object,
    // which is why the button is added first.
    EXPECT_EQ(map->mapbtn.Get(), button);
    map->MapBtnOnOff(false);
    EXPECT_FALSE(button->interactable());
    map->MapBtnOnOff(true);
    EXPECT_TRUE(button->interactable());
    platform::testing::LogRecorder log;
    map->MoveMap();
    EXPECT_GE(log.count(platform::LogType::Error), 1);
    EXPECT_FALSE(map->_stageSelectorUi);
}

}  // namespace
