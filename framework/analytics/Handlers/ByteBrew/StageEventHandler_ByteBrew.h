#pragma once

#include <optional>
#include <string>

#include "framework/analytics/Handlers/IStageEventHandler.h"
#include "platform/services/liveops/LiveOps.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the stage reports: progression events of the world (the environment,
// world 0 when the report has none) and the stage, numbers written plainly; the state is not sent.
class StageEventHandler_ByteBrew : public IStageEventHandler {
protected:
    void Start(const Stage& stage) override {
        Send(platform::LiveOpsProgressionType::Started, stage, std::nullopt);
    }
    void Complete(const Stage& stage, int score) override {
        Send(platform::LiveOpsProgressionType::Completed, stage, std::to_string(score));
    }
    void Fail(const Stage& stage) override {
        Send(platform::LiveOpsProgressionType::Failed, stage, std::nullopt);
    }

private:
    static void Send(platform::LiveOpsProgressionType type, const Stage& stage,
                     const std::optional<std::string>& value);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
