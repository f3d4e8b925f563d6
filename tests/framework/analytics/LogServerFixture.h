#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/app/FileSaveUtil.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Engine.h"
#include "tests/framework/analytics/TelemetryFixture.h"
#include "tests/support/LoopbackServer.h"

namespace testing_support {

// How the loopback log server answers the next posts.
struct LogServerAnswer {
    int status = 200;
    std::string body = R"({"tm":"","table":"","code":200,"msg":"ok"})";
    double stallSeconds = 0;
};

// The publisher's log server on a loopback port, recording every post, and a run of the application that
// ends and starts again: the server log lives from its first record to the end of the engine it started
// under. Exchanges may take half a second.
class LogServerFixture : public TelemetryFixture {
protected:
    static constexpr const char* kLogPath = "/write_to_bigqueryV2";

    LoopbackServer server;

    void SetUp() override {
        TelemetryFixture::SetUp();
        platform::Application::SetIdentity("1.0.0", "com.orrivane.jubilora", "Jubilora");
        WriteAsset(
            "Resources/Orrivane/TelemetrySettings.json",
            R"({"type": "Orrivane.Analytics.TelemetrySettings", "fields": {"_serverLogTimeout": 0.5}})");
        server.routes().Post(kLogPath, [this](const httplib::Request& request, httplib::Response& response) {
            LogServerAnswer answer;
            {
                const std::lock_guard lock(mutex_);
                posts_.push_back(nlohmann::ordered_json::parse(request.body, nullptr, false));
                answer = answer_;
            }
            server.Stall(answer.stallSeconds);
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        });
        server.Start();
        ShipServerLog(server.Url(kLogPath));
        run_ = std::make_unique<platform::Engine>();
    }
    void TearDown() override {
        run_.reset();
        server.Stop();
        TelemetryFixture::TearDown();
    }

    // Ships the service settings with the log server at `url` and nothing else.
    void ShipServerLog(const std::string& url) { ShipSettings({{"endpoints", {{"serverLog", url}}}}); }
    // The application ends and starts again.
    void Restart() {
        run_.reset();
        run_ = std::make_unique<platform::Engine>();
    }
    void SetAnswer(LogServerAnswer answer) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    // The request bodies so far, in order.
    std::vector<nlohmann::ordered_json> Posts() {
        const std::lock_guard lock(mutex_);
        return posts_;
    }
    void WaitForPosts(std::size_t count) {
        WaitFor([&] { return Posts().size() >= count; }, std::to_string(count) + " posts");
    }
    // The ad-revenue stack's count file.
    static std::string StackCount() { return Orrivane::Core::FileSaveUtil::Load("lg_pfs_iaa", true, true); }

private:
    std::mutex mutex_;
    std::vector<nlohmann::ordered_json> posts_;
    LogServerAnswer answer_;
    std::unique_ptr<platform::Engine> run_;
};

}  // namespace testing_support
