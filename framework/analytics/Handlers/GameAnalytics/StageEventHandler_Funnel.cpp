/*
 * Derives tutorial funnel steps from stage starts and completions and sends them as design events,
 * up to a stage limit from the settings.
 */
#include "framework/analytics/Handlers/GameAnalytics/StageEventHandler_Funnel.h"

#include "framework/analytics/AnalyticsV2Settings.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void StageEventHandler_Funnel::Start(const Stage& stage) {
    // Stage 1 counts as first without a world or in world 1; stage 1 of world 2 starts as
    // "World002_Level001". Only the start is renamed: the completion keeps its usual step text.
    const bool first = stage.stageId == 1 && (!stage.HasWorld() || stage.worldId == 1);
    Send(stage, first ? "FirstOpen" : LevelText(stage), "Start");
}

void StageEventHandler_Funnel::Complete(const Stage& stage, int /*score*/) {
    if (!stage.HasTypes()) {
        Send(stage, LevelText(stage), "End");
        return;
    }
    // A completion with type texts names its world and stage by those texts.
    std::string step = stage.stageType + ThreeDigits(stage.stageId);
    // World type "Ice" 2 with stage type "Boss" 7 gives "Ice002_Boss007".
    if (stage.HasWorld()) {
        step = stage.worldType + ThreeDigits(stage.worldId) + "_" + step;
    }
    if (stage.HasState()) {
        step += "_" + stage.stateName;
    }
    Send(stage, step, "End");
}

std::string StageEventHandler_Funnel::LevelText(const Stage& stage) {
    if (!stage.HasWorld()) {
        return "Level" + ThreeDigits(stage.stageId);
    }
    std::string text = "World" + ThreeDigits(stage.worldId) + "_Level" + ThreeDigits(stage.stageId);
    // The state is added only when there is a world; the short form above leaves it out.
    if (stage.HasState()) {
        text += "_" + stage.stateName;
    }
    return text;
}

void StageEventHandler_Funnel::Send(const Stage& stage, const std::string& step, const char* action) {
    // The limit is inclusive and looks at the stage number alone, whatever the world: with a limit
    // of 10, stage 10 is sent and stage 11 is dropped.
    if (stage.stageId > AnalyticsV2Settings::Load().AutoFunnelLastStage()) {
        return;
    }
    platform::Services::Get<platform::GameAnalytics>().NewDesignEvent("Tutorial:" + step + ":" + action,
                                                                      std::nullopt);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
