#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>

#include "platform/core/tasks/CancellationRegistration.h"
#include "platform/core/tasks/CancellationToken.h"

namespace platform {

// What a task's coroutine frame knows of its own life: whether it waits now, and the owner it may be
// bound to. A bound frame ends when its owner's token is cancelled: at once when it waits (it is
// destroyed there and never resumes; the task it waits for ends the same way), else at its next wait.
// Its task then ends cancelled, and a frame awaiting it goes with it, as at shutdown.
//
// A frame is bound by the owner's call that makes it (Behaviour::StartTask): BindNext hands the owner to
// the next frame made, which is the body's own.
class TaskFrame {
private:
    std::coroutine_handle<> self_;
    CancellationRegistration owner_;
    // The callable whose call made the frame: a lambda's captures must outlive the frame that reads them.
    std::shared_ptr<void> body_;
    bool waiting_ = false;
    bool killed_ = false;

    // The owner the next frame made takes, with the body that makes it.
    struct Binding {
        CancellationToken owner;
        std::shared_ptr<void> body;
        bool pending = false;
    };
    static Binding next_;

public:
    // Keeps the binding for the next frame made while it lives; a body that made none leaves none behind.
    class Scope {
    public:
        Scope(CancellationToken owner, std::shared_ptr<void> body);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    TaskFrame() = default;
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    ~TaskFrame();

    // The frame learns its handle; it takes the pending binding, if there is one.
    void Bind(std::coroutine_handle<> self);
    // Whether the frame was ended.
    bool killed() const { return killed_; }
    // The frame waits (true) or runs again (false); the task awaiters tell it.
    void set_waiting(bool waiting) { waiting_ = waiting; }
    // The task awaiters' side of a suspension of `frame`: a task frame ended while it ran is destroyed
    // here (answers nullptr, and the awaiter, which lives in the frame, must touch nothing after), any
    // other is marked waiting (answered, for Resumed) or left alone (other coroutines: nullptr).
    template <typename Promise>
    static TaskFrame* Suspending(std::coroutine_handle<Promise> frame, bool& destroyed) {
        destroyed = false;
        if constexpr (std::is_base_of_v<TaskFrame, Promise>) {
            TaskFrame& self = frame.promise();
            if (self.killed()) {
                destroyed = true;
                frame.destroy();
                return nullptr;
            }
            self.set_waiting(true);
            return &self;
        } else {
            return nullptr;
        }
    }
    // Ends the frame without resuming it: destroyed now when it waits, at its next wait when it runs (a
    // frame cannot be destroyed under its own feet).
    void End();
};

}  // namespace platform
