#include "platform/core/storage/Files.h"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::CoreTest;
using testing::LogRecorder;

class FilesTest : public CoreTest {
protected:
    // Every name in the folder, hidden ones included (the temporary files of unfinished writes among them).
    static std::vector<std::string> RawNames(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // `size` bytes that differ from one version to the next everywhere, so a mix of two is never a version.
    static std::vector<std::uint8_t> Version(std::size_t size, std::uint32_t seed) {
        std::vector<std::uint8_t> bytes(size);
        std::uint32_t x = seed * 2654435761u + 1;
        for (auto& byte : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            byte = static_cast<std::uint8_t>(x);
        }
        return bytes;
    }
};

TEST_F(FilesTest, TextAndBytesRoundTrip) {
    const auto text = folder() / "a" / "b" / "note.txt";
    ASSERT_TRUE(Files::WriteAllText(text, "line one\nline two\n"));
    EXPECT_EQ(Files::ReadAllText(text), "line one\nline two\n");

    const std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 10, 13};
    const auto binary = folder() / "blob.bin";
    ASSERT_TRUE(Files::WriteAllBytes(binary, bytes));
    EXPECT_EQ(Files::ReadAllBytes(binary), bytes);

    ASSERT_TRUE(Files::WriteAllText(text, ""));
    EXPECT_EQ(Files::ReadAllText(text), "");

    // Replacing a file leaves no temporary behind.
    EXPECT_EQ(RawNames(text.parent_path()), (std::vector<std::string>{"note.txt"}));
}

// A missing file is a normal answer: nullopt and nothing logged. A folder read as a file is an error.
TEST_F(FilesTest, MissingFileIsNulloptWithoutLogging) {
    LogRecorder recorder;
    EXPECT_FALSE(Files::ReadAllText(folder() / "missing.json"));
    EXPECT_FALSE(Files::ReadAllBytes(folder() / "no" / "such" / "folder.bin"));
    EXPECT_TRUE(recorder.messages().empty());

    EXPECT_FALSE(Files::ReadAllText(folder()));
    ASSERT_EQ(recorder.count(LogType::Error), 1);
    EXPECT_NE(recorder.messages()[0].text.find(folder().string()), std::string::npos);
}

// A writer process is killed while it rewrites a large file again and again with two alternating
// versions; what is left on disk is always one whole version.
TEST_F(FilesTest, KilledRewriteLeavesOneWholeVersion) {
    constexpr std::size_t kSize = 6 * 1024 * 1024;
    const auto first = Version(kSize, 1);
    const auto second = Version(kSize, 2);
    const auto target = folder() / "stage" / "Stage1_SaveData.json";
    ASSERT_TRUE(Files::WriteAllBytes(target, first));

    constexpr int kRounds = 6;
    int roundsKilledMidWrite = 0;
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(ready[0]);
            // Bounded: stops by itself after a few hundred writes or ten seconds, should the kill not come.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            for (int i = 0; i < 500 && std::chrono::steady_clock::now() < deadline; ++i) {
                Files::WriteAllBytes(target, i % 2 == 0 ? second : first);
                if (i == 0) {
                    [[maybe_unused]] const auto sent = ::write(ready[1], "w", 1);
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the writer never finished its first write";
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 17 * round));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the writer finished before the kill";

        const auto content = Files::ReadAllBytes(target);
        ASSERT_TRUE(content);
        ASSERT_EQ(content->size(), kSize) << "round " << round;
        EXPECT_TRUE(*content == first || *content == second) << "round " << round << ": a mix of versions";

        // A temporary beside the target shows the kill came in the middle of a write; only the atomic
        // replace keeps that from reaching the target itself.
        const auto names = RawNames(target.parent_path());
        roundsKilledMidWrite += names.size() > 1 ? 1 : 0;
        EXPECT_EQ(Files::ListFiles(target.parent_path()), (std::vector<fs::path>{target}));
    }
    EXPECT_GT(roundsKilledMidWrite, 0) << "no kill landed in the middle of a write";
}

// A folder where the file should be: the write fails, logs one error naming the path, and changes nothing.
TEST_F(FilesTest, WriteOntoAFolderFailsAndKeepsIt) {
    const auto target = folder() / "settings" / "prefs.json";
    ASSERT_TRUE(Files::WriteAllText(target / "inside.txt", "kept"));
    LogRecorder recorder;

    EXPECT_FALSE(Files::WriteAllText(target, "new"));
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].type, LogType::Error);
    EXPECT_NE(recorder.messages()[0].text.find(target.string()), std::string::npos);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Files::ReadAllText(target / "inside.txt"), "kept");
    EXPECT_EQ(RawNames(target.parent_path()), (std::vector<std::string>{"prefs.json"}));
}

// A file where a parent folder should be: the write fails once, logged, and the file stays as it was.
TEST_F(FilesTest, WriteBelowAFileFailsAndKeepsIt) {
    const auto blocker = folder() / "SaveData";
    ASSERT_TRUE(Files::WriteAllText(blocker, "old"));
    LogRecorder recorder;

    EXPECT_FALSE(Files::WriteAllText(blocker / "User_SaveData.json", "new"));
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_NE(recorder.messages()[0].text.find((blocker / "User_SaveData.json").string()), std::string::npos);
    EXPECT_EQ(Files::ReadAllText(blocker), "old");
}

// A folder the process may not write to: the write fails, logs one error, and the old file stays whole. Root
// may write anywhere, so a root run drops to the nobody user in a child process first.
TEST_F(FilesTest, WriteIntoReadOnlyFolderFailsAndKeepsTheOldFile) {
    const auto locked = folder() / "locked";
    const auto target = locked / "settings.json";
    ASSERT_TRUE(Files::WriteAllText(target, "old settings"));
    fs::permissions(folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const int result = RunInChild([&] {
        if (::geteuid() == 0) {
            const gid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
                return 77;
            }
        }
        LogRecorder recorder;
        if (Files::WriteAllText(target, "new settings")) {
            return 1;
        }
        if (recorder.messages().size() != 1 || recorder.messages()[0].type != LogType::Error) {
            return 2;
        }
        if (recorder.messages()[0].text.find(target.string()) == std::string::npos) {
            return 3;
        }
        return 0;
    });
    fs::permissions(locked, fs::perms::owner_all);
    if (result == 77) {
        GTEST_SKIP() << "could not drop root privileges";
    }
    EXPECT_EQ(result, 0)
        << "1: the write succeeded, 2: not exactly one error logged, 3: the error lacks the path";
    EXPECT_EQ(Files::ReadAllText(target), "old settings");
    EXPECT_EQ(RawNames(locked), (std::vector<std::string>{"settings.json"}));
}

// The disk "fills up" in the middle of the write (a file-size limit in a child process): the write fails, the
// temporary is removed, one error is logged and the old file is untouched.
TEST_F(FilesTest, FailureMidWriteRemovesTheTemporary) {
    const auto target = folder() / "cache" / "big.bin";
    const auto old = Version(64 * 1024, 7);
    ASSERT_TRUE(Files::WriteAllBytes(target, old));
    const auto bigger = Version(4 * 1024 * 1024, 8);

    const int result = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024 * 1024, 1024 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 77;
        }
        LogRecorder recorder;
        if (Files::WriteAllBytes(target, bigger)) {
            return 1;
        }
        return recorder.count(LogType::Error) == 1 && recorder.messages().size() == 1 ? 0 : 2;
    });
    ASSERT_NE(result, 77) << "could not set a file-size limit";
    EXPECT_EQ(result, 0) << "1: the write succeeded, 2: not exactly one error logged";
    EXPECT_EQ(Files::ReadAllBytes(target), old);
    EXPECT_EQ(RawNames(target.parent_path()), (std::vector<std::string>{"big.bin"}));
}

// A rewrite keeps the file's permissions instead of taking the temporary's.
TEST_F(FilesTest, RewriteKeepsPermissions) {
    const auto target = folder() / "script.sh";
    ASSERT_TRUE(Files::WriteAllText(target, "v1"));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
    ASSERT_TRUE(Files::WriteAllText(target, "v2"));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec);
}

TEST_F(FilesTest, ExistsDeleteAndCreateDirectories) {
    const auto nested = folder() / "x" / "y" / "z";
    EXPECT_FALSE(Files::Exists(nested));
    EXPECT_TRUE(Files::CreateDirectories(nested));
    EXPECT_TRUE(Files::CreateDirectories(nested));  // already there is fine
    EXPECT_TRUE(Files::Exists(nested));

    const auto file = nested / "f.txt";
    ASSERT_TRUE(Files::WriteAllText(file, "x"));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));

    LogRecorder recorder;
    EXPECT_FALSE(Files::Delete(file));  // nothing there: false, and not an error
    EXPECT_TRUE(recorder.messages().empty());

    // A file in the way of a folder is an error.
    ASSERT_TRUE(Files::WriteAllText(folder() / "plain", "x"));
    EXPECT_FALSE(Files::CreateDirectories(folder() / "plain" / "sub"));
    EXPECT_EQ(recorder.count(LogType::Error), 1);
}

// Listing gives the regular files directly in the folder, sorted by name, optionally by extension, and
// leaves out sub-folders and temporaries of unfinished writes.
TEST_F(FilesTest, ListFilesSortedAndFiltered) {
    const auto tables = folder() / "StageData";
    for (const char* name : {"Level.csv", "Area.csv", "Worker.csv", "notes.txt", "Zed.CSV"}) {
        ASSERT_TRUE(Files::WriteAllText(tables / name, name));
    }
    ASSERT_TRUE(Files::CreateDirectories(tables / "sub.csv"));
    ASSERT_TRUE(Files::WriteAllText(tables / ".Level.csv.tmp-123-4", "left by a crash"));

    EXPECT_EQ(Files::ListFiles(tables, ".csv"),
              (std::vector<fs::path>{tables / "Area.csv", tables / "Level.csv", tables / "Worker.csv"}));
    EXPECT_EQ(Files::ListFiles(tables, "csv"), Files::ListFiles(tables, ".csv"));
    EXPECT_EQ(Files::ListFiles(tables),
              (std::vector<fs::path>{tables / "Area.csv", tables / "Level.csv", tables / "Worker.csv",
                                     tables / "Zed.CSV", tables / "notes.txt"}));

    LogRecorder recorder;
    EXPECT_TRUE(Files::ListFiles(folder() / "missing").empty());
    EXPECT_TRUE(recorder.messages().empty());
}

TEST_F(FilesTest, CopyReplacesTheTarget) {
    const auto from = folder() / "from.txt";
    const auto to = folder() / "deep" / "to.txt";
    ASSERT_TRUE(Files::WriteAllText(from, "source"));
    ASSERT_TRUE(Files::WriteAllText(to, "old target"));

    EXPECT_TRUE(Files::Copy(from, to));
    EXPECT_EQ(Files::ReadAllText(to), "source");
    EXPECT_EQ(Files::ReadAllText(from), "source");

    LogRecorder recorder;
    EXPECT_FALSE(Files::Copy(folder() / "missing.txt", to));
    EXPECT_EQ(recorder.count(LogType::Error), 1);
    EXPECT_EQ(Files::ReadAllText(to), "source");
}

TEST_F(FilesTest, MoveReplacesTheTarget) {
    const auto from = folder() / "prefs.json";
    const auto to = folder() / "aside" / "prefs.json.corrupt";
    ASSERT_TRUE(Files::WriteAllText(from, "new"));
    ASSERT_TRUE(Files::WriteAllText(to, "older"));

    EXPECT_TRUE(Files::Move(from, to));
    EXPECT_FALSE(Files::Exists(from));
    EXPECT_EQ(Files::ReadAllText(to), "new");

    LogRecorder recorder;
    EXPECT_FALSE(Files::Move(from, to));
    EXPECT_EQ(recorder.count(LogType::Error), 1);
    EXPECT_EQ(Files::ReadAllText(to), "new");
}

// Hostile files in a record's place: each is refused at once, logged, and reads as damaged (not missing).
TEST_F(FilesTest, OnlyRegularFilesWithinTheSizeLimitAreRead) {
    ASSERT_TRUE(Files::CreateDirectories(data()));
    const fs::path fifo = data() / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path endless = data() / "endless.json";
    fs::create_symlink("/dev/zero", endless);
    const fs::path huge = data() / "huge.json";
    ASSERT_TRUE(Files::WriteAllText(huge, ""));
    fs::resize_file(huge, Files::MaxReadSize + 1);
    const fs::path limit = data() / "limit.json";
    ASSERT_TRUE(Files::WriteAllText(limit, ""));
    fs::resize_file(limit, Files::MaxReadSize);

    for (const fs::path& file : {fifo, endless, huge}) {
        LogRecorder log;
        const Files::ReadResult read = Files::ReadText(file);
        EXPECT_EQ(read.status, Files::ReadStatus::Failed) << file;
        EXPECT_TRUE(read.text.empty()) << file;
        EXPECT_EQ(log.count(LogType::Error), 1) << file;
        EXPECT_EQ(Files::ReadAllText(file), std::nullopt) << file;
    }
    EXPECT_EQ(Files::ReadText(limit).status, Files::ReadStatus::Ok);
    EXPECT_EQ(Files::ReadText(limit).text.size(), Files::MaxReadSize);
    EXPECT_EQ(Files::ReadText(data() / "absent.json").status, Files::ReadStatus::Missing);
}

TEST_F(FilesTest, StaleTemporariesAreClearedAndLiveOnesKept) {
    ASSERT_TRUE(Files::WriteAllText(data() / "User_SaveData.json", "x"));
    // A pid above the kernel's limit belongs to no process: the write that left this file was killed.
    const std::string stale = ".User_SaveData.json.tmp-99999999-3";
    const std::string ours = ".User_SaveData.json.tmp-" + std::to_string(::getpid()) + "-7";
    const std::string live = ".prefs.json.tmp-1-2";
    for (const std::string& name : {stale, ours, live}) {
        ASSERT_TRUE(Files::WriteAllText(data() / name, "partial"));
    }
    EXPECT_EQ(Files::ClearStaleTemporaries(data()), 1);
    // Process 1 is always alive, so its write may still be going on.
    EXPECT_EQ(RawNames(data()), (std::vector<std::string>{ours, live, "User_SaveData.json"}));
    EXPECT_EQ(Files::ClearStaleTemporaries(data() / "missing"), 0);
}

}  // namespace
}  // namespace platform
