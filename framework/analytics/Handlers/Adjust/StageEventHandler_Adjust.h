#pragma once

#include "framework/analytics/Handlers/IStageEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The install-attribution service's side of the stage reports: the level start and end tokens of the
// stage number, for reports without types or whose types are the settings' attribution texts. Failures
// are not sent.
class StageEventHandler_Adjust : public IStageEventHandler {
protected:
    void Start(const Stage& stage) override;
    void Complete(const Stage& stage, int score) override;
    void Fail(const Stage& /*stage*/) override {}

private:
    // Whether the report's types, when it has them, are the attribution texts.
    static bool Counts(const Stage& stage);
    static void Send(const Stage& stage, bool start);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
