#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "game/data/vocabulary/TypeName.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/Component.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX {

// Reads a reference that the scene or template sets in the editor. A missing one is an authoring fault:
// it is logged with the component, its object and the field, and the caller skips what needed it.
class SceneReference {
public:
    // The referenced object, or nullptr (logged) when the field is unset or its object is gone.
    template <typename T>
    static T* Get(const platform::Ref<T>& reference, const platform::Component& owner,
                  std::string_view field) {
        if (T* found = reference.Get()) {
            return found;
        }
        platform::Log::Error(TypeName::Plain(typeid(owner)) + " on " + owner.name() + ": " +
                             std::string(field) +
                             (reference.IsDestroyed() ? " was destroyed" : " is not set"));
        return nullptr;
    }
};

}  // namespace TALMERIX
