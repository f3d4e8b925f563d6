/*
 * Builds waits and combined tasks on top of the scheduler and the task cores. The waits differ in
 * the earliest frame and the predicate they hand to the local Park coroutine, whose co_await does
 * the suspending. The combinators instead register a listener on the core of each input and settle
 * a shared result core from whichever listener reports the deciding outcome.
 */
#include "platform/core/tasks/Tasks.h"

#include <stdexcept>
#include <utility>

#include "platform/core/loop/Time.h"
#include "platform/core/tasks/TaskWait.h"

namespace platform {

namespace {

float Clock(DelayType type) {
    switch (type) {
        case DelayType::UnscaledDeltaTime:
            return Time::unscaledTime();
        case DelayType::Realtime:
            return Time::realtimeSinceStartup();
        case DelayType::DeltaTime:
            break;
    }
    return Time::time();
}

// Takes the wait by value so that it lives in this coroutine's frame, where the scheduler reaches
// it by pointer until the wait ends.
Task<void> Park(TaskWait wait) {
    co_await wait;
}

}  // namespace

Task<void> Tasks::Delay(float seconds, DelayType type, CancellationToken token) {
    // The end is fixed on the chosen clock at the call: 2 seconds asked at 5.5 gives 7.5. Both
    // this and the next frame number must be reached, so 0 seconds still waits a frame.
    const float end = Clock(type) + seconds;
    return Park(
        TaskWait{Time::frameCount() + 1, [type, end] { return Clock(type) >= end; }, std::move(token), {}});
}

Task<void> Tasks::DelayFrame(int frames, CancellationToken token) {
    // Called in frame 10 with 3 frames, this becomes due at frame 13.
    return Park(TaskWait{Time::frameCount() + frames, {}, std::move(token), {}});
}

Task<void> Tasks::NextFrame(CancellationToken token) {
    return DelayFrame(1, std::move(token));
}

Task<void> Tasks::Yield(CancellationToken token) {
    return Park(TaskWait{0, {}, std::move(token), {}});
}

Task<void> Tasks::WaitUntilHolds(std::function<bool()> predicate, CancellationToken token) {
    return Park(TaskWait{0, std::move(predicate), std::move(token), {}});
}

Task<void> Tasks::WhenAll(std::vector<Task<void>> tasks) {
    auto all = std::make_shared<TaskCore>();
    std::vector<std::shared_ptr<TaskCore>> inputs;
    for (const Task<void>& task : tasks) {
        inputs.push_back(task.core());
    }
    JoinAll(inputs, all, [] {});
    return Task<void>(std::move(all));
}

Task<int> Tasks::WhenAny(std::vector<Task<void>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    auto any = std::make_shared<TaskState<int>>();
    auto abandoned = std::make_shared<std::size_t>(0);
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        tasks[i].core()->OnFinished([any, abandoned, count, index = static_cast<int>(i)](TaskCore& input) {
            // The first input to finish settles the result, a failure included; later ones are
            // ignored.
            if (any->IsDone()) {
                return;
            }
            if (!input.IsDone()) {
                // Only when every input is gone can the combined task never end.
                if (++*abandoned == count) {
                    any->Abandon();
                }
                return;
            }
            if (input.status() == TaskStatus::Succeeded) {
                any->value = index;
                any->Succeed();
            } else {
                any->Fail(input.exception());
            }
            any->Complete();
        });
    }
    return Task<int>(std::move(any));
}

void Tasks::JoinAll(const std::vector<std::shared_ptr<TaskCore>>& inputs, std::shared_ptr<TaskCore> all,
                    std::function<void()> succeed) {
    if (inputs.empty()) {
        succeed();
        all->Succeed();
        return;
    }
    auto remaining = std::make_shared<std::size_t>(inputs.size());
    // Shared by the listeners, so what `succeed` captured is held once rather than copied for each
    // input.
    auto onSuccess = std::make_shared<std::function<void()>>(std::move(succeed));
    for (const std::shared_ptr<TaskCore>& input : inputs) {
        input->OnFinished([all, remaining, onSuccess](TaskCore& finished) {
            if (all->IsDone()) {
                return;
            }
            // A listener may also be called for an input that is not done; the result is then
            // abandoned, as the count could no longer reach zero.
            if (!finished.IsDone()) {
                all->Abandon();
            } else if (finished.status() != TaskStatus::Succeeded) {
                all->Fail(finished.exception());
                all->Complete();
            } else if (--*remaining == 0) {
                (*onSuccess)();
                all->Succeed();
                all->Complete();
            }
        });
    }
}

}  // namespace platform
