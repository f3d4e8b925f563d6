#pragma once

#include "platform/core/objects/Object.h"

namespace platform {

class FieldVisitor;

// A settings asset: an object with serialized fields that lives outside every scene.
class ScriptableObject : public Object {
public:
    // Lists the serialized fields, in the order the asset gives them.
    virtual void Serialize(FieldVisitor& /*visitor*/) {}
};

}  // namespace platform
