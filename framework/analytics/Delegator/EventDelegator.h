#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/analytics/Delegator/IEventDelegator.h"

namespace Orrivane::Core::AnalyticsV2::Delegator {

// Whether this application is the build's own (its id equals the build settings' bundle id); says so
// either way through the analytics debug line of `logClass`.
bool RegistersHandlers(const std::string& logClass);
// Logs that a handler of `logClass` threw from `operation`.
void LogHandlerFailure(const std::string& logClass, const char* operation, const char* what);

// Keeps the handlers of one event kind, one per service, and hands every event to each of them in
// registration order. The handlers are registered only in the build's own application; anywhere else the
// list stays empty and every event is dropped. A handler that throws is logged and the later handlers
// still get the event: one service's fault must not cost the others their report.
template <typename T>
class EventDelegator : public IEventDelegator {
public:
    // The handlers in dispatch order; absent until Init.
    std::optional<std::vector<std::unique_ptr<T>>> _handlers;

    void Init() override {
        if (_handlers) {
            return;
        }
        _handlers.emplace();
        TryAddDummyHandler();
        if (!RegistersHandlers(LogClass())) {
            return;
        }
        TryAddGameAnalyticsHandler();
        TryAddFirebaseHandler();
        TryAddAdjust();
        TryAddFunnel();
        TryAddByteBrew();
    }
    void Release() override { _handlers.reset(); }

    // Appends a handler after the registered ones; needs the list that Init builds.
    void AddHandler(std::unique_ptr<T> handler) {
        if (_handlers) {
            _handlers->push_back(std::move(handler));
        }
    }
    // How many handlers get the events.
    std::size_t HandlerCount() const { return _handlers ? _handlers->size() : 0; }

protected:
    // `handlerName` is the handler interface's name, for the log lines.
    explicit EventDelegator(std::string handlerName) : handlerName_(std::move(handlerName)) {}

    // The registration hooks, in the order Init calls them after the bundle check; each adds its
    // service's handler where the kind has one.
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameAnalyticsHandler() {}
    virtual void TryAddFirebaseHandler() {}
    virtual void TryAddAdjust() {}
    virtual void TryAddFunnel() {}
    virtual void TryAddByteBrew() {}

    // Appends a new handler of type H.
    template <typename H>
    void Add() {
        AddHandler(std::make_unique<H>());
    }
    // Calls `call` with every handler, first to last; a throwing handler is logged as the failure of
    // `operation` and the next one is called.
    template <typename Call>
    void Dispatch(const char* operation, Call&& call) const {
        if (!_handlers) {
            return;
        }
        const std::size_t count = _handlers->size();
        for (std::size_t i = 0; i < count; ++i) {
            try {
                call(*(*_handlers)[i]);
            } catch (const std::exception& e) {
                LogHandlerFailure(LogClass(), operation, e.what());
            }
        }
    }

private:
    // "EventDelegator<" + the handler interface's name + ">".
    std::string LogClass() const { return "EventDelegator<" + handlerName_ + ">"; }

    std::string handlerName_;
};

}  // namespace Orrivane::Core::AnalyticsV2::Delegator
