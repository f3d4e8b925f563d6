// Every seed and every input that once crashed or hung a reader, replayed through that reader: each must
// come back (a hang shows as the test's time-out) without a sanitizer report in the sanitizer build.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzzing {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzzFolder = fs::path(JUBILORA_FIXTURES_DIR).parent_path() / "fuzz";

std::vector<fs::path> InputsOf(const std::string& kind, const std::string& target) {
    std::vector<fs::path> inputs;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kFuzzFolder / kind / target, error)) {
        if (entry.is_regular_file()) {
            inputs.push_back(entry.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class FuzzReplayTest : public ::testing::TestWithParam<Target> {
protected:
    void TearDown() override {
        platform::Paths::SetPersistentDataPath({});
        platform::Paths::SetAssetsPath({});
    }
};

TEST_P(FuzzReplayTest, SeedsAndOnceBreakingInputsComeBack) {
    const Target& target = GetParam();
    const std::vector<fs::path> seeds = InputsOf("corpus", target.name);
    EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << target.name;
    std::vector<fs::path> inputs = InputsOf("crashes", target.name);
    inputs.insert(inputs.end(), seeds.begin(), seeds.end());
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::optional<std::string> bytes = platform::Files::ReadAllText(input);
        ASSERT_TRUE(bytes.has_value());
        target.run(*bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplayTest, ::testing::ValuesIn(Targets()),
                         [](const ::testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace fuzzing
