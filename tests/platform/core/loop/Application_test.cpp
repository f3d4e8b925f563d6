/*
 * Checks the application calls that reach outside the game or end it: opening a page leaves a
 * journal entry, quitting stops the engine's run, and the platform setting decides what counts as
 * mobile.
 */
#include "platform/core/loop/Application.h"

#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/core/storage/Journal.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Application;

using ApplicationTest = testing_support::EngineFixture;

TEST_F(ApplicationTest, OpeningAPageIsJournalled) {
    Application::OpenURL("https://example.com/store");
    const auto entries = platform::Journal::EntriesFor("application");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["call"], "OpenURL");
    EXPECT_EQ(entries[0]["details"]["url"], "https://example.com/store");
}

TEST_F(ApplicationTest, QuitEndsTheRunAfterTheFrame) {
    // Asked for before any frame has begun, so RunFrames stops at once and the frame count stays
    // 0.
    Application::Quit();
    engine().RunFrames(10);
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_EQ(platform::Time::frameCount(), 0);
}

TEST_F(ApplicationTest, MobileMeansAndroidOrIos) {
    // The platform is static state, so the original is restored for later tests.
    const auto original = Application::platform();
    Application::set_platform(platform::RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Application::isMobilePlatform());
    Application::set_platform(platform::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::set_platform(original);
}

}  // namespace
