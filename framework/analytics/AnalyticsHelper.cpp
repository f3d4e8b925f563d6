#include "framework/analytics/AnalyticsHelper.h"

#include <exception>

#include "framework/analytics/AnalyticsSender.h"
#include "platform/core/Log.h"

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

void AnalyticsHelper::SendFunnel(EFunnelAction action, const std::string& eventLog) {
    // A report that fails is logged and dropped: analytics never stops the game.
    try {
        AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, action, eventLog);
    } catch (const std::exception& e) {
        platform::Log::Exception(e);
    }
}

}  // namespace Orrivane::LaunchOps::Analytics
