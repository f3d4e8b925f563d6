/*
 * Checks that a view derived from UIBase finds its parts by name when it wakes, hears the events
 * of the controls it bound, and stops hearing them once destroyed. The fixture lays out the
 * widgets first; MakePopup then adds the view, whose Awake binds them. Clicks enter as screen
 * positions, and the view appends what it heard to a vector owned by the test, so the order of
 * events can be compared as a whole.
 */
#include "framework/ui/base/UIBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace Orrivane::UIv2 {
namespace {

// A bound base as a view's would be written, and the view that tells its controls apart.
class SamplePopupView_Base : public UIBase {
public:
    platform::Button* BTN_Close = nullptr;
    platform::Toggle* TGL_Mute = nullptr;
    platform::Image* IMG_Icon = nullptr;

    void Awake() override {
        BTN_Close = BindButton("BTN_Close");
        TGL_Mute = BindToggle("TGL_Mute");
        IMG_Icon = Bind<platform::Image>("IMG_Icon");
    }
};

class SamplePopupView : public SamplePopupView_Base {
public:
    // Where the view writes what it heard; the test owns it, so that it outlives the view.
    std::vector<std::string>* heard = nullptr;

    void OnButtonEvent(platform::Button& button) override {
        heard->push_back(&button == BTN_Close ? "close" : "other button");
    }
    void OnToggleEvent(platform::Toggle& toggle) override {
        heard->push_back(&toggle == TGL_Mute ? (toggle.isOn() ? "mute on" : "mute off") : "other toggle");
    }
};

class UIBaseTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = &Widget("SamplePopup", canvas(), {0, 0}, {800, 800});
        platform::GameObject& frame = Widget("Frame", *view, {0, 0}, {800, 800});
        Add<platform::Button>("BTN_Close", frame, {300, 300}, {100, 100});
        Add<platform::Toggle>("TGL_Mute", frame, {-300, 300}, {100, 100});
        Add<platform::Image>("IMG_Icon", frame, {0, 0}, {200, 200});
    }
    SamplePopupView* MakePopup() {
        // Awake runs inside AddComponent, as the tests read the bound pointers straight after it,
        // so the widgets must exist by now. The heard pointer is set only afterwards, so Awake
        // must not write through it.
        auto* popup = view->AddComponent<SamplePopupView>();
        popup->heard = &heard;
        return popup;
    }
    platform::GameObject* view = nullptr;
    std::vector<std::string> heard;
};

TEST_F(UIBaseTest, BoundControlsReportThemselvesToTheView) {
    SamplePopupView* popup = MakePopup();
    ASSERT_NE(popup->BTN_Close, nullptr);
    ASSERT_NE(popup->IMG_Icon, nullptr);
    Click(Screen({300, 300}));
    Click(Screen({-300, 300}));
    Click(Screen({-300, 300}));
    // The toggle starts on, so its first click reports off and the second reports on.
    EXPECT_EQ(heard, (std::vector<std::string>{"close", "mute off", "mute on"}));
}

TEST_F(UIBaseTest, APartTheTemplateLacksIsLoggedWithItsNameAndKind) {
    // The icon has to be gone before MakePopup, because the binding happens in Awake.
    platform::Object::DestroyImmediate(&view->transform().Find("Frame/IMG_Icon")->gameObject());
    platform::testing::LogRecorder log;
    SamplePopupView* popup = MakePopup();
    EXPECT_EQ(popup->IMG_Icon, nullptr);
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text,
              "[Orrivane.UIv2.UIBase.Bind] SamplePopup has no part \"IMG_Icon\" of type Image");
}

TEST_F(UIBaseTest, ADestroyedViewHearsNoMoreClicks) {
    SamplePopupView* popup = MakePopup();
    Click(Screen({300, 300}));
    // Destroys the view component but not the button object, so the second click tests the link
    // between them. The tick lets the deferred destruction take effect.
    platform::Object::Destroy(popup);
    engine().Tick();
    Click(Screen({300, 300}));
    EXPECT_EQ(heard, (std::vector<std::string>{"close"}));
}

}  // namespace
}  // namespace Orrivane::UIv2
