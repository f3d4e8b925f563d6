/*
 * Keeps named callbacks in one process-wide list and runs them in the order their names were first
 * added.
 */
#include "platform/core/scenes/StartHooks.h"

#include <utility>
#include <vector>

namespace platform {

namespace {

struct Hook {
    std::string name;
    std::function<void()> run;
};

// Built on the first call, so adding works during static initialisation too.
std::vector<Hook>& Registered() {
    static std::vector<Hook> hooks;
    return hooks;
}

}  // namespace

void StartHooks::Add(const std::string& name, std::function<void()> hook) {
    for (Hook& registered : Registered()) {
        if (registered.name == name) {
            // The new callback takes over the old one's place in the order.
            registered.run = std::move(hook);
            return;
        }
    }
    Registered().push_back({name, std::move(hook)});
}

void StartHooks::Run() {
    // A hook that registers another one must not invalidate the walk.
    const std::vector<Hook> hooks = Registered();
    for (const Hook& hook : hooks) {
        // Calling an empty std::function would throw.
        if (hook.run) {
            hook.run();
        }
    }
}

}  // namespace platform
