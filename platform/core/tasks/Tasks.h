#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/routines/WaitPredicate.h"
#include "platform/core/tasks/CancellationToken.h"
#include "platform/core/tasks/DelayType.h"
#include "platform/core/tasks/Task.h"

namespace platform {

// The engine waits and combinators for tasks. Every wait parks in TaskScheduler::Current(), lasts at
// least until the next ResumeFrame, and ends with OperationCanceledException when its token is cancelled
// (at once if it already was).
class Tasks {
public:
    // Waits `seconds` on the chosen clock, and at least until the next frame.
    static Task<void> Delay(float seconds, DelayType type = DelayType::DeltaTime,
                            CancellationToken token = CancellationToken::None());
    // Waits until `frames` frames later (at least until the next ResumeFrame).
    static Task<void> DelayFrame(int frames, CancellationToken token = CancellationToken::None());
    // Waits until the next frame.
    static Task<void> NextFrame(CancellationToken token = CancellationToken::None());
    // Waits until the next ResumeFrame, which may be later in this same frame.
    static Task<void> Yield(CancellationToken token = CancellationToken::None());
    // Waits until `predicate` holds, checking it at each ResumeFrame.
    template <WaitPredicate F>
    static Task<void> WaitUntil(F&& predicate, CancellationToken token = CancellationToken::None()) {
        return WaitUntilHolds(std::forward<F>(predicate), std::move(token));
    }
    // Waits while `predicate` holds, checking it at each ResumeFrame.
    template <WaitPredicate F>
    static Task<void> WaitWhile(F&& predicate, CancellationToken token = CancellationToken::None()) {
        return WaitUntilHolds(
            [predicate = std::function<bool()>(std::forward<F>(predicate))] { return !predicate(); },
            std::move(token));
    }
    // Ends when every task ended; fails as soon as one fails, with its exception.
    static Task<void> WhenAll(std::vector<Task<void>> tasks);
    // Same, yielding the values in the order of `tasks`.
    template <typename T>
    static Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);
    // Ends as soon as one task ended, with its index; fails if that one failed. `tasks` must not be empty.
    static Task<int> WhenAny(std::vector<Task<void>> tasks);

private:
    static Task<void> WaitUntilHolds(std::function<bool()> predicate, CancellationToken token);
    // Completes `all` through `succeed` once every input succeeded, or fails it with the first failure.
    static void JoinAll(const std::vector<std::shared_ptr<TaskCore>>& inputs, std::shared_ptr<TaskCore> all,
                        std::function<void()> succeed);
};

template <typename T>
Task<std::vector<T>> Tasks::WhenAll(std::vector<Task<T>> tasks) {
    auto all = std::make_shared<TaskState<std::vector<T>>>();
    std::vector<std::shared_ptr<TaskCore>> inputs;
    for (const Task<T>& task : tasks) {
        inputs.push_back(task.core());
    }
    // Holds the inputs only until the last of them ends: the listeners are dropped once they ran.
    JoinAll(inputs, all, [tasks = std::move(tasks), state = all.get()] {
        std::vector<T> values;
        for (const Task<T>& task : tasks) {
            values.push_back(task.Result());
        }
        state->value.emplace(std::move(values));
    });
    return Task<std::vector<T>>(std::move(all));
}

}  // namespace platform
