#include "platform/services/StateFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/storage/Files.h"
#include "tests/support/CoreFixture.h"

namespace {

using platform::Files;
using platform::StateFile;

class StateFileTest : public platform::testing::CoreTest {
protected:
    std::filesystem::path file() const { return data() / "state.json"; }
    // The steps that make a write durable (flushes and renames) taken while `body` runs.
    static int DurableSteps(const std::function<void()>& body) {
        int steps = 0;
        Files::SetDurableStepHook([&steps](std::string_view) { ++steps; });
        body();
        Files::SetDurableStepHook({});
        return steps;
    }
};

// A state file is rewritten only when its text changes; a file changed or removed behind the writer's
// back is written again, since only what the file holds now is compared.
TEST_F(StateFileTest, ADocumentTheFileHoldsAlreadyIsNotWrittenAgain) {
    const nlohmann::json first = {{"pending", {1, 2}}};
    EXPECT_GT(DurableSteps([&] { StateFile::Write(file(), first); }), 0);
    EXPECT_EQ(DurableSteps([&] { StateFile::Write(file(), first); }), 0);

    const nlohmann::json second = {{"pending", {3}}};
    EXPECT_GT(DurableSteps([&] { StateFile::Write(file(), second); }), 0);
    EXPECT_EQ(Files::ReadAllText(file()), second.dump(2));

    ASSERT_TRUE(Files::WriteAllText(file(), "edited"));
    EXPECT_GT(DurableSteps([&] { StateFile::Write(file(), second); }), 0);
    EXPECT_EQ(Files::ReadAllText(file()), second.dump(2));
    ASSERT_TRUE(Files::Delete(file()));
    StateFile::Write(file(), second);
    EXPECT_EQ(Files::ReadAllText(file()), second.dump(2));

    bool read = false;
    EXPECT_TRUE(
        StateFile::Read(file(), "test", [&](const nlohmann::json& document) { read = document == second; }));
    EXPECT_TRUE(read);
}

}  // namespace
