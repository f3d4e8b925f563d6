#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/analytics/AnalyticsTypes.h"
#include "framework/app/ShellTypes.h"
#include "platform/core/loop/MainThread.h"
#include "platform/core/scenes/Resources.h"
#include "tests/support/ServicesFixture.h"

namespace testing_support {

// Services for the telemetry, whose threads answer in real time: a wait here delivers the other threads'
// log lines while it polls.
class TelemetryFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Orrivane::Core::ShellTypes::Register();
    }

    // Ships the build settings of a development build or a release build, in place of the loaded ones.
    void ShipBuildSetting(bool dev) {
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   nlohmann::json({{"type", "Orrivane.BuildTools.BuildSetting"}, {"fields", {{"_dev", dev}}}})
                       .dump());
        platform::Resources::UnloadAll();
    }
    // Waits until `done` holds; fails naming `what` after ten seconds.
    static void WaitFor(const std::function<bool()>& done, const std::string& what) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            platform::MainThread::Drain();
            if (done()) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "timed out waiting for " << what;
    }
    // Whether a line starting with `text` was logged.
    static bool Logged(const platform::testing::LogRecorder& log, const std::string& text) {
        for (const auto& message : log.messages()) {
            if (message.text.starts_with(text)) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace testing_support
