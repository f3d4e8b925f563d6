/*
 * Writes a stage's start, completion and failure as info entries that name the stage through
 * Place, so the three can be matched by the same text; a completion adds its score at the end.
 */
#include "framework/analytics/Handlers/Dummy/StageEventHandler_Dummy.h"

#include "framework/analytics/AnalyticsV2Settings.h"
#include "platform/core/log/Log.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void StageEventHandler_Dummy::Start(const Stage& stage) {
    platform::Log::Info(std::string(LOG_PRIFIX) + " StartStage\n  - " + Place(stage));
}

void StageEventHandler_Dummy::Complete(const Stage& stage, int score) {
    platform::Log::Info(std::string(LOG_PRIFIX) + " CompleteStage\n  - " + Place(stage) +
                        ",  score: " + std::to_string(score));
}

void StageEventHandler_Dummy::Fail(const Stage& stage) {
    platform::Log::Info(std::string(LOG_PRIFIX) + " FailStage\n  - " + Place(stage));
}

std::string StageEventHandler_Dummy::Place(const Stage& stage) {
    const auto& texts = AnalyticsV2Settings::Load().StageSettings();
    std::string place =
        (stage.HasTypes() ? stage.stageType : texts.Prefix_Stage()) + "_" + std::to_string(stage.stageId);
    // The world goes in front of the finished stage text: with types, world "Sea" 2 and stage
    // "Boss" 5 give "Sea_2,  Boss_5". Without types, the settings' prefixes stand in for both
    // names.
    if (stage.HasWorld()) {
        place = (stage.HasTypes() ? stage.worldType : texts.Prefix_World()) + "_" +
                std::to_string(stage.worldId) + ",  " + place;
    }
    if (stage.HasState()) {
        place += ",  stateName: " + stage.stateName;
    }
    return place;
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
