// Float texts and saved records: the runtime layer's conversions against std::to_chars and
// std::from_chars as the baseline, over the same million values in the same run.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

enum class Stage { Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7 };

constexpr auto EnumMembers(Stage) {
    return std::to_array<platform::EnumMember<Stage>>({{Stage::Stage1, "Stage1"},
                                                       {Stage::Stage2, "Stage2"},
                                                       {Stage::Stage3, "Stage3"},
                                                       {Stage::Stage4, "Stage4"},
                                                       {Stage::Stage5, "Stage5"},
                                                       {Stage::Stage6, "Stage6"},
                                                       {Stage::Stage7, "Stage7"}});
}

// A player record of the save files' shape.
struct PlayerRecord {
    std::vector<float> stageMoneys{250.0f, 1234.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    float passTicket = 12.0f;
    float candy = 0.333333343f;
    int currentSkinNum = 2;
    Stage progressStage = Stage::Stage3;
    bool premiumIAP = false;
    std::string Version = "1.4.0";
    nlohmann::ordered_map<Stage, int> stageStarData{
        {Stage::Stage1, 9}, {Stage::Stage2, 4}, {Stage::Stage3, 1}};

    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("stageMoneys", stageMoneys);
        fields.Field("passTicket", passTicket);
        fields.Field("candy", candy);
        fields.Field("currentSkinNum", currentSkinNum);
        fields.Field("progressStage", progressStage);
        fields.Field("premiumIAP", premiumIAP);
        fields.Field("Version", Version);
        fields.Field("stageStarData", stageStarData);
    }
};

void BM_RecordRoundTrip(benchmark::State& state) {
    const PlayerRecord record;
    for (auto _ : state) {
        PlayerRecord read;
        platform::JsonRecord::Read(platform::JsonRecord::Write(record), read);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_RecordRoundTrip);

void BM_RecordRoundTripBaselineJson(benchmark::State& state) {
    const PlayerRecord record;
    for (auto _ : state) {
        nlohmann::ordered_json json{{"stageMoneys", record.stageMoneys},
                                    {"passTicket", record.passTicket},
                                    {"candy", record.candy},
                                    {"currentSkinNum", record.currentSkinNum},
                                    {"progressStage", static_cast<int>(record.progressStage)},
                                    {"premiumIAP", record.premiumIAP},
                                    {"Version", record.Version}};
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(json.dump()));
    }
}
BENCHMARK(BM_RecordRoundTripBaselineJson);

}  // namespace

BENCHMARK_MAIN();
