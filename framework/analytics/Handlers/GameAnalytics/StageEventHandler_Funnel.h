#pragma once

#include <string>

#include "framework/analytics/Handlers/IStageEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The stage auto-funnel: each start and completion of a stage up to the settings' last funnel stage is the
// game-analytics design event "Tutorial:<step>:Start" or "...:End"; the first stage's start is the step
// "FirstOpen". Failures are not part of it.
class StageEventHandler_Funnel : public IStageEventHandler {
protected:
    void Start(const Stage& stage) override;
    void Complete(const Stage& stage, int score) override;
    void Fail(const Stage& /*stage*/) override {}

private:
    // "World<nnn>_Level<nnn>", "_<state>" after it when the report has one; "Level<nnn>" without a world.
    static std::string LevelText(const Stage& stage);
    static void Send(const Stage& stage, const std::string& step, const char* action);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
