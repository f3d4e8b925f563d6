#include "platform/ui/gui/LogViewer.h"

#include <gtest/gtest.h>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Screen.h"
#include "platform/ui/gui/GuiRecorder.h"
#include "platform/ui/gui/LogViewerGUI.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GuiControl;
using platform::GuiRecorder;
using platform::Log;
using platform::LogViewer;
using platform::LogViewerGUI;

class LogViewerTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        platform::GameObject* object = platform::GameObject::Create("LogViewer");
        viewer = object->AddComponent<LogViewer>();
        gui = object->AddComponent<LogViewerGUI>();
    }
    LogViewer* viewer = nullptr;
    LogViewerGUI* gui = nullptr;
};

// While enabled the viewer keeps the latest messages with their kind, dropping the oldest past its limit;
// switched off it keeps nothing new.
TEST_F(LogViewerTest, KeepsTheLatestMessagesWhileEnabled) {
    viewer->maxLines = 3;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");
    Log::Info("four");
    ASSERT_EQ(viewer->lines().size(), 3u);
    EXPECT_EQ(viewer->lines().front(), "[Warning] two");
    EXPECT_EQ(viewer->lines().back(), "[Info] four");

    viewer->set_enabled(false);
    Log::Info("unseen");
    EXPECT_EQ(viewer->lines().back(), "[Info] four");
}

// The GUI draws the newest lines that fit the lower half of the screen, the newest last.
TEST_F(LogViewerTest, DrawsTheNewestLinesThatFitTheLowerHalf) {
    gui->lineHeight = 480;
    for (const char* text : {"a", "b", "c"}) {
        Log::Info(text);
    }
    engine().Tick();
    std::vector<std::string> labels;
    for (const GuiControl& control : GuiRecorder::controls()) {
        if (control.kind == GuiControl::Kind::Label) {
            labels.push_back(control.text);
            EXPECT_GE(control.rect.y, static_cast<float>(platform::Screen::height()) / 2.0f);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"[Info] b", "[Info] c"}));

    gui->set_enabled(false);
    engine().Tick();
    EXPECT_EQ(GuiRecorder::Find("[Info] c"), nullptr);
}

}  // namespace
