#pragma once

#include <memory>
#include <vector>

#include "platform/core/tasks/CancellationToken.h"
#include "platform/core/tasks/DelayType.h"

namespace platform {

class CancellationState;

// Owner side of cancellation: hands out tokens and cancels them. Copies share one state.
class CancellationTokenSource {
private:
    std::shared_ptr<CancellationState> state_;

public:
    // A source that is not cancelled yet.
    CancellationTokenSource();

    // Cancels every token of this source and runs their callbacks.
    void Cancel();
    // True once Cancel ran (directly, through a linked token or after CancelAfter).
    bool IsCancellationRequested() const;
    // A token that watches this source.
    CancellationToken Token() const { return CancellationToken(state_); }
    // Cancels after `seconds` on the given clock; needs a live TaskScheduler.
    void CancelAfter(float seconds, DelayType type = DelayType::DeltaTime);
    // A new source that is cancelled as soon as any of `tokens` is.
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);
    // Same, for tokens listed in the call.
    template <typename... Tokens>
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& first,
                                                           const Tokens&... rest) {
        return CreateLinkedTokenSource(std::vector<CancellationToken>{first, rest...});
    }
};

}  // namespace platform
