#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/TypeRegistry.h"

namespace platform {

// A listener bound in a file: a target object, the name of a method registered for its type, and the
// argument the file gives (null: the event's own value, when it has one).
struct PersistentListener {
    Ref<Object> target;
    std::string method;
    nlohmann::json argument;
};

// An event with listeners bound in the scene file (persistent, called first, in file order) and listeners
// added by code (called after, in the order added). Clearing the code's listeners keeps the file's.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

private:
    std::vector<PersistentListener> persistent_;
    std::map<int, Listener> listeners_;
    int nextId_ = 1;

public:
    // Adds a code listener; answers an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = nextId_++;
        listeners_.emplace(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id) { listeners_.erase(id); }
    // Removes every code listener; the persistent ones stay.
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    const std::vector<PersistentListener>& persistentListeners() const { return persistent_; }
    void AddPersistentListener(PersistentListener listener) { persistent_.push_back(std::move(listener)); }

    void Invoke(Args... args) {
        for (const PersistentListener& listener : persistent_) {
            CallPersistent(listener, args...);
        }
        // A listener may add or remove listeners; the call goes to those present when it began.
        const std::map<int, Listener> listeners = listeners_;
        for (const auto& [id, listener] : listeners) {
            listener(args...);
        }
    }

private:
    static void CallPersistent(const PersistentListener& listener, const Args&... args) {
        Object* target = listener.target.Get();
        if (target == nullptr) {
            return;  // the bound object is gone, as a missing target is in the engine
        }
        nlohmann::json argument = listener.argument;
        if constexpr (sizeof...(Args) == 1) {
            if (argument.is_null()) {
                argument = nlohmann::json(args...);
            }
        }
        if (!TypeRegistry::Invoke(*target, listener.method, argument)) {
            Log::Error("Event listener method \"" + listener.method + "\" not found on " + target->name());
        }
    }
};

// In files: {"listeners": [{"target": {"ref": 3}, "method": "Open", "argument": 2}]}. A copy keeps the
// bound listeners, each on the copy of its target inside the copied tree, and none of the code's.
template <typename... Args>
struct FieldIO<Event<Args...>> {
    static constexpr bool kNullable = false;
    static void Read(const nlohmann::json& json, Event<Args...>& value, FieldVisitor& visitor) {
        Event<Args...> read;
        for (const nlohmann::json& entry : json.value("listeners", nlohmann::json::array())) {
            PersistentListener listener;
            listener.target =
                Ref<Object>(visitor.references().Resolve(entry.value("target", nlohmann::json())));
            listener.method = entry.value("method", std::string());
            listener.argument = entry.value("argument", nlohmann::json());
            read.AddPersistentListener(std::move(listener));
        }
        value = std::move(read);
    }
    static nlohmann::json Write(const Event<Args...>& value, FieldVisitor& visitor) {
        nlohmann::json listeners = nlohmann::json::array();
        for (const PersistentListener& listener : value.persistentListeners()) {
            Object* target = listener.target.Get();
            listeners.push_back(
                {{"target", target ? visitor.references().Describe(*target) : nlohmann::json()},
                 {"method", listener.method},
                 {"argument", listener.argument}});
        }
        return {{"listeners", listeners}};
    }
    static void Copy(const Event<Args...>& from, Event<Args...>& to, FieldVisitor& visitor) {
        Event<Args...> copied;
        for (const PersistentListener& listener : from.persistentListeners()) {
            Object* target = listener.target.Get();
            copied.AddPersistentListener(
                {Ref<Object>(target ? visitor.CopyOf(target) : nullptr), listener.method, listener.argument});
        }
        to = std::move(copied);
    }
};

}  // namespace platform
