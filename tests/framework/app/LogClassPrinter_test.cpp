/*
 * Pins down the text, the level and the on/off switch of the tagged log lines that a class printer
 * writes. Each test builds a LogClassPrinter from a tag and a colour and takes function printers
 * from it by name. Where lines matter, a LogRecorder is created before the first write, and its
 * messages are compared afterwards.
 */
#include "framework/app/LogClassPrinter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Util::LogClassPrinter;
using platform::LogType;
using platform::testing::LogRecorder;

class LogClassPrinterTest : public platform::testing::CoreTest {
protected:
    // Keeps only the text, in the order written, so a comparison through it says nothing about
    // levels.
    std::vector<std::string> Lines(const LogRecorder& log) const {
        std::vector<std::string> lines;
        for (const auto& message : log.messages()) {
            lines.push_back(message.text);
        }
        return lines;
    }
};

TEST_F(LogClassPrinterTest, TaggedLinesUseTheShortFormWithoutTextAndTheLongFormWithIt) {
    LogClassPrinter printer("UMPHelper", "#9932cc");
    LogRecorder log;
    // Both references are held at once: run is still written to after init has been fetched, so a
    // later lookup must not invalidate an earlier one.
    const auto& run = printer.GetFuncPrinter("RunUMPProc");
    const auto& init = printer.GetFuncPrinter("Init");
    run.Begin();
    // An empty string counts as no text: the line equals that of Begin(), with no " | " after
    // BEGIN.
    run.Begin("");
    run.Call("Init");
    run.Call("Init", "first");
    init.Proc("isfirst: True");
    init.Stop("Already inited");
    init.Callback("Load");
    init.Callback("Load", "ok");
    init.End();
    init.End("done");
    // Log adds no operation word, so empty text leaves just the bracketed tag and the space behind
    // it.
    init.Log("");
    EXPECT_THAT(
        Lines(log),
        testing::ElementsAre(
            "[Orrivane.UMPHelper.RunUMPProc] BEGIN", "[Orrivane.UMPHelper.RunUMPProc] BEGIN",
            "[Orrivane.UMPHelper.RunUMPProc] CALL | Init",
            "[Orrivane.UMPHelper.RunUMPProc] CALL | Init | first",
            "[Orrivane.UMPHelper.Init] PROC | isfirst: True",
            "[Orrivane.UMPHelper.Init] STOP | Already inited", "[Orrivane.UMPHelper.Init] CALLBACK | Load",
            "[Orrivane.UMPHelper.Init] CALLBACK | Load | ok", "[Orrivane.UMPHelper.Init] END",
            "[Orrivane.UMPHelper.Init] END | done", "[Orrivane.UMPHelper.Init] "));
}

TEST_F(LogClassPrinterTest, LevelsFollowTheOperationAndDottedTagsStayWhole) {
    LogClassPrinter printer("AdsHelper.Interstitial", "ff6347");
    LogRecorder log;
    auto& show = printer.GetFuncPrinter("Show");
    show.Warning("not ready");
    show.Error("failed");
    printer.Log("Load", "plain");
    // Stops the test on a wrong count, since the lines below index the messages.
    ASSERT_EQ(log.messages().size(), 3u);
    EXPECT_EQ(log.messages()[0].type, LogType::Warning);
    EXPECT_EQ(log.messages()[0].text, "[Orrivane.AdsHelper.Interstitial.Show] not ready");
    EXPECT_EQ(log.messages()[1].type, LogType::Error);
    EXPECT_EQ(log.messages()[2].type, LogType::Info);
    EXPECT_EQ(log.messages()[2].text, "[Orrivane.AdsHelper.Interstitial.Load] plain");
}

TEST_F(LogClassPrinterTest, ColourGetsItsHashAndAppearsInNoLine) {
    LogClassPrinter bare("CheatMetaData", "2266bb");
    LogClassPrinter tagged("TimeUtil", "#FF0000");
    // A missing hash is added, while one already there is not doubled.
    EXPECT_EQ(bare.ColorHex, "#2266bb");
    EXPECT_EQ(tagged.ColorHex, "#FF0000");
    LogRecorder log;
    bare.GetFuncPrinter("Save").Begin("x");
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_THAT(log.messages()[0].text, testing::Not(testing::HasSubstr("2266bb")));
    EXPECT_THAT(log.messages()[0].text, testing::Not(testing::HasSubstr("color")));
}

TEST_F(LogClassPrinterTest, FunctionPrintersAreCachedByName) {
    LogClassPrinter printer("PurchaseHelper", "#77aaff");
    auto& first = printer.GetFuncPrinter("Co_TryBuy");
    // Compares addresses, not contents: asking again for a name must return the same object.
    EXPECT_EQ(&printer.GetFuncPrinter("Co_TryBuy"), &first);
    EXPECT_NE(&printer.GetFuncPrinter("Init"), &first);
    EXPECT_EQ(first.FuncName, "Co_TryBuy");
}

TEST_F(LogClassPrinterTest, DisabledPrintersAndOrphanFunctionPrintersWriteNothing) {
    LogClassPrinter printer("IAP.IapManager", "#3399cc");
    // With no owning class printer there is no tag to write under, so Begin() below must drop its
    // line.
    Orrivane::Util::FuncLogPrinter orphan(nullptr, "Init");
    LogRecorder log;
    printer.Enable = false;
    // The switch silences errors too, not just the lower levels.
    printer.GetFuncPrinter("Init").Error("lost");
    orphan.Begin();
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
