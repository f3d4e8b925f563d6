/*
 * Checks how ScreenLogPrinter keeps named log lines and draws them as labels, which GuiRecorder
 * captures. GetPrinterHandler returns the line of a name, creating it on first use, and
 * CreatePrinter adds the object that draws the lines. The printer and its lines live on between
 * tests while the drawing object does not, so the tests ask for the number of lines instead of
 * assuming it.
 */
#include "framework/app/devtools/ScreenLogPrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/ShellTypes.h"
#include "platform/core/loop/Screen.h"
#include "platform/ui/gui/GuiRecorder.h"
#include "tests/platform/ui/UiFixture.h"

namespace Orrivane::Util {
namespace {

class ScreenLogPrinterTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Core::ShellTypes::Register();
        // The printer lives for the process; each test starts without its drawing object.
        ScreenLogPrinter::Instance().DestroyPrinter();
    }
    void TearDown() override {
        // The expected positions are worked out for a height of 1920.
        platform::Screen::SetResolution(1080, 1920);
        UiFixture::TearDown();
    }
    // The labels of the last drawing pass.
    static std::vector<platform::GuiControl> Labels() {
        std::vector<platform::GuiControl> labels;
        for (const auto& control : platform::GuiRecorder::controls()) {
            if (control.kind == platform::GuiControl::Kind::Label) {
                labels.push_back(control);
            }
        }
        return labels;
    }
};

TEST_F(ScreenLogPrinterTest, WithoutTheDrawingObjectLinesAreKeptButNotDrawn) {
    ScreenLogPrinter::Instance().GetPrinterHandler("DIS").set_Log("day 1");
    engine().Tick();
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(ScreenLogPrinter::Instance().GetPrinterHandler("DIS").Log(), "day 1");
}

// Each line is drawn four times in black around its place and once in its colour; the colours come round
// again from the seventh line.
TEST_F(ScreenLogPrinterTest, LinesAreOutlinedAndTakeTheColoursInTurn) {
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    // Lines from earlier tests may still be there, so this adds just enough to reach seven, one
    // more than the colours repeat after.
    for (int i = printer.Handlers().size(); i < 7; ++i) {
        printer.GetPrinterHandler("line" + std::to_string(i));
    }
    printer.GetPrinterHandler("DIS").set_Log("waiting 30 s");
    printer.CreatePrinter();
    engine().Tick();
    const auto labels = Labels();
    ASSERT_EQ(labels.size(), printer.Handlers().size() * 5);
    for (std::size_t line = 0; line < printer.Handlers().size(); ++line) {
        // Five labels belong to a line: offsets 0 to 3 are the black outline, and 4, drawn last
        // and so on top, is the coloured text.
        const platform::GuiControl& shown = labels[line * 5 + 4];
        EXPECT_EQ(shown.style.normal.textColor, ScreenLogPrinter::_Printer::_colors[line % 6]) << line;
        EXPECT_EQ(labels[line * 5].style.normal.textColor, platform::Color(0, 0, 0, 1));
        // A line step is 1920 * 0.025 = 48, so the third line stands at 15 + 2 * 48 = 111.
        EXPECT_FLOAT_EQ(shown.rect.y, 15.0f + 1920.0f * 0.025f * static_cast<float>(line));
        EXPECT_EQ(shown.style.fontSize, 25);
    }
    EXPECT_EQ(labels[6 * 5 + 4].style.normal.textColor, labels[4].style.normal.textColor);
    bool dis = false;
    for (const auto& label : labels) {
        dis = dis || label.text == "[DIS] waiting 30 s";
    }
    EXPECT_TRUE(dis);
}

TEST_F(ScreenLogPrinterTest, OnANotchedScreenTheFirstLineStartsBelowTheSafeArea) {
    platform::Screen::SetSafeArea(platform::Rect(0, 0, 1080, 1840));
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    printer.GetPrinterHandler("DIS");
    printer.CreatePrinter();
    engine().Tick();
    ASSERT_FALSE(Labels().empty());
    // The safe area ends 80 short of the screen height of 1920, and the usual margin of 15 is
    // added below that.
    EXPECT_FLOAT_EQ(Labels()[4].rect.y, 80.0f + 15.0f);
}

TEST_F(ScreenLogPrinterTest, TurningTheScreenOffRemovesTheDrawingObject) {
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    printer.GetPrinterHandler("DIS");
    printer.CreatePrinter();
    printer.set_UseDebugLogScreen(false);
    engine().Tick();
    EXPECT_TRUE(Labels().empty());
    // Turning it on again brings the drawing object back without another CreatePrinter call.
    printer.set_UseDebugLogScreen(true);
    engine().Tick();
    EXPECT_FALSE(Labels().empty());
}

}  // namespace
}  // namespace Orrivane::Util
