/*
 * Logs ad reports under a tag made of the ad kind and the operation. A show can go further: when
 * the handler is built with a value style, it also runs the impression counting of AdjustHelper.
 * TraceFailure formats an error and hands it to Trace, which writes the line.
 */
#include "framework/analytics/Handlers/Dummy/DummyAdsEventHandler.h"

#include "framework/analytics/Common/AdjustHelper.h"
#include "framework/app/User.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

void DummyAdsEventHandler::Show(const std::string& placement) {
    // The user's impression counts are read before CountImpression is called below, so the line
    // shows them as they stand before that call.
    if (showLine_ == ShowLine::WithCounts) {
        Trace("Show", "placement: " + placement +
                          ",  adImpCnt: " + platform::Number::ToString(User::AdImpressionCount()) +
                          ",  rvImpCnt: " + platform::Number::ToString(User::RvImpressionCount()));
    } else {
        Trace("Show", "placement: " + placement);
    }
    // Empty for kinds that count no impressions, such as the banner, whose shows are only logged.
    if (counted_) {
        AnalyticsCommon::AdjustHelper::CountImpression(logClass_, placement, *counted_, false);
    }
}

void DummyAdsEventHandler::Trace(const char* operation, const std::string& text) const {
    // With kind_ "Banner" and the operation "Show" the tag reads "[AnalyticsV2.Banner.Show]".
    platform::Log::Info(std::string("<color=#88ff55>[AnalyticsV2.") + kind_ + "." + operation + "]</color> " +
                        text);
}

void DummyAdsEventHandler::TraceFailure(const char* operation, const std::string& placement,
                                        const ErrorInfo& errorInfo) const {
    // Gives the error's source and code but not its text, which the live-ops handler does send.
    Trace(operation, "placement: " + placement +
                         ",  errorFrom: " + platform::Enum<EErrorFromType>::Name(errorInfo.ErrorFromType) +
                         ",  errorCode: " + platform::Number::ToString(errorInfo.ErrorCode));
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
