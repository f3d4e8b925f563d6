/*
 * Builds the one parameter set that both directions of a virtual-currency report share, so that a
 * gain and a spend differ only in the event name.
 */
#include "framework/analytics/Handlers/Firebase/ResourceEventHandler_Firebase.h"

#include "framework/analytics/Handlers/Firebase/FirebaseHelper.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void ResourceEventHandler_Firebase::Send(EFirebaseEvent event, const std::string& currency, int amount,
                                         const std::string& placement, const std::string& itemId) {
    // The reported name is the enum's own text for the member, so changing that text changes the
    // event.
    FirebaseHelper::LogEvent(platform::Enum<EFirebaseEvent>::Name(event),
                             {{"virtual_currency_name", currency},
                              {"value", std::int32_t{amount}},
                              {"placement", placement},
                              {"item_name", itemId}});
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
