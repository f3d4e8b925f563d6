/*
 * Enters three settings classes in the engine's type registry, each under a dotted text name.
 */
#include "framework/analytics/AnalyticsTypes.h"

#include "framework/analytics/AnalyticsV2Settings.h"
#include "framework/analytics/Common/AdjustEventSettings.h"
#include "framework/analytics/TelemetrySettings.h"
#include "platform/core/objects/TypeRegistry.h"

namespace Orrivane::Analytics {

void AnalyticsTypes::Register() {
    // The name is a plain string, so renaming the C++ class or moving its namespace leaves the
    // registered name as it was.
    platform::TypeRegistry::Register<Core::AnalyticsV2::AnalyticsV2Settings>(
        "Orrivane.Core.AnalyticsV2.AnalyticsV2Settings");
    platform::TypeRegistry::Register<TelemetrySettings>("Orrivane.Analytics.TelemetrySettings");
    platform::TypeRegistry::Register<Core::AnalyticsCommon::AdjustEventSettings>(
        "Orrivane.Core.AnalyticsCommon.AdjustEventSettings");
}

}  // namespace Orrivane::Analytics
