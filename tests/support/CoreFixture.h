#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log/Log.h"
#include "platform/core/loop/MainThread.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/Paths.h"
#include "platform/core/storage/PlayerPrefs.h"

namespace platform::testing {

// One message as a log hook saw it.
struct LoggedMessage {
    std::string text;
    std::string stackTrace;
    LogType type;
};

// Collects what the log hooks deliver while it lives.
class LogRecorder {
public:
    LogRecorder()
        : id_(Log::AddMessageHook([this](const std::string& text, const std::string& trace, LogType type) {
              messages_.push_back({text, trace, type});
          })) {}
    ~LogRecorder() { Log::RemoveMessageHook(id_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<LoggedMessage>& messages() const { return messages_; }
    // How many messages of `type` arrived.
    int count(LogType type) const {
        int n = 0;
        for (const auto& message : messages_) {
            n += message.type == type ? 1 : 0;
        }
        return n;
    }

private:
    std::vector<LoggedMessage> messages_;
    int id_;
};

// Every core test starts from a fresh, empty persistent-data folder, this thread bound as the main thread,
// no pending posts, the log filter open and the console quiet (failures are expected and would be noise).
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "jubilora-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Paths::SetPersistentDataPath(folder_ / "data");
        MainThread::BindToCurrentThread();
        MainThread::Clear();
        Log::SetFilter(LogType::Info);
        Log::SetConsoleOutput(false);
        PlayerPrefs::Load();
        Journal::Clear();
    }

    void TearDown() override {
        MainThread::Clear();
        Log::PinFilter(std::nullopt);
        Log::SetFilter(LogType::Info);
        Log::SetConsoleOutput(true);
        Journal::Clear();
        Paths::SetPersistentDataPath({});
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // This test's own scratch folder (the persistent-data folder is its "data" child).
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path data() const { return Paths::persistentDataPath(); }

    // Runs `body` in a forked child and answers its exit code (-1 when it did not exit normally).
    static int RunInChild(const std::function<int()>& body) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::filesystem::path folder_;
};

}  // namespace platform::testing
