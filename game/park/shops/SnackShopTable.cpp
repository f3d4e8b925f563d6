#include "game/park/shops/SnackShopTable.h"

#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"

namespace TALMERIX {

void SnackShopTable::GetTrash(TALMERIX::Component::Stackable::Trashes& towel) {
    TALMERIX::Component::Stackable::Trashes::RemoveFrom(_foodsTrashs, towel);
}

bool SnackShopTable::IsHaveFood(int index) {
    if (index < 0 || index >= static_cast<int>(_foods.size())) {
        return false;
    }
    if (index < static_cast<int>(_visitors.size())) {
        if (const VisitorUnit* visitor = _visitors[static_cast<std::size_t>(index)].Get();
            visitor && visitor->_visitorUI) {
            visitor->_visitorUI->currentEmotion = Emotion::Null;
            visitor->_visitorUI->IconOnOff(false);
        }
    }
    return true;
}

}  // namespace TALMERIX
