/*
 * Turns the game's funnel and stage calls into closures that the analytics queue runs now or
 * later. The sender is reached only inside a closure, so its start-up on first use waits along
 * with the report.
 */
#include "framework/analytics/AnalyticsHelper.h"

#include "framework/analytics/AnalyticsQueue.h"
#include "framework/analytics/AnalyticsSender.h"
#include "platform/core/storage/PlayerPrefs.h"

namespace Orrivane::LaunchOps::Analytics {

using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::Handlers::EFunnelAction;
using Core::AnalyticsV2::Handlers::EFunnelCategory;

void AnalyticsHelper::SendFunnel_Open(const std::string& eventLog) {
    SendFunnel(EFunnelAction::Open, eventLog);
}

void AnalyticsHelper::SendFunnel_Start(const std::string& eventLog) {
    SendFunnel(EFunnelAction::Start, eventLog);
}

void AnalyticsHelper::SendFunnel_End(const std::string& eventLog) {
    SendFunnel(EFunnelAction::End, eventLog);
}

void AnalyticsHelper::StartStage(int stage) {
    const std::string key = "ah_ss_" + std::to_string(stage);
    if (platform::PlayerPrefs::GetInt(key, 0) == 1) {
        return;
    }
    // The mark is saved before the report is queued: a report lost afterwards is not made again,
    // and a second call for the same stage finds the mark and returns.
    platform::PlayerPrefs::SetInt(key, 1);
    platform::PlayerPrefs::Save();
    AnalyticsQueue::Send([stage] { AnalyticsSender::StageEvent().StartStage(stage); });
}

void AnalyticsHelper::SendFunnel(EFunnelAction action, const std::string& eventLog) {
    // Action and text are captured by value, because the closure may run after the caller's string
    // is gone.
    AnalyticsQueue::Send([action, eventLog] {
        AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, action, eventLog);
    });
}

}  // namespace Orrivane::LaunchOps::Analytics
