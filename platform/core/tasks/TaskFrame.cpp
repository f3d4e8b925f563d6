/*
 * Ties a coroutine frame to an owner's token, so that cancelling the owner ends the frame.
 */
#include "platform/core/tasks/TaskFrame.h"

#include <utility>

namespace platform {

TaskFrame::Binding TaskFrame::next_;

TaskFrame::Scope::Scope(CancellationToken owner, std::shared_ptr<void> body) {
    next_ = Binding{std::move(owner), std::move(body), true};
}

TaskFrame::Scope::~Scope() {
    next_ = Binding{};
}

TaskFrame::~TaskFrame() {
    owner_.Dispose();
}

void TaskFrame::Bind(std::coroutine_handle<> self) {
    self_ = self;
    if (!next_.pending) {
        return;
    }
    // Emptied now, so tasks the body starts itself do not take this owner.
    Binding binding = std::exchange(next_, Binding{});
    body_ = std::move(binding.body);
    // An already cancelled owner calls End here, which only marks the frame, as it is not waiting
    // yet.
    owner_ = binding.owner.Register([this] { End(); });
}

void TaskFrame::End() {
    killed_ = true;
    if (waiting_) {
        self_.destroy();
    }
}

}  // namespace platform
