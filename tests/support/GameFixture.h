#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/app/ShellTypes.h"
#include "framework/ui/UiKitTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/MainThread.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Files.h"
#include "platform/services/Services.h"
#include "tests/support/JournalFile.h"
#include "tests/support/SaveFixture.h"

namespace testing_support {

// Whole-game runs over the shipped assets. Every run is a fresh process (the game's state lives for the
// process), which boots "Loader" as the executable does, lets `play` drive the engine and reports back
// through files: the log lines in order, and whatever the saves and the service journal hold.
class GameTest : public SaveTest {
protected:
    // What `play` answers: 0 when everything it waited for happened, else a code naming the failed wait.
    using Play = std::function<int(platform::Engine&)>;

    // Boots the game in a child process and runs `play`; answers `play`'s code, or -1 when the boot failed.
    int RunGame(const Play& play) {
        const std::filesystem::path logFile = folder() / "log.json";
        const std::filesystem::path errorFile = folder() / "errors.json";
        return RunInChild([&play, &logFile, &errorFile] {
            platform::PlatformTypes::Register();
            Orrivane::Core::ShellTypes::Register();
            Orrivane::UI::UiKitTypes::Register();
            GameTypes::Register();
            platform::Services::Reset();
            std::vector<std::string> lines;
            std::vector<std::string> errors;
            platform::Log::AddMessageHook(
                [&lines, &errors](const std::string& text, const std::string&, platform::LogType type) {
                    lines.push_back(text);
                    if (type == platform::LogType::Error || type == platform::LogType::Exception) {
                        errors.push_back(text);
                    }
                });
            platform::Engine engine;
            if (!engine.scenes().LoadNow("Loader")) {
                return -1;
            }
            // The app object keeps only errors in a release build; the run records every line.
            platform::Log::SetFilter(platform::LogType::Info);
            const int code = play(engine);
            platform::MainThread::Drain();
            platform::Files::WriteAllText(logFile, nlohmann::json(lines).dump());
            platform::Files::WriteAllText(errorFile, nlohmann::json(errors).dump());
            return code;
        });
    }

    // What a run's answer means, for the failure message: code n stands for `waits[n - 1]`, the wait that ran
    // out or the check that did not hold; -1 for a boot that did not even load "Loader".
    static std::string FailedWait(int code, std::initializer_list<const char*> waits) {
        if (code == -1) {
            return "the scene \"Loader\" did not load";
        }
        if (code < 1 || code > static_cast<int>(waits.size())) {
            return "code " + std::to_string(code);
        }
        return std::string("waited in vain for ") + waits.begin()[code - 1];
    }

    // Boots the game and runs `steps` in turn until one answers a code other than 0; answers that code, 0
    // when every step passed, or -1 when the boot failed. The first step is usually the wait for a stage.
    int RunSteps(const std::vector<Play>& steps) {
        return RunGame([&steps](platform::Engine& engine) {
            for (const Play& step : steps) {
                if (const int failed = step(engine); failed != 0) {
                    return failed;
                }
            }
            return 0;
        });
    }

    // Runs `seconds` of game time, calling `look` every frame; answers the first code other than 0 it
    // gives, or 0 when the time ran out with every look passing.
    static int RunWatching(platform::Engine& engine, float seconds, const std::function<int()>& look) {
        int failed = 0;
        const float end = platform::Time::time() + seconds;
        engine.RunUntil(static_cast<int>(seconds * 61.0f), [&] {
            failed = look();
            return failed != 0 || platform::Time::time() >= end;
        });
        return failed;
    }

    // The log lines of the last run, in order.
    std::vector<std::string> LoggedLines() const { return ReadLines(folder() / "log.json"); }
    // The errors and exceptions the last run logged, in order.
    std::vector<std::string> LoggedErrors() const { return ReadLines(folder() / "errors.json"); }
    // The position of the first logged line that holds `part`, or -1.
    int LinePosition(const std::string& part) const {
        const std::vector<std::string> lines = LoggedLines();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(part) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    // The lines a run wrote to `file`; none when it wrote none.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        const auto text = platform::Files::ReadAllText(file);
        return text ? nlohmann::json::parse(*text).get<std::vector<std::string>>()
                    : std::vector<std::string>{};
    }
};

}  // namespace testing_support
