#pragma once

#include <string>
#include <vector>

#include "framework/analytics/Handlers/IStageEventHandler.h"
#include "platform/services/analytics/GameAnalytics.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The game-analytics service's side of the stage reports: progression events whose parts are the world
// (when the report has one), the stage and the state (when it has one), numbers written plainly.
class StageEventHandler_GameAnalytics : public IStageEventHandler {
protected:
    void Start(const Stage& stage) override {
        Send(platform::GAProgressionStatus::Start, stage, std::nullopt);
    }
    void Complete(const Stage& stage, int score) override {
        Send(platform::GAProgressionStatus::Complete, stage, score);
    }
    void Fail(const Stage& stage) override { Send(platform::GAProgressionStatus::Fail, stage, std::nullopt); }

private:
    static void Send(platform::GAProgressionStatus status, const Stage& stage, std::optional<int> score);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
