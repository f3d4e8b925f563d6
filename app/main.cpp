/*
 * Runs the game once as the command line asks and reports the outcome as an exit code: 0 for a
 * finished run or the help text, 1 for a failed load, screenshot or exception, 2 for a bad command
 * line, 3 for a long run that ended in "Loader". Control goes from Options::Parse to Run, which
 * sets paths and log filter, registers types, builds the engine and perhaps a front end, loads the
 * first scene, drives the frames and prints a summary.
 */
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Options.h"
#include "framework/app/ShellTypes.h"
#include "framework/ui/UiKitTypes.h"
#include "framework/util/movers/MoverTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/input/InputScript.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Paths.h"
#include "platform/frontend/Frontend.h"

namespace {

// A start reaches its stage in a few seconds of game time; a run this long that still ends in the
// loading scene found no stage it could load (a missing or damaged stage scene).
constexpr double kLoaderBudgetSeconds = 10.0;

// The files of the data folder written during the run.
void PrintSaved(const std::filesystem::file_time_type& since) {
    const std::filesystem::path folder = platform::Paths::persistentDataPath();
    std::printf("Saved in %s:\n", folder.string().c_str());
    int count = 0;
    std::error_code error;
    // The overloads taking an error code report a missing or unreadable folder through `error`
    // instead of throwing. The loop then ends, and with no file counted the listing says
    // "nothing".
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->last_write_time() >= since) {
            std::printf("  %s (%ju bytes)\n", std::filesystem::relative(it->path(), folder).string().c_str(),
                        static_cast<std::uintmax_t>(it->file_size()));
            ++count;
        }
    }
    if (count == 0) {
        std::printf("  nothing\n");
    }
}

int Run(const jubilora::Options& options) {
    if (options.dataDir) {
        platform::Paths::SetPersistentDataPath(*options.dataDir);
    }
    platform::Log::PinFilter(options.logLevel);
    // Read from the file system's own clock so that it compares directly with last_write_time, and
    // before the engine exists so that writes during start-up count too.
    const auto started = std::filesystem::file_time_type::clock::now();

    platform::PlatformTypes::Register();
    Orrivane::Core::ShellTypes::Register();
    Orrivane::Util::MoverTypes::Register();
    Orrivane::UI::UiKitTypes::Register();
    GameTypes::Register();
    platform::Engine engine;
    // Declared after the engine it refers to, so it is destroyed before it.
    std::unique_ptr<platform::Frontend> frontend;
    // A screenshot needs a front end even without a window. This condition is what makes the later
    // uses of `frontend` under `window` or `screenshotFile` non-null.
    if (options.window || options.screenshotFile) {
        frontend = std::make_unique<platform::Frontend>(engine, options.window);
    }
    if (options.inputFile) {
        auto script = platform::InputScript::Load(*options.inputFile);
        if (!script) {
            std::fprintf(stderr, "jubilora: cannot read the input script %s\n", options.inputFile->c_str());
            return 1;
        }
        engine.SetInputScript(std::move(script));
    }
    if (!engine.scenes().LoadNow("Loader")) {
        std::fprintf(stderr, "jubilora: the scene \"Loader\" could not be loaded\n");
        return 1;
    }
    if (options.window) {
        // Without --seconds the window gets no time limit, whereas the headless branch falls back
        // on the default of 30.
        frontend->Run(options.secondsGiven ? std::optional(options.seconds) : std::nullopt);
    } else {
        engine.RunFor(options.seconds);
    }
    if (options.screenshotFile && !frontend->WriteScreenshot(*options.screenshotFile)) {
        return 1;
    }
    // Comes before the summary, so files written while quitting are listed as well.
    engine.Quit();

    std::printf("Frames: %d\n", platform::Time::frameCount());
    std::printf("Game time: %.2f s\n", platform::Time::time());
    std::printf("Scene: %s\n", platform::SceneManager::GetActiveScene().name().c_str());
    PrintSaved(started);
    // Tests the time asked for, not the time played: "--seconds 5" may end in "Loader" and still
    // return 0, while the default of 30 may not.
    if (options.seconds >= kLoaderBudgetSeconds &&
        platform::SceneManager::GetActiveScene().name() == "Loader") {
        std::fprintf(
            stderr,
            "jubilora: the run ended in the scene \"Loader\": no stage could be loaded (see the log)\n");
        return 3;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<jubilora::Options> options = jubilora::Options::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "jubilora: %s\n\n%s", error.c_str(), jubilora::Options::Usage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", jubilora::Options::Usage());
        return 0;
    }
    // Unwinding destroys the front end and the engine before the handler prints its message.
    try {
        return Run(*options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "jubilora: fatal error: %s\n", failure.what());
        return 1;
    }
}
