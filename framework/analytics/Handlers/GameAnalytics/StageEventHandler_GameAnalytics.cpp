/*
 * Turns one stage report into one progression event whose parts run world, stage, state, so a
 * report without a world begins with its stage.
 */
#include "framework/analytics/Handlers/GameAnalytics/StageEventHandler_GameAnalytics.h"

#include "framework/analytics/AnalyticsV2Settings.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void StageEventHandler_GameAnalytics::Send(platform::GAProgressionStatus status, const Stage& stage,
                                           std::optional<int> score) {
    const auto& texts = AnalyticsV2Settings::Load().StageSettings();
    std::vector<std::string> parts;
    if (stage.HasWorld()) {
        // A typed report brings its own text and an untyped one takes the settings' prefix: type
        // "Desert" with id 2 gives "Desert_2".
        parts.push_back((stage.HasTypes() ? stage.worldType : texts.Prefix_World()) + "_" +
                        std::to_string(stage.worldId));
    }
    parts.push_back((stage.HasTypes() ? stage.stageType : texts.Prefix_Stage()) + "_" +
                    std::to_string(stage.stageId));
    if (stage.HasState()) {
        parts.push_back(stage.stateName);
    }
    platform::Services::Get<platform::GameAnalytics>().NewProgressionEvent(status, parts, score);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
