#pragma once

#include <string>

#include "framework/analytics/Handlers/IStageEventHandler.h"
#include "platform/runtime/time/DateTime.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics service's side of the stage reports: "level_start", and "level_end" with success or
// failure and, for the stage last started, the seconds since that start.
class StageEventHandler_Firebase : public IStageEventHandler {
public:
    StageEventHandler_Firebase();

protected:
    void Start(const Stage& stage) override;
    void Complete(const Stage& stage, int score) override;
    void Fail(const Stage& stage) override;

private:
    // The world and stage texts of a report: a prefix or type, "_" and the number in three digits.
    static std::string WorldText(const Stage& stage);
    static std::string StageText(const Stage& stage);
    // "level_end" of a completion (`success`) or a failure.
    void SendEnd(const Stage& stage, bool success) const;

    // When, and what, was last started.
    platform::DateTime _startTime;
    std::string _lastStage;
    std::string _lastWorld;
    std::string _lastStateName;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
