#include "game/park/shops/SnackShopTable.h"

namespace TALMERIX {

void SnackShopTable::GetTrash(TALMERIX::Component::Stackable::Trashes& towel) {
    TALMERIX::Component::Stackable::Trashes::RemoveFrom(_foodsTrashs, towel);
}

}  // namespace TALMERIX
