#include "platform/core/tasks/CancellationState.h"

#include <algorithm>

#include "platform/core/log/Log.h"

namespace platform {

CancellationState::~CancellationState() {
    for (CancellationRegistration& link : links_) {
        link.Dispose();
    }
}

void CancellationState::Cancel() {
    if (cancelled_) {
        return;
    }
    cancelled_ = true;
    // Taken one at a time so that a callback may dispose a later registration or register a new one.
    while (!callbacks_.empty()) {
        std::function<void()> callback = std::move(callbacks_.front().second);
        callbacks_.erase(callbacks_.begin());
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

int CancellationState::Register(std::function<void()> callback) {
    const int id = nextId_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
}

void CancellationState::Unregister(int id) {
    std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace platform
