/*
 * Reads the seat list as a visited field and makes sure that Awake leaves at least one entry in
 * it.
 */
#include "game/park/rides/SeatList.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

void SeatList::Awake() {
    if (seats.empty()) {
        seats.emplace_back(&gameObject());
    }
}

void SeatList::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("seats", seats);
}

}  // namespace TALMERIX
