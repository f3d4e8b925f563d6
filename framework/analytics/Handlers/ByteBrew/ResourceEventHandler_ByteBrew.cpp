/*
 * Sends a currency movement as a custom event whose name is the flow itself, with the details as
 * text parameters.
 */
#include "framework/analytics/Handlers/ByteBrew/ResourceEventHandler_ByteBrew.h"

#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The amount is written as given, with no sign added for the direction: a sink of 50 is the event
// "Sink" with amount "50", so only the event name tells spending from earning.
void ResourceEventHandler_ByteBrew::Send(const char* flow, const std::string& currency, int amount,
                                         const std::string& placement, const std::string& itemId) {
    platform::Services::Get<platform::LiveOps>().CustomEvent(flow,
                                                             {{"currency", currency},
                                                              {"amount", platform::Number::ToString(amount)},
                                                              {"placement", placement},
                                                              {"itemId", itemId}});
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
