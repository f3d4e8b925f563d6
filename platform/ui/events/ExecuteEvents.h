#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/PointerEventData.h"

namespace platform {

// Delivers a pointer event to the components of an object that implement its handler interface. Only live
// handlers hear it: enabled behaviours on active objects. A handler may destroy others; those are skipped.
class ExecuteEvents {
public:
    // A handler method: &IPointerClickHandler::OnPointerClick and the like.
    template <typename Handler>
    using Method = void (Handler::*)(PointerEventData&);

    // Calls `method` on every handler on `target`; true when there was one.
    template <typename Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method) {
        if (target == nullptr) {
            return false;
        }
        const std::vector<Ref<Component>> handlers = HandlersOn<Handler>(*target);
        for (const Ref<Component>& handler : handlers) {
            if (auto* live = dynamic_cast<Handler*>(handler.Get()); live && Hears(*handler.Get())) {
                (live->*method)(data);
            }
        }
        return !handlers.empty();
    }
    // Calls it on the first object from `root` upward that has a handler; answers that object or nullptr.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Method<Handler> method) {
        GameObject* handler = GetEventHandler<Handler>(root);
        Execute<Handler>(handler, data, method);
        return handler;
    }
    // The first object from `root` upward with a live handler, or nullptr.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* at = root ? &root->transform() : nullptr; at != nullptr; at = at->parent()) {
            if (!HandlersOn<Handler>(at->gameObject()).empty()) {
                return &at->gameObject();
            }
        }
        return nullptr;
    }

private:
    static bool Hears(const Component& component) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
        return behaviour ? behaviour->isActiveAndEnabled() : component.gameObject().activeInHierarchy();
    }
    template <typename Handler>
    static std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
        std::vector<Ref<Component>> handlers;
        for (const auto& component : object.components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->IsAlive() && Hears(*component)) {
                handlers.emplace_back(component.get());
            }
        }
        return handlers;
    }
};

}  // namespace platform
