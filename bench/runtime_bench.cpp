// Float texts and saved records: the runtime layer's conversions against std::to_chars and
// std::from_chars as the baseline, over the same million values in the same run; the player's save record
// (TALMERIX::DB::User) written and read back against the JSON library alone on the same text.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/saves/User.h"
#include "platform/runtime/maths/Random.h"
#include "platform/runtime/records/JsonRecord.h"
#include "platform/runtime/text/Number.h"

namespace {

constexpr int kValues = 1'000'000;

const std::vector<float>& Floats() {
    static const std::vector<float> floats = [] {
        platform::Random random(17);
        std::vector<float> values;
        values.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            values.push_back(random.Range(-1e6f, 1e6f) * random.value());
        }
        return values;
    }();
    return floats;
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> values;
        values.reserve(kValues);
        for (const float value : Floats()) {
            values.push_back(platform::Number::ToString(value));
        }
        return values;
    }();
    return texts;
}

void BM_FloatToText(benchmark::State& state) {
    for (auto _ : state) {
        for (const float value : Floats()) {
            benchmark::DoNotOptimize(platform::Number::ToJsonText(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_FloatToText)->Unit(benchmark::kMillisecond);

void BM_FloatToTextBaselineToChars(benchmark::State& state) {
    char buffer[32];
    for (auto _ : state) {
        for (const float value : Floats()) {
            const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
            benchmark::DoNotOptimize(std::string(buffer, written.ptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_FloatToTextBaselineToChars)->Unit(benchmark::kMillisecond);

void BM_TextToFloat(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : Texts()) {
            benchmark::DoNotOptimize(platform::Number::ParseFloat(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_TextToFloat)->Unit(benchmark::kMillisecond);

void BM_TextToFloatBaselineFromChars(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : Texts()) {
            float value = 0.0f;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_TextToFloatBaselineFromChars)->Unit(benchmark::kMillisecond);

// The player's save record as a player some way into the game has it: seven stages, every skin of the
// skin table, upgrades and star data for the stages reached.
TALMERIX::DB::User PlayedUser() {
    TALMERIX::DB::User user;
    user.stageMoneys = {250.0f, 1234.5f, 98765.25f, 0.0f, 0.0f, 0.0f, 0.0f};
    user.passTicket = 12.0f;
    user.candy = 0.333333343f;
    user.currentSkinNum = 2;
    for (int skin = 0; skin < 12; ++skin) {
        user.userHasSkinList.push_back({.keyCode = "Skin" + std::to_string(skin + 1),
                                        .isLocked = skin > 2,
                                        .currentVideoCount = skin % 4});
    }
    user.progressStage = Enums::Stage::Stage3;
    user.SelectedStage = Enums::Stage::Stage2;
    user.premiumIAP = true;
    user.Version = "1.4.0";
    user.UpgradeLevelInfo = {{Enums::Upgrade::MoveSpeed, 4},
                             {Enums::Upgrade::Income, 7},
                             {Enums::Upgrade::MaintenanceSpeed, 2},
                             {Enums::Upgrade::Lucky, 1}};
    user.stageStarData = {{Enums::Stage::Stage1, {.LevelMax = true, .StarLevel = 6, .StarPoint = 80}},
                          {Enums::Stage::Stage2, {.LevelMax = false, .StarLevel = 4, .StarPoint = 31}},
                          {Enums::Stage::Stage3, {.LevelMax = false, .StarLevel = 1, .StarPoint = 2}}};
    return user;
}

// The save file's text of the player record: written once, read back into a fresh record.
void BM_RecordRoundTrip(benchmark::State& state) {
    const TALMERIX::DB::User user = PlayedUser();
    for (auto _ : state) {
        TALMERIX::DB::User read;
        platform::JsonRecord::Read(platform::JsonRecord::Write(user), read);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_RecordRoundTrip);

// The baseline: the same text through the JSON library alone, parsed and written again, with no record
// to fill.
void BM_RecordRoundTripBaselineJson(benchmark::State& state) {
    const std::string text = platform::JsonRecord::Write(PlayedUser());
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text).dump());
    }
}
BENCHMARK(BM_RecordRoundTripBaselineJson);

}  // namespace

BENCHMARK_MAIN();
