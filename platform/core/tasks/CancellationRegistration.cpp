/*
 * Withdraws a cancellation callback through a weak link, so a state already gone needs no work.
 */
#include "platform/core/tasks/CancellationRegistration.h"

#include "platform/core/tasks/CancellationState.h"

namespace platform {

void CancellationRegistration::Dispose() {
    if (std::shared_ptr<CancellationState> state = state_.lock()) {
        state->Unregister(id_);
    }
    state_.reset();
}

}  // namespace platform
