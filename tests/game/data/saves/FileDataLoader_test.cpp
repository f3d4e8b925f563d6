/*
 * Checks what DataLoad adds around a loader's own DataLoadProcess. A record comes through
 * unchanged and unlogged, while an empty result stays empty and logs one error. The loader here
 * answers a value fixed at construction, so no file is involved.
 */
#include "game/data/saves/FileDataLoader.h"

#include <gtest/gtest.h>

#include "game/data/saves/TriggerSaveData.h"
#include "tests/support/CoreFixture.h"

namespace {

using platform::testing::LogRecorder;
using TALMERIX::TriggerSaveData;

class FileDataLoaderTest : public platform::testing::CoreTest {};

// Answers what it was given, as a loader over a file would.
class ProgressLoader : public TALMERIX::FileDataLoader<TriggerSaveData> {
public:
    explicit ProgressLoader(std::optional<TriggerSaveData> answer) : answer_(std::move(answer)) {}

protected:
    std::optional<TriggerSaveData> DataLoadProcess() override { return answer_; }

private:
    std::optional<TriggerSaveData> answer_;
};

TEST_F(FileDataLoaderTest, AnEmptyResultIsLoggedWithTheLoadersName) {
    LogRecorder log;
    ProgressLoader loader(std::nullopt);
    EXPECT_FALSE(loader.DataLoad().has_value());
    // Asserted, since the lines below index the first message.
    ASSERT_EQ(log.messages().size(), 1u);
    // The bracketed name is that of the derived class, without its namespace, so renaming
    // ProgressLoader changes this text.
    EXPECT_EQ(log.messages()[0].text, ":::: [ProgressLoader] Data loading failed. Returned null.");
    EXPECT_EQ(log.messages()[0].type, platform::LogType::Error);
}

TEST_F(FileDataLoaderTest, ALoadedRecordPassesThroughSilently) {
    LogRecorder log;
    TriggerSaveData progress;
    progress._savetriggerdata["End"] = 9;
    ProgressLoader loader(progress);
    const std::optional<TriggerSaveData> loaded = loader.DataLoad();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->_savetriggerdata.at("End"), 9);
    EXPECT_TRUE(log.messages().empty());
}

}  // namespace
