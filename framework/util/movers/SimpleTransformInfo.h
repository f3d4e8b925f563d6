#pragma once

#include <string>

#include "platform/core/objects/Behaviour.h"

namespace Orrivane::Util::SimpleTF {

// A named pose in the scene: the marker's own transform (world and local position, rotation, local scale)
// is the pose, read when a move starts.
class SimpleTransformInfo : public platform::Behaviour {
public:
    // The pose's name.
    std::string Key;

    // Lists "Key".
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace Orrivane::Util::SimpleTF
