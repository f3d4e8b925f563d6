#pragma once

#include <memory>

#include "framework/util/tween/IEnumerator.h"
#include "framework/util/tween/ITweenJob.h"
#include "framework/util/tween/TweenParams.h"

namespace Orrivane::Util {

// The routine of one tween, stepped by the job runner: the first step applies ratio 0; a one-shot ends on
// its final value once the clock reaches begin + duration (the start value with yoyo), a loop runs until
// its job is gone. A job that is gone ends the tween without a final value. Ratios are never clamped.
class TweenJob final : public IEnumerator {
private:
    bool isLoop_;
    std::shared_ptr<ITweenJob> job_;
    TweenParams args_;
    bool started_ = false;
    TweenParams::Clock clock_ = nullptr;
    double secDone_ = 0.0;

public:
    TweenJob(bool isLoop, std::shared_ptr<ITweenJob> job, TweenParams args);

    bool MoveNext() override;

private:
    // The first step's set-up: the mapping, the clock and the end time.
    void SetUp();
    bool StepOnce(double now);
    bool StepLoop(double now);
    // Applies the time ratio through yoyo and the mapping.
    void Apply(float ratio);
};

}  // namespace Orrivane::Util
