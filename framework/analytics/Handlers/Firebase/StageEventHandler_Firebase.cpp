/*
 * Reports the start and end of stages to the app-analytics service. A start remembers its time and
 * its world, stage and state texts; an end builds the same texts again and compares them with the
 * remembered ones to decide whether a duration can be given. Both directions must therefore use
 * the same text builders.
 */
#include "framework/analytics/Handlers/Firebase/StageEventHandler_Firebase.h"

#include "framework/analytics/AnalyticsV2Settings.h"
#include "framework/analytics/Handlers/Firebase/FirebaseHelper.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

namespace {

// The non-empty world, stage and state texts, in that order.
void AppendPlace(FirebaseHelper::Parameters& parameters, const std::string& world, const std::string& stage,
                 const std::string& state) {
    for (const auto& [name, text] :
         {std::pair{"world_id", &world}, {"stage_id", &stage}, {"stage_state", &state}}) {
        // An empty text is left out instead of being sent as an empty parameter, so a stage
        // without a world has no "world_id".
        if (!text->empty()) {
            parameters.emplace_back(name, *text);
        }
    }
}

}  // namespace

// This first time is never reported: until a start the remembered stage text is empty, while a
// built one holds at least "_".
StageEventHandler_Firebase::StageEventHandler_Firebase() : _startTime(platform::DateTime::Now()) {}

void StageEventHandler_Firebase::Start(const Stage& stage) {
    _startTime = platform::DateTime::Now();
    _lastWorld = WorldText(stage);
    _lastStage = StageText(stage);
    _lastStateName = stage.stateName;
    FirebaseHelper::Parameters parameters;
    AppendPlace(parameters, _lastWorld, _lastStage, _lastStateName);
    FirebaseHelper::LogEvent("level_start", parameters);
}

void StageEventHandler_Firebase::Complete(const Stage& stage, int /*score*/) {
    SendEnd(stage, true);
}

void StageEventHandler_Firebase::Fail(const Stage& stage) {
    SendEnd(stage, false);
}

std::string StageEventHandler_Firebase::WorldText(const Stage& stage) {
    if (!stage.HasWorld()) {
        return "";
    }
    // The stage's own type text wins over the prefix from the settings. With the type "Ice" and
    // world 2 the text is "Ice_002".
    const std::string& prefix =
        stage.HasTypes() ? stage.worldType : AnalyticsV2Settings::Load().StageSettings().Prefix_World();
    return prefix + "_" + ThreeDigits(stage.worldId);
}

std::string StageEventHandler_Firebase::StageText(const Stage& stage) {
    const std::string& prefix =
        stage.HasTypes() ? stage.stageType : AnalyticsV2Settings::Load().StageSettings().Prefix_Stage();
    return prefix + "_" + ThreeDigits(stage.stageId);
}

void StageEventHandler_Firebase::SendEnd(const Stage& stage, bool success) const {
    const std::string world = WorldText(stage);
    const std::string stageText = StageText(stage);
    // Both flags are always present and opposite: a completion sends success 1 and fail 0, a
    // failure 0 and 1.
    FirebaseHelper::Parameters parameters = {{"success", std::int32_t{success ? 1 : 0}},
                                             {"fail", std::int32_t{success ? 0 : 1}}};
    AppendPlace(parameters, world, stageText, stage.stateName);
    // Ending stage 4 after starting stage 3 sends no "timespent". The start is not cleared here,
    // so a second end of the same stage is measured from that start again.
    if (world == _lastWorld && stageText == _lastStage && stage.stateName == _lastStateName) {
        parameters.emplace_back("timespent", (platform::DateTime::Now() - _startTime).TotalSeconds());
    }
    FirebaseHelper::LogEvent("level_end", parameters);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
