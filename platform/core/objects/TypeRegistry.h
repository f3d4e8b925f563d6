#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Hooks.h"
#include "platform/runtime/records/JsonValue.h"

namespace platform {

class Component;
class GameObject;

// A method that files may call by name: an editor-bound event or an animation event. The argument is
// the file's (or the event's) value, null when there is none.
using NamedMethod = std::function<void(Object& target, const nlohmann::json& argument)>;

// What the engine knows of a registered type: its full system name, how to make one, its named methods.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Object>()> create;
    std::unordered_map<std::string, NamedMethod> methods;
};

// The registered component and settings-asset types, by full system name
// ("TALMERIX.Component.GameObjects.Buildings.Building") and by C++ type. Registration happens once per
// type, at start-up, before any scene loads.
class TypeRegistry {
public:
    template <typename T>
    class Builder {
        TypeInfo& info_;

    public:
        explicit Builder(TypeInfo& info) : info_(info) {}
        // A named method without an argument.
        Builder& Method(const std::string& name, void (T::*method)()) {
            info_.methods[name] = [method](Object& target, const nlohmann::json&) {
                (static_cast<T&>(target).*method)();
            };
            return *this;
        }
        // A named method with one argument (a number, boolean, text, or a vector or colour as an array).
        template <typename Arg>
        Builder& Method(const std::string& name, void (T::*method)(Arg)) {
            using Value = std::decay_t<Arg>;
            info_.methods[name] = [method](Object& target, const nlohmann::json& argument) {
                Value value{};
                if (!argument.is_null()) {
                    if constexpr ((JsonValue::kTupleSize<Value>) > 0) {
                        JsonValue::Read(argument, value);
                    } else {
                        value = argument.get<Value>();
                    }
                }
                (static_cast<T&>(target).*method)(value);
            };
            return *this;
        }
    };

    // Registers T under its full name; registering the same pair again is harmless.
    template <typename T>
    static Builder<T> Register(const std::string& name) {
        return Builder<T>(Add(name, typeid(T), [] { return Make<T>(); }));
    }

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    // The full name of an object's registered type, or empty.
    static std::string NameOf(const Object& object);
    // A new component of the named type, or nullptr when the name is unknown or not a component.
    static std::unique_ptr<Component> CreateComponent(std::string_view name);
    // A new object of the named type (settings assets), or nullptr.
    static std::unique_ptr<Object> Create(std::string_view name);
    // Calls a named method on an object (GameObject offers "SetActive"); false when it has none.
    static bool Invoke(Object& target, std::string_view method, const nlohmann::json& argument);

private:
    template <typename T>
    static std::unique_ptr<Object> Make() {
        auto made = std::make_unique<T>();
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            made->hooks_ = HookMaskOf<T>();
        }
        return made;
    }
    static TypeInfo& Add(const std::string& name, std::type_index type,
                         std::function<std::unique_ptr<Object>()> create);
};

}  // namespace platform
