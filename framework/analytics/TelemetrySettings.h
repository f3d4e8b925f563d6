#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/ScriptableObject.h"

namespace Orrivane::Analytics {

// The telemetry settings asset "Orrivane/TelemetrySettings": how long the country lookup and each log
// server exchange may take, and which release versions write server records.
class TelemetrySettings : public platform::ScriptableObject {
public:
    // Seconds the country lookup may take.
    double _countryLookupTimeout = 10.0;
    // Seconds one exchange with the log server may take.
    double _serverLogTimeout = 30.0;
    // Release builds write server records only from versions "x.0.0"; off, every release version does.
    bool _serverLogMajorVersionsOnly = true;

    // Lists the asset's fields in its order.
    void Serialize(platform::FieldVisitor& visitor) override;

    // The shipped asset, or one with the defaults above when the build ships none.
    static const TelemetrySettings& Load();

private:
    static inline platform::Ref<TelemetrySettings> cached_;
};

}  // namespace Orrivane::Analytics
