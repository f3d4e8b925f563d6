#include "platform/core/log/Log.h"

#include <cxxabi.h>

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/loop/MainThread.h"

namespace platform {

namespace {

struct LogState {
    std::atomic<LogType> filter{LogType::Info};
    // Set by PinFilter: SetFilter leaves the filter alone.
    std::atomic<bool> pinned{false};
    std::atomic<bool> console{true};
    std::mutex consoleMutex;
    std::mutex hooksMutex;
    std::map<int, std::shared_ptr<const Log::Hook>> hooks;
    int nextHookId = 1;
};

// Never destroyed: worker threads may still log while the process exits.
LogState& State() {
    static LogState* const state = new LogState;
    return *state;
}

// True while this thread runs the hooks; a message logged by a hook waits for the next drain instead of
// re-entering the hooks, so that a hook that logs cannot recurse without end.
thread_local bool deliveringHere = false;

std::string Demangle(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

void WriteConsole(std::string_view text, LogType type) {
    auto& state = State();
    if (!state.console.load(std::memory_order_relaxed)) {
        return;
    }
    std::string line;
    line.reserve(text.size() + 16);
    line.append("[").append(Log::TypeName(type)).append("] ").append(text).append("\n");
    // One write per line under the lock, so that lines from several threads never interleave.
    std::lock_guard lock(state.consoleMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

bool StillRegistered(int id, const std::shared_ptr<const Log::Hook>& hook) {
    auto& state = State();
    std::lock_guard lock(state.hooksMutex);
    const auto found = state.hooks.find(id);
    return found != state.hooks.end() && found->second == hook;
}

void Deliver(const std::string& text, const std::string& stackTrace, LogType type) {
    auto& state = State();
    std::vector<std::pair<int, std::shared_ptr<const Log::Hook>>> hooks;
    {
        std::lock_guard lock(state.hooksMutex);
        hooks.assign(state.hooks.begin(), state.hooks.end());
    }
    const bool wasDelivering = deliveringHere;
    deliveringHere = true;
    // The hooks run outside the lock, so that a hook may add or remove hooks; one removed by an earlier hook
    // of this same message is skipped.
    for (const auto& [id, hook] : hooks) {
        if (!StillRegistered(id, hook)) {
            continue;
        }
        try {
            (*hook)(text, stackTrace, type);
        } catch (const std::exception& e) {
            WriteConsole(std::string("A log hook threw ") + Demangle(typeid(e).name()) + ": " + e.what(),
                         LogType::Error);
        } catch (...) {
            WriteConsole("A log hook threw an exception that is not a std::exception", LogType::Error);
        }
    }
    deliveringHere = wasDelivering;
}

void Emit(std::string text, LogType type) {
    if (type < State().filter.load(std::memory_order_relaxed)) {
        return;
    }
    WriteConsole(text, type);
    // Plain messages carry no stack trace, and the exceptions' throw site is gone by the time they are
    // caught.
    std::string stackTrace;
    if (MainThread::IsMainThread() && !deliveringHere) {
        Deliver(text, stackTrace, type);
        return;
    }
    MainThread::Post([text = std::move(text), stackTrace = std::move(stackTrace), type] {
        Deliver(text, stackTrace, type);
    });
}

}  // namespace

const char* Log::TypeName(LogType type) {
    switch (type) {
        case LogType::Info:
            return "Info";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Unknown";
}

void Log::Info(std::string_view message) {
    Emit(std::string(message), LogType::Info);
}

void Log::Warning(std::string_view message) {
    Emit(std::string(message), LogType::Warning);
}

void Log::Error(std::string_view message) {
    Emit(std::string(message), LogType::Error);
}

void Log::Exception(const std::exception& e) {
    Emit(Demangle(typeid(e).name()) + ": " + e.what(), LogType::Exception);
}

void Log::Exception(std::exception_ptr e) {
    if (!e) {
        Emit("std::exception_ptr: empty, no exception was caught", LogType::Exception);
        return;
    }
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& caught) {
        Exception(caught);
    } catch (...) {
        Emit("UnknownException: an exception that is not a std::exception", LogType::Exception);
    }
}

void Log::SetFilter(LogType minimum) {
    if (!State().pinned) {
        State().filter = minimum;
    }
}

void Log::PinFilter(std::optional<LogType> minimum) {
    State().pinned = minimum.has_value();
    if (minimum) {
        State().filter = *minimum;
    }
}

LogType Log::filter() {
    return State().filter;
}

int Log::AddMessageHook(Hook hook) {
    assert(hook);
    auto& state = State();
    std::lock_guard lock(state.hooksMutex);
    const int id = state.nextHookId++;
    state.hooks.emplace(id, std::make_shared<const Hook>(std::move(hook)));
    return id;
}

void Log::RemoveMessageHook(int id) {
    auto& state = State();
    std::shared_ptr<const Hook> removed;
    {
        std::lock_guard lock(state.hooksMutex);
        const auto found = state.hooks.find(id);
        if (found == state.hooks.end()) {
            return;
        }
        removed = std::move(found->second);
        state.hooks.erase(found);
    }
    // The hook's captures die here, outside the lock.
}

void Log::SetConsoleOutput(bool on) {
    State().console = on;
}

}  // namespace platform
