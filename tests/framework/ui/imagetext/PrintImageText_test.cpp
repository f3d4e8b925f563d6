/*
 * Checks how printed numbers become rows of sprite glyphs, and where those glyphs come from and go
 * back to. A printer under a canvas is built at its first frame; each PrintText then takes glyphs
 * from pools kept per theme and character and lays them out under its "Parent" row. The pools are
 * shared between printers or belong to one printer, depending on the settings asset. The last test
 * covers a separate printer that fills a fixed list of images instead.
 */
#include "framework/ui/imagetext/PrintImageText.h"

#include <gtest/gtest.h>

#include "framework/ui/imagetext/PrintImageTextWithFixedImageComponents.h"
#include "tests/framework/ui/imagetext/ImageTextFixture.h"

namespace Orrivane::UI {
namespace {

class PrintImageTextTest : public testing_support::ImageTextFixture {
protected:
    // A printer of Theme01 on the canvas, built at its first frame.
    PrintImageText* MakePrinter(bool needComma, bool needSign) {
        auto* printer = Widget("Damage", canvas(), {0, 0}, {400, 100}).AddComponent<PrintImageText>();
        printer->_theme = ImageTextTheme::Theme01;
        printer->_needComma = needComma;
        printer->_needSign = needSign;
        printer->_usingImageTextSettingFontSize = true;
        // This frame builds the printer, so a test can print as soon as it has the pointer. The
        // theme is assigned before it, in time for the building step.
        engine().Tick();
        return printer;
    }
    static std::string Shown(const PrintImageText& printer) { return Read(printer.Shown()); }
};

TEST_F(PrintImageTextTest, ANumberIsLaidOutWithItsSignAndCommas) {
    PrintImageText* printer = MakePrinter(true, true);
    // The sign comes first and commas split the digits in threes from the right. Zero counts as
    // positive and gets a plus.
    printer->PrintText(1234567);
    EXPECT_EQ(Shown(*printer), "plus 1 comma 2 3 4 comma 5 6 7");
    printer->PrintText(-5);
    EXPECT_EQ(Shown(*printer), "minus 5");
    printer->PrintText(0);
    EXPECT_EQ(Shown(*printer), "plus 0");
}

TEST_F(PrintImageTextTest, WithoutTheSignOnlyTheDigitsShow) {
    PrintImageText* printer = MakePrinter(false, false);
    printer->PrintText(-5);
    EXPECT_EQ(Shown(*printer), "5");
    printer->PrintText(3.5f);
    EXPECT_EQ(Shown(*printer), "3 period 5 0");
    printer->PrintText(2.999f);
    EXPECT_EQ(Shown(*printer), "3 period 0 0");
}

TEST_F(PrintImageTextTest, ASecondPrintTakesBackTheFirstPrintsGlyphs) {
    PrintImageText* printer = MakePrinter(false, false);
    // Six equal digits need one glyph more than the five a pool starts with, so this print also
    // makes the pool grow.
    printer->PrintText(666666);
    const platform::Transform* row = printer->transform().Find("Parent");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->childCount(), 6);
    EXPECT_EQ(Shown(*printer), "6 6 6 6 6 6");
    printer->PrintText(7);
    // The row holds just the new glyph, so the six old ones have left it and not merely been
    // hidden.
    EXPECT_EQ(row->childCount(), 1);
    EXPECT_EQ(Shown(*printer), "7");
    printer->HideText();
    EXPECT_EQ(row->childCount(), 0);
}

TEST_F(PrintImageTextTest, ADestroyedPrinterGivesItsGlyphsBackToTheSharedPools) {
    PrintImageText* printer = MakePrinter(false, false);
    printer->PrintText(77);
    const platform::GameObject* root = platform::GameObject::Find("ImageTextPools");
    ASSERT_NE(root, nullptr);
    const platform::Transform* pool = root->transform().Find("Theme01/7");
    ASSERT_NE(pool, nullptr);
    // The pool starts with five glyphs and two are in the printed row, which leaves 5 - 2 = 3
    // beneath it. Destroying the printer must bring back both; if they went down with their row,
    // the count would stay at 3.
    EXPECT_EQ(pool->childCount(), 3);
    platform::Object::Destroy(&printer->gameObject());
    engine().Tick();
    EXPECT_EQ(pool->childCount(), 5);
    PrintImageText* next = MakePrinter(false, false);
    // Seven equal digits take the five pooled glyphs and two new ones, which shows that the pool
    // still works and grows after the first printer is gone.
    next->PrintText(7777777);
    EXPECT_EQ(Shown(*next), "7 7 7 7 7 7 7");
}

TEST_F(PrintImageTextTest, GlyphsTakeTheSizeOfTheSettingsOrTheFixedOne) {
    PrintImageText* printer = MakePrinter(true, false);
    printer->PrintText(1000);
    const auto& shown = printer->Shown();
    // 1000 prints as "1,000", five glyphs with the comma at index 1. The fixture gives digits a
    // width of 40 and punctuation 20, so the two sizes can be told apart.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(platform::RectTransform::Of(shown[0]->gameObject()).sizeDelta(), platform::Vector2(40, 60));
    EXPECT_EQ(platform::RectTransform::Of(shown[1]->gameObject()).sizeDelta(), platform::Vector2(20, 60));
    // The size options are read at each print, so changing them on a built printer takes effect
    // with the next number.
    printer->_usingImageTextSettingFontSize = false;
    printer->_fontSize = {30, 30};
    printer->PrintText(1);
    EXPECT_EQ(platform::RectTransform::Of(printer->Shown()[0]->gameObject()).sizeDelta(),
              platform::Vector2(30, 30));
}

TEST_F(PrintImageTextTest, APrinterOutsideACanvasLogsThenRefusesEveryPrint) {
    platform::testing::LogRecorder log;
    auto* printer = platform::GameObject::Create("Loose")->AddComponent<PrintImageText>();
    printer->_theme = ImageTextTheme::Theme01;
    engine().Tick();
    EXPECT_EQ(log.messages().back().text, "There is No Parent Canvas, please do canvas setting.");
    printer->PrintText(12);
    EXPECT_EQ(log.messages().back().text, "no init complete");
    EXPECT_TRUE(printer->Shown().empty());
}

TEST_F(PrintImageTextTest, OwnPoolsServeTheirThemeAndNoOther) {
    // The settings have to be rewritten before the printer is built, since building decides which
    // kind of pools it uses.
    WriteSettings(true);
    PrintImageText* printer = MakePrinter(false, false);
    printer->PrintText(42);
    EXPECT_EQ(Shown(*printer), "4 2");
    EXPECT_NE(printer->transform().Find("ParentOfPools/Theme01/4"), nullptr);
    EXPECT_EQ(platform::GameObject::Find("ImageTextPools"), nullptr);
    // The printer's own pools were made for Theme01 alone. After the switch there is nothing to
    // draw from, and the glyphs of the earlier print are gone from the shown list too.
    printer->_theme = ImageTextTheme::Theme02;
    printer->PrintText(42);
    EXPECT_TRUE(printer->Shown().empty());
}

TEST_F(PrintImageTextTest, TheFixedImagePrinterFillsItsImagesFromTheLeft) {
    auto* fixed =
        Widget("Fixed", canvas(), {0, 0}, {400, 100}).AddComponent<PrintImageTextWithFixedImageComponents>();
    for (int i = 0; i < 4; ++i) {
        fixed->_printImages.emplace_back(
            Widget("Digit" + std::to_string(i), fixed->gameObject(), {0, 0}, {40, 60})
                .AddComponent<platform::Image>());
    }
    // Three digits fill the first three images and the fourth is switched off, which reads as
    // "305_".
    fixed->PrintWithFixedImageComponent(305);
    std::string shown;
    for (const auto& image : fixed->_printImages) {
        shown += image->gameObject().activeSelf() ? image->sprite()->name() : "_";
    }
    EXPECT_EQ(shown, "305_");
    platform::testing::LogRecorder log;
    // Five digits don't fit four images, so this logs one error. The negative number that follows
    // leaves every image switched off.
    fixed->PrintWithFixedImageComponent(12345);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    fixed->PrintWithFixedImageComponent(-1);
    for (const auto& image : fixed->_printImages) {
        EXPECT_FALSE(image->gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace Orrivane::UI
