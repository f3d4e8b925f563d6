#pragma once

namespace Orrivane::Analytics {

// Registers the analytics settings assets with the engine.
class AnalyticsTypes {
public:
    static void Register();
};

}  // namespace Orrivane::Analytics
