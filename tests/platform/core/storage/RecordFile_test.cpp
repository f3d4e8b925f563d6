#include "platform/core/storage/RecordFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/storage/Files.h"
#include "tests/support/CoreFixture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::CoreTest;
using testing::LogRecorder;
using Source = RecordFile::Source;

// A record here is any text that starts with "ok".
std::optional<std::string> StartsWithOk(const std::string& text) {
    return text.rfind("ok", 0) == 0 ? std::nullopt : std::optional<std::string>("it does not start with ok");
}

class RecordFileTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(Files::CreateDirectories(data()));
    }
    fs::path Path(const std::string& suffix = "") const { return data() / ("record.json" + suffix); }
    RecordFile Record() const { return RecordFile(Path(), StartsWithOk); }
    static std::string Text(const fs::path& file) { return Files::ReadAllText(file).value_or("<none>"); }
};

// A start that saves one record twice (a repair, then the normal save) must not rotate the copy that was
// good before the start out of the previous-copy slot.
TEST_F(RecordFileTest, OnlyAStartsFirstWriteKeepsThePreviousCopy) {
    ASSERT_TRUE(Record().Save("ok 1"));
    EXPECT_FALSE(Files::Exists(Path(".bak")));
    RecordFile::ForgetWrites();
    ASSERT_TRUE(Record().Save("ok 2"));
    ASSERT_TRUE(Record().Save("ok 3"));
    EXPECT_EQ(Text(Path()), "ok 3");
    EXPECT_EQ(Text(Path(".bak")), "ok 1");
}

// The durable steps each save takes, in order.
class DurableSteps {
public:
    DurableSteps() {
        Files::SetDurableStepHook([this](std::string_view step) { steps_.emplace_back(step); });
    }
    ~DurableSteps() { Files::SetDurableStepHook({}); }
    DurableSteps(const DurableSteps&) = delete;
    DurableSteps& operator=(const DurableSteps&) = delete;
    std::vector<std::string> Take() { return std::exchange(steps_, {}); }

private:
    std::vector<std::string> steps_;
};

// A start loads its records and saves them back: what is unchanged is not written, and one changed record
// costs one flush of the file and one of the folder, its old text kept as the previous copy on the way.
TEST_F(RecordFileTest, AnUnchangedSaveWritesNothingAndAChangedOneFlushesOnceEach) {
    ASSERT_TRUE(Record().Save("ok 1"));
    RecordFile::ForgetWrites();
    DurableSteps steps;
    ASSERT_EQ(Record().Load().text, "ok 1");
    ASSERT_TRUE(Record().Save("ok 1"));
    EXPECT_TRUE(steps.Take().empty());
    EXPECT_FALSE(Files::Exists(Path(".bak")));

    ASSERT_TRUE(Record().Save("ok 2"));
    EXPECT_EQ(steps.Take(), (std::vector<std::string>{"flush", "move", "rename", "flush folder"}));
    EXPECT_EQ(Text(Path(".bak")), "ok 1");
    ASSERT_TRUE(Record().Save("ok 3"));
    EXPECT_EQ(steps.Take(), (std::vector<std::string>{"flush", "rename", "flush folder"}));
    ASSERT_TRUE(Record().Save("ok 3"));
    EXPECT_TRUE(steps.Take().empty());
    EXPECT_EQ(Text(Path()), "ok 3");
    EXPECT_EQ(Text(Path(".bak")), "ok 1");
}

// What the process knows of a file stops counting once the file changes behind its back: the save is
// written, and a damaged file in the way is still moved aside first.
TEST_F(RecordFileTest, AFileChangedBehindTheProcessIsWrittenAgain) {
    ASSERT_TRUE(Record().Save("ok 1"));
    ASSERT_TRUE(Files::Delete(Path()));
    ASSERT_TRUE(Record().Save("ok 1"));
    EXPECT_EQ(Text(Path()), "ok 1");

    ASSERT_TRUE(Files::WriteAllText(Path(), "damaged and longer"));
    ASSERT_TRUE(Record().Save("ok 1"));
    EXPECT_EQ(Text(Path()), "ok 1");
    EXPECT_EQ(Text(Path(".corrupt")), "damaged and longer");
}

TEST_F(RecordFileTest, DamageIsMovedAsideUnderNamesNeverReused) {
    ASSERT_TRUE(Record().Save("ok old"));
    RecordFile::ForgetWrites();
    ASSERT_TRUE(Record().Save("ok new"));
    ASSERT_TRUE(Files::WriteAllText(Path(), "broken one"));
    LogRecorder log;
    const RecordFile::Loaded first = Record().Load();
    EXPECT_EQ(first.source, Source::PreviousCopy);
    EXPECT_EQ(first.text, "ok old");
    EXPECT_EQ(log.count(LogType::Error), 1);
    EXPECT_EQ(Text(Path()), "ok old");

    ASSERT_TRUE(Files::WriteAllText(Path(), "broken two"));
    ASSERT_TRUE(Record().Save("ok newer"));
    EXPECT_EQ(Text(Path(".corrupt")), "broken one");
    EXPECT_EQ(Text(Path(".corrupt2")), "broken two");
    EXPECT_EQ(Text(Path(".bak")), "ok old");
}

TEST_F(RecordFileTest, AFileThatCannotBeReadIsKeptAsideNotTakenForMissing) {
    ASSERT_TRUE(Record().Save("ok good"));
    RecordFile::ForgetWrites();
    ASSERT_TRUE(Record().Save("ok later"));
    ASSERT_TRUE(Files::Delete(Path()));
    ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
    const RecordFile::Loaded loaded = Record().Load();
    EXPECT_EQ(loaded.source, Source::PreviousCopy);
    EXPECT_EQ(loaded.text, "ok good");
    struct stat aside {};
    ASSERT_EQ(::lstat(Path(".corrupt").c_str(), &aside), 0);
    EXPECT_TRUE(S_ISFIFO(aside.st_mode));
}

// Without root, a file without read permission in a folder that cannot be written: it can be neither read
// nor moved aside, so it must not be written over.
TEST_F(RecordFileTest, AFileThatCanNeitherBeReadNorMovedIsNeverWrittenOver) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    ASSERT_TRUE(Files::WriteAllText(Path(), "ok precious"));
    fs::permissions(Path(), fs::perms::none);
    fs::permissions(data(), fs::perms::owner_read | fs::perms::owner_exec);
    LogRecorder log;
    EXPECT_EQ(Record().Load().source, Source::New);
    EXPECT_FALSE(Record().Save("ok empty"));
    fs::permissions(data(), fs::perms::owner_all);
    fs::permissions(Path(), fs::perms::owner_all);
    EXPECT_EQ(Text(Path()), "ok precious");
    EXPECT_GE(log.count(LogType::Error), 2);
}

TEST_F(RecordFileTest, ARepairedLoadKeepsTheTextAsRead) {
    ASSERT_TRUE(Files::WriteAllText(Path(), "ok but half bad"));
    const RecordFile::Loaded loaded = Record().Load();
    ASSERT_EQ(loaded.source, Source::File);
    LogRecorder log;
    ASSERT_TRUE(Record().KeepAside(loaded.text, "one member defaulted"));
    EXPECT_EQ(log.count(LogType::Warning), 1);
    ASSERT_TRUE(Record().Save("ok repaired"));
    EXPECT_EQ(Text(Path(".corrupt")), "ok but half bad");
    EXPECT_EQ(Text(Path(".bak")), "ok but half bad");
    EXPECT_EQ(Text(Path()), "ok repaired");
}

TEST_F(RecordFileTest, NothingUsableGivesANewRecord) {
    EXPECT_EQ(Record().Load().source, Source::New);
    ASSERT_TRUE(Files::WriteAllText(Path(), "bad"));
    ASSERT_TRUE(Files::WriteAllText(Path(".bak"), "worse"));
    EXPECT_EQ(Record().Load().source, Source::New);
    EXPECT_FALSE(Files::Exists(Path()));
    EXPECT_EQ(Text(Path(".corrupt")), "bad");
    EXPECT_EQ(Text(Path(".corrupt2")), "worse");
}

}  // namespace
}  // namespace platform
