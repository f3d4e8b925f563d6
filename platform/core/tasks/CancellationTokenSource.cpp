#include "platform/core/tasks/CancellationTokenSource.h"

#include "platform/core/tasks/CancellationState.h"
#include "platform/core/tasks/Task.h"
#include "platform/core/tasks/Tasks.h"

namespace platform {

namespace {

// Holds the source until the delay ends; cancelling the source early also ends the delay.
Task<void> CancelLater(CancellationTokenSource source, float seconds, DelayType type) {
    co_await Tasks::Delay(seconds, type, source.Token());
    source.Cancel();
}

}  // namespace

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    state_->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_->IsCancellationRequested();
}

void CancellationTokenSource::CancelAfter(float seconds, DelayType type) {
    CancelLater(*this, seconds, type).Forget();
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    // Weak, so that a parent token that lives long does not keep every linked source alive.
    std::weak_ptr<CancellationState> weak = linked.state_;
    for (const CancellationToken& token : tokens) {
        linked.state_->AddLink(token.Register([weak] {
            if (std::shared_ptr<CancellationState> state = weak.lock()) {
                state->Cancel();
            }
        }));
    }
    return linked;
}

}  // namespace platform
