/*
 * Supplies the telemetry limits from a shipped asset, keeping it in cached_ once found and falling
 * back to the header's defaults otherwise.
 */
#include "framework/analytics/TelemetrySettings.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Analytics {

void TelemetrySettings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_countryLookupTimeout", _countryLookupTimeout);
    visitor.Field("_serverLogTimeout", _serverLogTimeout);
    visitor.Field("_serverLogMajorVersionsOnly", _serverLogMajorVersionsOnly);
}

const TelemetrySettings& TelemetrySettings::Load() {
    static const TelemetrySettings defaults;
    // An asset that was not found is looked up again at the next call.
    if (!cached_) {
        cached_ = platform::Resources::LoadAsset<TelemetrySettings>("Orrivane/TelemetrySettings");
    }
    return cached_ ? *cached_.Get() : defaults;
}

}  // namespace Orrivane::Analytics
