/*
 * Builds the one info entry that currency gains and spends share: a heading that ends in the flow
 * name, then an indented line of details.
 */
#include "framework/analytics/Handlers/Dummy/ResourceEventHandler_Dummy.h"

#include "platform/core/log/Log.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void ResourceEventHandler_Dummy::Trace(const char* flow, const std::string& currency, int amount,
                                       const std::string& placement, const std::string& itemId) {
    // The first literal is made a std::string because two plain character pointers cannot be
    // joined with +.
    platform::Log::Info(std::string("<color=ff8855>[Analytics]</color> ") + flow +
                        "\n  - currency: " + currency + ",  amount: " + platform::Number::ToString(amount) +
                        ",  placement: " + placement + ",  itemId: " + itemId);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
