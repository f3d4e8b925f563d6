/*
 * Turns the clock's time into a ratio, bends it through yoyo and the mapping, and hands it to the
 * driven job. The first MoveNext prepares the mapping, clock and end time that later steps rely
 * on.
 */
#include "framework/util/tween/TweenJob.h"

#include <utility>

#include "framework/util/tween/TweenUtil.h"

namespace Orrivane::Util {

TweenJob::TweenJob(bool isLoop, std::shared_ptr<ITweenJob> job, TweenParams args)
    : isLoop_(isLoop), job_(std::move(job)), args_(std::move(args)) {}

bool TweenJob::MoveNext() {
    // The first step uses the begin time itself, however late it runs, so the tween starts without
    // a jump.
    double now = args_.secBegin;
    if (started_) {
        now = clock_();
    } else {
        SetUp();
    }
    return isLoop_ ? StepLoop(now) : StepOnce(now);
}

void TweenJob::SetUp() {
    started_ = true;
    if (!args_.timeModular) {
        args_.timeModular = TweenUtil::Linear;
    }
    clock_ = args_.GetTimer();
    secDone_ = args_.secBegin + args_.secDuration;
}

bool TweenJob::StepOnce(double now) {
    const bool invalid = job_->IsInvalid();
    // Tested before the division below, so a duration of 0 ends on the first step.
    if (!(now < secDone_)) {
        if (!invalid) {
            args_.isYoyo ? job_->SetStart() : job_->SetEnd();
        }
        return false;
    }
    if (invalid) {
        return false;
    }
    Apply(static_cast<float>((now - args_.secBegin) / args_.secDuration));
    return true;
}

bool TweenJob::StepLoop(double now) {
    if (job_->IsInvalid()) {
        return false;
    }
    Apply(TweenUtil::Repeat(now - args_.secBegin, args_.secDuration));
    return true;
}

void TweenJob::Apply(float ratio) {
    job_->Set(args_.timeModular(args_.isYoyo ? TweenUtil::Yoyo(ratio) : ratio));
}

}  // namespace Orrivane::Util
