/*
 * Sends funnel steps and custom events to analytics, using the preferences as memory between calls
 * and application starts. EventLogAdd closes the remembered step, opens the next and remembers
 * that one.
 */
#include "game/data/FunnelEvent.h"

#include "framework/analytics/AnalyticsHelper.h"
#include "framework/analytics/AnalyticsSender.h"
#include "game/data/DataManager.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/runtime/Enum.h"

using Orrivane::Core::AnalyticsV2::AnalyticsSender;
using Orrivane::LaunchOps::Analytics::AnalyticsHelper;

void FunnelEvent::FirstOpen() {
    // The mark is stored only after the step is sent, so later starts return here.
    if (platform::PlayerPrefs::GetInt(FirstOpenKey, 0) == 1) {
        return;
    }
    AnalyticsHelper::SendFunnel_Open("firstopen");
    platform::PlayerPrefs::SetInt(FirstOpenKey, 1);
    platform::PlayerPrefs::Save();
}

void FunnelEvent::EventLogAdd(const std::string& step) {
    // Empty means that no step was sent before, so there is nothing to close.
    const std::string last = platform::PlayerPrefs::GetString(FunnelKey, "");
    if (!last.empty()) {
        AnalyticsHelper::SendFunnel_End(last);
    }
    // For Stage1 and the step "open" this gives "00_Stage1_open".
    const std::string next =
        "00_" + platform::Enum<Enums::Stage>::Name(TALMERIX::DB::DataManager::user.SelectedStage) + "_" +
        step;
    AnalyticsHelper::SendFunnel_Start(next);
    platform::PlayerPrefs::SetString(FunnelKey, next);
    platform::PlayerPrefs::Save();
}

void FunnelEvent::Send(const std::string& eventName, const std::string& parameter, int value) {
    AnalyticsSender::CustomEvent().Send(eventName, {{parameter, value}}, {}, false, false);
}

// Floating-point values travel in the second parameter list, integers in the first.
void FunnelEvent::Send(const std::string& eventName, const std::string& parameter, double value) {
    AnalyticsSender::CustomEvent().Send(eventName, {}, {{parameter, value}}, false, false);
}
