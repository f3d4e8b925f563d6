/*
 * Sends a tracked event when a stage starts or is completed. Both reports meet in Send, which
 * first asks Counts whether the stage qualifies, then looks up the token for the stage number and
 * tracks it. A stage that fails either step is dropped without a log line.
 */
#include "framework/analytics/Handlers/Adjust/StageEventHandler_Adjust.h"

#include "framework/analytics/AnalyticsV2Settings.h"
#include "framework/analytics/Common/AdjustEventSettings.h"
#include "framework/analytics/Common/AdjustHelper.h"
#include "framework/analytics/DebugLogger.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

using AnalyticsCommon::AdjustEventSettings;

void StageEventHandler_Adjust::Start(const Stage& stage) {
    Send(stage, true);
}

// The score is dropped, since the end event is tracked by its token alone.
void StageEventHandler_Adjust::Complete(const Stage& stage, int /*score*/) {
    Send(stage, false);
}

bool StageEventHandler_Adjust::Counts(const Stage& stage) {
    if (!stage.HasTypes()) {
        return true;
    }
    const auto& texts = AnalyticsV2Settings::Load().StageSettings();
    // The world text is compared only when the report names a world, so a typed stage without one
    // passes on its stage type alone.
    return stage.stageType == texts.AdjustKey_Stage() &&
           (!stage.HasWorld() || stage.worldType == texts.AdjustKey_World());
}

void StageEventHandler_Adjust::Send(const Stage& stage, bool start) {
    if (!Counts(stage)) {
        return;
    }
    const std::optional<std::string> token = AdjustEventSettings::Instance().TryGetSpecificEventToken(
        AdjustEventSettings::ESpecificValueStyle::Level,
        start ? AdjustEventSettings::ESpecificActionStyle::Start
              : AdjustEventSettings::ESpecificActionStyle::End,
        stage.stageId);
    // A stage number with no token, or with an empty one, ends here, so the debug line below
    // appears only for events that are tracked.
    if (!token || token->empty()) {
        return;
    }
    DebugLogger::Log("StageEventHandler_Adjust", start ? "SendStartEvent" : "SendCompleteEvent",
                     "valueStyle: Level,  stageId: " + std::to_string(stage.stageId));
    AnalyticsCommon::AdjustHelper::trackEvent(*token);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
