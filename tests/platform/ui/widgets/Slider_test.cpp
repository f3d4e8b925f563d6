/*
 * Checks how a slider turns pointer positions and assigned numbers into its value, its fill and
 * its notifications. The fixture builds a slider running from 0 to 10 with a fill rectangle and
 * records each reported value, so the tests can tell a silent change from an announced one.
 */
#include "platform/ui/widgets/Slider.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Input;
using platform::RectTransform;
using platform::Slider;

class SliderTest : public testing_support::UiFixture {
protected:
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> values;
    void SetUp() override {
        UiFixture::SetUp();
        slider = Add<Slider>("Volume", canvas(), {0, 0}, {400, 40});
        // GameObject is the alias declared at the end of this class; member function bodies see
        // the complete class, so it resolves here.
        GameObject& area = Widget("Fill Area", slider->gameObject(), {0, 0}, {400, 40});
        fill = &RectTransform::Of(Widget("Fill", area, {0, 0}, {0, 0}));
        slider->set_fillRect(fill);
        slider->set_maxValue(10);
        slider->onValueChanged().AddListener([this](float v) { values.push_back(v); });
    }
    using GameObject = platform::GameObject;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAndTheFill) {
    Input::PointerDown(Screen({-100, 0}));
    engine().Tick();
    // The slider spans x -200 to 200, so the press alone gives (-100 + 200) / 400 = 0.25 of the
    // range, or 2.5.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    // This is 100 units past the right end, so the value stops at 10. The release at the same
    // point reports nothing more.
    Input::PointerMove(Screen({300, 0}));
    engine().Tick();
    Input::PointerUp(Screen({300, 0}));
    engine().Tick();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10}));
}

TEST_F(SliderTest, ValuesStayInRangeAndSnapToWholeNumbers) {
    slider->set_wholeNumbers(true);
    slider->set_value(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    slider->set_value(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // Changes the value without a report, which is why 7 is absent from the recorded values below.
    slider->SetValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
    EXPECT_EQ(values, (std::vector<float>{4, 0}));
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->set_interactable(false);
    // On an interactable slider this point would give 7.5.
    Input::PointerDown(Screen({100, 0}));
    engine().Tick();
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

}  // namespace
