#include "game/park/rides/Attraction_Type4.h"

namespace TALMERIX::Attraction {

void Attraction_Type4::GetTrash(TALMERIX::Component::Stackable::Trashes& towel) {
    TALMERIX::Component::Stackable::Trashes::RemoveFrom(Trashes, towel);
}

}  // namespace TALMERIX::Attraction
