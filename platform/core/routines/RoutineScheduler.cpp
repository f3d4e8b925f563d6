/*
 * Steps suspended coroutines by polling: a pass walks `routines_`, asks IsDue about each recorded
 * wait and resumes the leaf frame when it is due. Start lists the state, under its host too if it
 * has one, and runs it to its first wait. Resume then stamps that wait with the current frame and
 * pass counts, which later passes compare. Stopping clears `running` and destroys the frame,
 * except while the routine is executing: then the code that set `executing` leaves the teardown to
 * a later StopState. A pass closes by sweeping ended states from both lists.
 */
#include "platform/core/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineState.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Ref<Object> host) {
    auto state = std::make_shared<RoutineState>();
    state->hostAddress = host.Get();
    state->host = std::move(host);
    state->leaf = routine.frame();
    routine.frame().promise().state = state.get();
    state->root = std::move(routine);
    routines_.push_back(state);
    if (state->hostAddress != nullptr) {
        byHost_[state->hostAddress].push_back(state);
    }
    // The state is listed before it runs, so a routine that stops its own host's routines in its
    // first lines is found. It may have ended by the time the handle is returned.
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (std::shared_ptr<RoutineState> state = handle.state()) {
        StopState(*state);
    }
}

void RoutineScheduler::StopAllFor(const Object* host) {
    if (host == nullptr) {
        return;
    }
    const auto found = byHost_.find(host);
    if (found == byHost_.end()) {
        return;
    }
    // A copy: destructors of the stopped routines' locals may start or stop others.
    const std::vector<std::shared_ptr<RoutineState>> hosted = found->second;
    for (const std::shared_ptr<RoutineState>& state : hosted) {
        StopState(*state);
    }
    // Looked up again: the routines' destructors may have started others, on this host or elsewhere.
    DropEndedOf(host);
}

void RoutineScheduler::ResumeFrame() {
    ResumeDue(RoutineWait::Phase::Frame);
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Raised before the pass: a wait stamped 4 is due once the count is 5, while a routine that
    // waits again during this pass is stamped 5 and holds until the next.
    ++endPasses_;
    ResumeDue(RoutineWait::Phase::EndOfFrame);
}

void RoutineScheduler::ResumeFixedStep() {
    ++fixedPasses_;
    ResumeDue(RoutineWait::Phase::FixedStep);
}

void RoutineScheduler::Clear() {
    // Destroying a frame may run destructors that start routines; keep going until none is left.
    while (!routines_.empty()) {
        // Taken out first, so routines started by those destructors gather in an empty list for
        // the next turn of the loop.
        const std::vector<std::shared_ptr<RoutineState>> stopping = std::exchange(routines_, {});
        byHost_.clear();
        for (const std::shared_ptr<RoutineState>& state : stopping) {
            StopState(*state);
        }
    }
}

int RoutineScheduler::Count() const {
    return static_cast<int>(
        std::count_if(routines_.begin(), routines_.end(),
                      [](const std::shared_ptr<RoutineState>& state) { return state->running; }));
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.executing = true;
    // Cleared before resuming, because the resumed code sets a new leaf through Suspend at its
    // next wait.
    std::exchange(state.leaf, nullptr).resume();
    state.executing = false;
    RoutinePromise& root = state.root.frame().promise();
    // Only the root is checked, as a child that ends continues its parent within the same resume.
    // The exception is logged before StopState destroys the frame holding it.
    if (state.root.frame().done()) {
        if (root.exception) {
            Log::Exception(root.exception);
        }
        StopState(state);
    } else if (!state.running) {
        StopState(state);
    } else {
        state.wait.frame = Time::frameCount();
        state.wait.endPass = endPasses_;
        state.wait.fixedPass = fixedPasses_;
    }
}

void RoutineScheduler::StopState(RoutineState& state) {
    state.running = false;
    if (!state.executing) {
        // Moved out first: the frame's destructors may reach this state again through Stop.
        Routine dropped = std::move(state.root);
    }
}

bool RoutineScheduler::IsDue(RoutineState& state, RoutineWait::Phase phase) {
    const RoutineWait& wait = state.wait;
    if (wait.phase != phase) {
        return false;
    }
    if (phase == RoutineWait::Phase::EndOfFrame) {
        return wait.endPass < endPasses_;
    }
    if (phase == RoutineWait::Phase::FixedStep) {
        return wait.fixedPass < fixedPasses_;
    }
    // A wait stamped in frame 10 is first due in frame 11, however often ResumeFrame runs in
    // between.
    if (wait.frame >= Time::frameCount()) {
        return false;
    }
    if (!wait.ready) {
        return true;
    }
    state.executing = true;
    bool ready = false;
    try {
        ready = wait.ready();
    } catch (...) {
        Log::Exception(std::current_exception());
        // `ready` is still false, so ResumeDue does not resume the routine and destroys its frame
        // instead.
        state.running = false;
    }
    state.executing = false;
    return ready;
}

void RoutineScheduler::ResumeDue(RoutineWait::Phase phase) {
    // By index over the routines known at the start: those started meanwhile wait for the next pass.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        // This copy keeps the state alive if the resumed code calls Clear, which empties
        // `routines_`; the loop's second bound covers the same case.
        std::shared_ptr<RoutineState> state = routines_[i];
        if (state->host.IsDestroyed()) {
            state->running = false;
        }
        if (state->running && IsDue(*state, phase)) {
            Resume(*state);
        }
        // Also ends routines stopped from their own wait predicate, which could not be destroyed there.
        if (!state->running) {
            StopState(*state);
        }
    }
    DropEnded();
}

void RoutineScheduler::DropEnded() {
    std::vector<const Object*> hosts;
    std::erase_if(routines_, [&hosts](const std::shared_ptr<RoutineState>& state) {
        if (state->running) {
            return false;
        }
        if (state->hostAddress != nullptr) {
            hosts.push_back(state->hostAddress);
        }
        return true;
    });
    // Three ended routines of one host leave one entry, so its list is swept once.
    std::sort(hosts.begin(), hosts.end());
    hosts.erase(std::unique(hosts.begin(), hosts.end()), hosts.end());
    for (const Object* host : hosts) {
        DropEndedOf(host);
    }
}

void RoutineScheduler::DropEndedOf(const Object* host) {
    const auto found = byHost_.find(host);
    if (found == byHost_.end()) {
        return;
    }
    std::erase_if(found->second, [](const std::shared_ptr<RoutineState>& state) { return !state->running; });
    if (found->second.empty()) {
        byHost_.erase(found);
    }
}

}  // namespace platform
