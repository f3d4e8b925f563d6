#include "game/park/chairs/Chair.h"

namespace TALMERIX {

void Chair::GetTrash(TALMERIX::Component::Stackable::Trashes& towel) {
    TALMERIX::Component::Stackable::Trashes::RemoveFrom(towels, towel);
}

}  // namespace TALMERIX
