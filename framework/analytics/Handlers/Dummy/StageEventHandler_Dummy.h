#pragma once

#include <string>

#include "framework/analytics/Handlers/IStageEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the stage reports: one info line each.
class StageEventHandler_Dummy : public IStageEventHandler {
public:
    static constexpr const char* LOG_PRIFIX = "<color=#ff8855>[AnalyticsV2]</color>";

protected:
    void Start(const Stage& stage) override;
    void Complete(const Stage& stage, int score) override;
    void Fail(const Stage& stage) override;

private:
    // The world (when the report has one), the stage and the state (when it has one), as the line lists
    // them.
    static std::string Place(const Stage& stage);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
