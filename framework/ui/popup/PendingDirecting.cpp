/*
 * Ties one coroutine to one callback: an interrupt stops the coroutine and then takes the same
 * Finish path, which empties the stored callback before calling it.
 */
#include "framework/ui/popup/PendingDirecting.h"

#include <utility>

namespace Orrivane::UI {

void PendingDirecting::Start(platform::Behaviour& host, platform::Routine routine) {
    routine_ = host.StartCoroutine(std::move(routine));
}

void PendingDirecting::Interrupt(platform::Behaviour& host) {
    if (!routine_.IsRunning()) {
        return;
    }
    host.StopCoroutine(routine_);
    Finish();
}

void PendingDirecting::Finish() {
    routine_ = {};
    if (DoneCallback done = std::exchange(done_, nullptr)) {
        done();
    }
}

}  // namespace Orrivane::UI
