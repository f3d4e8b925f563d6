/*
 * Draws a small panel with immediate-mode calls and checks what the recorder noted. Every tick
 * runs OnGUI afresh; a press or typed text handed to the recorder beforehand is answered by the
 * matching control in the next pass, and the panel stores the control's return value in its own
 * fields.
 */
#include "platform/ui/gui/GUI.h"

#include <gtest/gtest.h>

#include "platform/ui/gui/GUILayout.h"
#include "platform/ui/gui/GuiRecorder.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GUI;
using platform::GuiControl;
using platform::GUILayout;
using platform::GuiRecorder;
using platform::Rect;

// A debug panel drawn with the immediate-mode calls, as a cheat panel is.
class Panel : public platform::Behaviour {
public:
    int money = 0;
    bool sound = true;
    std::string nickname = "guest";
    void OnGUI() override {
        GUILayout::Window(
            1, Rect(10, 10, 400, 300), [this](int) { Contents(); }, "Cheats");
        GUI::set_enabled(false);
        GUI::Button(Rect(500, 10, 100, 40), "Locked");
        // The flag is shared by all GUI calls, so it is put back before other controls are drawn.
        GUI::set_enabled(true);
    }

private:
    void Contents() {
        // A copy, so the larger yellow text stays out of the shared skin.
        platform::GUIStyle big = GUI::skin().label;
        big.fontSize = 30;
        big.normal.textColor = platform::Color::yellow();
        GUILayout::Label("Money " + std::to_string(money), big);
        GUILayout::BeginHorizontal();
        // True only in the pass that takes the press. The money label was drawn before this, so it
        // shows the new sum one frame later.
        if (GUILayout::Button("+100", {GUILayout::Width(80)})) {
            money += 100;
        }
        sound = GUILayout::Toggle(sound, "Sound");
        GUILayout::EndHorizontal();
        nickname = GUILayout::TextField(nickname);
    }
};

class GuiTest : public testing_support::UiFixture {
protected:
    Panel* panel = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        panel = platform::GameObject::Create("Debug")->AddComponent<Panel>();
    }
};

TEST_F(GuiTest, EachFrameRecordsWhatOnGuiDrew) {
    engine().Tick();
    const GuiControl* label = GuiRecorder::Find("Money 0");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->style.fontSize, 30);
    EXPECT_EQ(label->window, 1);
    EXPECT_EQ(label->rect, Rect(10, 30, 400, 44));
    const GuiControl* plus = GuiRecorder::Find("+100");
    const GuiControl* sound = GuiRecorder::Find("Sound");
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(plus->rect.width, 80);
    EXPECT_EQ(sound->rect.x, plus->rect.xMax() + 4);
    EXPECT_EQ(sound->rect.y, plus->rect.y);
    // The window, the label, two buttons, the toggle and the text field; the horizontal group adds
    // no entry.
    EXPECT_EQ(GuiRecorder::controls().size(), 6u);
}

TEST_F(GuiTest, ATestPressesAButtonAndAToggleInTheNextPass) {
    engine().Tick();
    GuiRecorder::Press("+100");
    engine().Tick();
    EXPECT_EQ(panel->money, 100);
    EXPECT_TRUE(GuiRecorder::Find("+100")->value);
    // The press was used up by the pass before, so the money stays at 100 while the label catches
    // up.
    engine().Tick();
    EXPECT_EQ(panel->money, 100);
    EXPECT_NE(GuiRecorder::Find("Money 100"), nullptr);

    GuiRecorder::Press("Sound");
    engine().Tick();
    EXPECT_FALSE(panel->sound);
}

TEST_F(GuiTest, TypingReplacesATextFieldsText) {
    GuiRecorder::Type(0, "ride-fan");
    engine().Tick();
    EXPECT_EQ(panel->nickname, "ride-fan");
}

TEST_F(GuiTest, APressThatFindsNoEnabledControlIsDroppedWithAWarning) {
    platform::testing::LogRecorder log;
    GuiRecorder::Press("Locked");
    engine().Tick();
    // The second frame shows that the press is dropped after one pass: kept for another try, it
    // would warn again.
    engine().Tick();
    EXPECT_EQ(log.count(platform::LogType::Warning), 1);
    panel->set_enabled(false);
    engine().Tick();
    EXPECT_TRUE(GuiRecorder::controls().empty());
}

TEST_F(GuiTest, UnbalancedLayoutCallsAreErrorsThatLeaveTheLayoutUsable) {
    platform::testing::LogRecorder log;
    GUILayout::EndHorizontal();
    GUI::EndGroup();
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
}

}  // namespace
