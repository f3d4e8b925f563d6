#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX {

// The seats of one car of a line ride that boards a group, in boarding order.
class SeatList : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> seats;

    // Without seats of its own the car is its only seat.
    void Awake() override;

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX
