/*
 * Lists the settings' fields for the engine's field visitor and hands out one shared settings
 * object. Load caches the asset in a static reference and returns built-in defaults while there is
 * none, so callers get a usable object either way.
 */
#include "framework/analytics/AnalyticsV2Settings.h"

#include "framework/analytics/RunScope.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Core::AnalyticsV2 {

void AnalyticsV2Settings::_StageSettings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_prefix_world", _prefix_world);
    visitor.Field("_prefix_stage", _prefix_stage);
    visitor.Field("_adjust_world", _adjust_world);
    visitor.Field("_adjust_stage", _adjust_stage);
}

void AnalyticsV2Settings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_useLog", _useLog);
    visitor.Field("_useStageAutoFunnel", _useStageAutoFunnel);
    visitor.Field("_autoFunnelLastStage", _autoFunnelLastStage);
    visitor.Field("_stageSetting", _stageSetting);
    visitor.Field("_adsSdkName", _adsSdkName);
}

const AnalyticsV2Settings& AnalyticsV2Settings::Load() {
    // A function-local static, so the returned reference stays valid after the call.
    static const AnalyticsV2Settings defaults;
    // A load that finds nothing leaves the cache empty, so the next call tries again, without a
    // second error line.
    if (!cached_) {
        cached_ = platform::Resources::LoadAsset<AnalyticsV2Settings>("Orrivane/AnalyticsV2Settings");
    }
    if (cached_) {
        return *cached_.Get();
    }
    // Said once a run, not at every event that reads the settings.
    if (!missingReported_) {
        missingReported_ = true;
        ResetAtShutdown([] { missingReported_ = false; });
        platform::Log::Error(
            "[Orrivane.AnalyticsV2.AnalyticsV2Settings.Load] Orrivane/AnalyticsV2Settings is missing; the "
            "defaults "
            "serve");
    }
    return defaults;
}

}  // namespace Orrivane::Core::AnalyticsV2
