#include "platform/core/storage/Journal.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/loop/Time.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "tests/support/CoreFixture.h"

namespace platform {
namespace {

using nlohmann::json;
using testing::CoreTest;
using testing::LogRecorder;

class JournalTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Time::Reset();
    }
    void TearDown() override {
        Time::Reset();
        CoreTest::TearDown();
    }
    // The journal file's lines as written.
    static std::vector<std::string> Lines() { return LinesOf(Journal::filePath()); }
    static std::vector<std::string> LinesOf(const std::filesystem::path& file) {
        std::vector<std::string> lines;
        const auto text = Files::ReadAllText(file);
        if (!text) {
            return lines;
        }
        std::istringstream stream(*text);
        std::string line;
        while (std::getline(stream, line)) {
            lines.push_back(line);
        }
        return lines;
    }
};

// Each record is one JSON line in the persistent-data folder, with the frame and time it was made at, and
// the same entry in memory.
TEST_F(JournalTest, RecordWritesOneParseableLinePerCall) {
    for (int i = 0; i < 3; ++i) {
        Time::BeginFrame(1.0 / 60.0);
    }
    Journal::Record("Ads", "LoadInterstitial", {{"placement", "ad_idle"}, {"attempt", 1}});
    Time::BeginFrame(1.0 / 60.0);
    Journal::Record("Analytics", "FunnelEvent");

    EXPECT_EQ(Journal::filePath(), data() / "journal.jsonl");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"frame":3,"time":0.05,"service":"Ads","call":"LoadInterstitial",)"
                        R"("details":{"attempt":1,"placement":"ad_idle"}})");
    const json first = json::parse(lines[0]);
    const json second = json::parse(lines[1]);
    EXPECT_EQ(second["frame"], 4);
    EXPECT_EQ(second["service"], "Analytics");
    EXPECT_EQ(second["call"], "FunnelEvent");
    EXPECT_EQ(second["details"], json::object());

    ASSERT_EQ(Journal::Entries().size(), 2u);
    EXPECT_EQ(Journal::Entries()[0], first);
    EXPECT_EQ(Journal::Entries()[1], second);
}

TEST_F(JournalTest, EntriesForPicksOneServiceInOrder) {
    Journal::Record("Ads", "Show", {{"n", 1}});
    Journal::Record("Store", "Purchase", {{"product", "remove_ads"}});
    Journal::Record("Ads", "Show", {{"n", 2}});

    const auto ads = Journal::EntriesFor("Ads");
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0]["details"]["n"], 1);
    EXPECT_EQ(ads[1]["details"]["n"], 2);
    EXPECT_EQ(Journal::EntriesFor("Store").size(), 1u);
    EXPECT_TRUE(Journal::EntriesFor("Notifications").empty());
}

// Clear forgets the memory only; the file keeps its lines and later records append to them.
TEST_F(JournalTest, ClearIsMemoryOnlyAndTheFileIsAppended) {
    ASSERT_TRUE(Files::WriteAllText(Journal::filePath(), "{\"from\":\"an earlier run\"}\n"));
    Journal::Record("Ads", "Load");
    Journal::Clear();
    EXPECT_TRUE(Journal::Entries().empty());
    Journal::Record("Ads", "Show");

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{\"from\":\"an earlier run\"}");
    EXPECT_EQ(json::parse(lines[1])["call"], "Load");
    EXPECT_EQ(json::parse(lines[2])["call"], "Show");
    ASSERT_EQ(Journal::Entries().size(), 1u);
    EXPECT_EQ(Journal::Entries()[0]["call"], "Show");
}

// A full disk cut the last run's final line short; the next entry starts on a line of its own, so only
// the torn line is damaged and every new line parses.
TEST_F(JournalTest, ATornLastLineIsEndedBeforeAppending) {
    ASSERT_TRUE(Files::WriteAllText(Journal::filePath(), "{\"from\":\"an earlier run\"}\n{\"call\":\"Sh"));
    Journal::Record("Ads", "Load");
    Journal::Record("Ads", "Show");

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "{\"call\":\"Sh");
    EXPECT_EQ(json::parse(lines[2])["call"], "Load");
    EXPECT_EQ(json::parse(lines[3])["call"], "Show");
}

// The calls of the lines, in order.
std::vector<std::string> Calls(const std::vector<std::string>& lines) {
    std::vector<std::string> calls;
    for (const auto& line : lines) {
        const json entry = json::parse(line);
        calls.push_back(entry.contains("call") ? entry["call"].get<std::string>() : entry.dump());
    }
    return calls;
}

// Each line is in the file once its record returns, nothing waits in a buffer: a start killed right after
// two records leaves both lines whole, and the next record follows them.
TEST_F(JournalTest, ALineIsInTheFileOnceItsRecordReturns) {
    Journal::Record("Ads", "Load");
    EXPECT_EQ(RunInChild([] {
                  Journal::Record("Ads", "Show");
                  Journal::Record("Ads", "Close");
                  ::raise(SIGKILL);
                  return 0;
              }),
              -1);
    Journal::Record("Ads", "Reward");
    EXPECT_EQ(Calls(Lines()), (std::vector<std::string>{"Load", "Show", "Close", "Reward"}));
}

// The next record goes to the file the path names, though the journal keeps a file open: one put in place
// of it, one made afresh after it was removed, or one in the folder the persistent data moved to.
TEST_F(JournalTest, TheNextRecordFollowsTheFileThePathNames) {
    Journal::Record("Ads", "Load");
    ASSERT_TRUE(Files::WriteAllText(Journal::filePath(), "{\"call\":\"put in place\"}\n"));
    Journal::Record("Ads", "Show");
    EXPECT_EQ(Calls(Lines()), (std::vector<std::string>{"put in place", "Show"}));

    std::filesystem::remove(Journal::filePath());
    Journal::Record("Ads", "Close");
    EXPECT_EQ(Calls(Lines()), (std::vector<std::string>{"Close"}));

    const auto before = Journal::filePath();
    Paths::SetPersistentDataPath(folder() / "moved");
    ASSERT_TRUE(Files::CreateDirectories(data()));
    Journal::Record("Ads", "Reward");
    EXPECT_EQ(Calls(LinesOf(before)), (std::vector<std::string>{"Close"}));
    EXPECT_EQ(Calls(Lines()), (std::vector<std::string>{"Reward"}));
}

// Services on worker threads record at once: every line is whole, and file and memory agree on the order.
TEST_F(JournalTest, ConcurrentRecordsStayWholeLines) {
    constexpr int kThreads = 4;
    constexpr int kRecords = 100;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < kRecords; ++i) {
                Journal::Record("Http", "Post",
                                {{"thread", t}, {"index", i}, {"body", std::string(300, 'x')}});
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kRecords));
    ASSERT_EQ(Journal::Entries().size(), lines.size());
    std::vector<int> next(kThreads, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const json entry = json::parse(lines[i], nullptr, false);
        ASSERT_FALSE(entry.is_discarded()) << lines[i];
        EXPECT_EQ(entry, Journal::Entries()[i]);
        const int t = entry["details"]["thread"];
        EXPECT_EQ(entry["details"]["index"], next[t]++);
    }
}

// Text that is not valid UTF-8 does not break the line: it is written with replacement characters.
TEST_F(JournalTest, InvalidUtf8StillGivesAParseableLine) {
    Journal::Record("Analytics", "Custom", {{"name", std::string("bad \xff\xfe byte")}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(json::parse(lines[0], nullptr, false).is_discarded());
}

// A journal that cannot be appended to logs one error, however many records follow, and keeps them in memory.
TEST_F(JournalTest, FailedAppendLogsOnceAndKeepsTheEntries) {
    ASSERT_TRUE(Files::CreateDirectories(Journal::filePath()));
    LogRecorder recorder;
    Journal::Record("Ads", "Load");
    Journal::Record("Ads", "Show");
    Journal::Record("Ads", "Close");

    EXPECT_EQ(recorder.count(LogType::Error), 1);
    EXPECT_NE(recorder.messages()[0].text.find("journal.jsonl"), std::string::npos);
    EXPECT_EQ(Journal::Entries().size(), 3u);
}

}  // namespace
}  // namespace platform
