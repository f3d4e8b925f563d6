/*
 * Sends a design event together with a running count of its earlier sends. The count is read and
 * raised in the preferences before the event is built, so it carries over between runs of the app.
 */
#include "framework/analytics/Handlers/ByteBrew/DesignEventHandler_ByteBrew.h"

#include "framework/analytics/TextParameters.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/text/Number.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void DesignEventHandler_ByteBrew::Send(const DesignEvent& event) {
    // The key uses the event name alone, so the same name under different categories shares one
    // count.
    const std::string counterKey = "deh_bb_" + event.eventName;
    const int calls = platform::PlayerPrefs::GetInt(counterKey, 0);
    // The stored count goes up but the old value is reported: the first send stores 1 and reports
    // 0.
    platform::PlayerPrefs::SetInt(counterKey, calls + 1);
    platform::PlayerPrefs::Save();

    static constexpr const char* kCategoryKeys[] = {KEY_CATEGORY_MAIN, KEY_CATEGORY_SUB_1,
                                                    KEY_CATEGORY_SUB_2};
    TextParameters parameters = {{KEY_CALL_COUNT, platform::Number::ToString(calls)}};
    // Categories pair with keys by position and stop at the shorter list, so a fourth category is
    // not sent.
    for (std::size_t index = 0; index < event.categories.size() && index < std::size(kCategoryKeys);
         ++index) {
        parameters.emplace_back(kCategoryKeys[index], event.categories[index]);
    }
    parameters.emplace_back(KEY_EVENT_NAME, event.eventName);
    if (event.eventValue) {
        parameters.emplace_back(KEY_EVENT_VALUE, platform::Number::ToString(*event.eventValue));
    }
    const std::string& name = event.categories.empty() ? event.eventName : event.categories.front();
    platform::Services::Get<platform::LiveOps>().CustomEvent(name, parameters);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
