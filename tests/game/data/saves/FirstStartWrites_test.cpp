// How often a first start to a playable Stage1 (and the shutdown after it) replaces each file of the
// persistent-data folder: every replacement costs a flush of the file and one of its folder, so a file is
// written once unless a later step of the start changes what it holds and needs that change kept.
#include <sys/inotify.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/data/saves/LocalDatabase.h"
#include "platform/core/storage/Files.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StageBoot.h"

namespace {

namespace fs = std::filesystem;

// Counts the files renamed into the watched folders, by "<folder>/<name>" relative to the data folder: every
// write of a record ends with such a rename, and so does keeping a previous copy.
class Replacements {
public:
    Replacements() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~Replacements() { ::close(fd_); }
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;

    bool Watch(const fs::path& folder, const std::string& prefix) {
        // The temporary files' creations are watched too: they keep two renames over one file apart, which
        // the kernel would otherwise fold into one event.
        const int watch = ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CREATE);
        prefixes_[watch] = prefix;
        return watch >= 0;
    }

    // The renames seen since the last call, added to the counts.
    const std::map<std::string, int>& Counted() {
        alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
        for (ssize_t got = ::read(fd_, buffer, sizeof buffer); got > 0;
             got = ::read(fd_, buffer, sizeof buffer)) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0) {
                    ++counts_[prefixes_[event->wd] + event->name];
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return counts_;
    }

private:
    int fd_;
    std::map<int, std::string> prefixes_;
    std::map<std::string, int> counts_;
};

class FirstStartWritesTest : public testing_support::GameTest {};

TEST_F(FirstStartWritesTest, EachFileIsWrittenOnceUnlessALaterStepChangesIt) {
    ASSERT_TRUE(platform::Files::CreateDirectories(LocalDatabase::SaveFolder()));
    Replacements replacements;
    ASSERT_TRUE(replacements.Watch(data(), ""));
    ASSERT_TRUE(replacements.Watch(LocalDatabase::SaveFolder(), "SaveData/"));

    ASSERT_EQ(
        RunGame([](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? 0 : 1; }), 0)
        << "waited in vain for a playable Stage1";

    // The files written more than once, and why the later write is needed.
    const std::map<std::string, int> repeated = {
        // Three once-only analytics marks (the first-open token with the version, the first-open funnel
        // step, the start of stage 1), each kept before its event goes out, so that a kill cannot send it
        // twice.
        {"prefs.json", 3},
        // The new player as made, then with a star record for every stage, then once the pooled park objects
        // have set their own state up.
        {"SaveData/User_SaveData.json", 3},
        // The new profile, then its first-start flag for the app-open ads, set once the loader closes.
        {"VQBzAGUAcgBEAGEAdABhAA==", 2},
    };
    const std::map<std::string, int>& counts = replacements.Counted();
    ASSERT_FALSE(counts.empty());
    for (const auto& [file, count] : counts) {
        if (file == "session_data.json") {
            // The session's play time, written by its tracker's own thread every second of play.
            continue;
        }
        const auto found = repeated.find(file);
        EXPECT_EQ(count, found == repeated.end() ? 1 : found->second) << file;
    }
    EXPECT_EQ(counts.count("device_installation_info.json"), 1u)
        << "the installation date and the first day of use go out in one write";
}

}  // namespace
