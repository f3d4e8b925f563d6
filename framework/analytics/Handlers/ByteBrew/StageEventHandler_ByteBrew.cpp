/*
 * Maps a stage report to a progression event by composing a world text and a stage text, each a
 * name, an underscore and a number. The names come from the report's types or from the settings'
 * prefixes.
 */
#include "framework/analytics/Handlers/ByteBrew/StageEventHandler_ByteBrew.h"

#include "framework/analytics/AnalyticsV2Settings.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void StageEventHandler_ByteBrew::Send(platform::LiveOpsProgressionType type, const Stage& stage,
                                      const std::optional<std::string>& value) {
    const auto& texts = AnalyticsV2Settings::Load().StageSettings();
    // Only the shapes with both a world and type texts name the world by its type.
    const bool typedWorld = stage.HasWorld() && stage.HasTypes();
    const std::string environment =
        (typedWorld ? stage.worldType : texts.Prefix_World()) + "_" + std::to_string(stage.worldId);
    // The stage needs only types to use its own name, so a typed stage without a world pairs its
    // stage type with the settings' world prefix. A stage type "Bonus" with number 7 gives
    // "Bonus_7".
    const std::string stageText =
        (stage.HasTypes() ? stage.stageType : texts.Prefix_Stage()) + "_" + std::to_string(stage.stageId);
    platform::Services::Get<platform::LiveOps>().NewProgressionEvent(type, environment, stageText, value);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
