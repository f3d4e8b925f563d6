#include "game/characters/stacks/StackRules.h"

namespace TALMERIX::Component::Players {

namespace {

// Cups and food wrappers both go to the trash box, so one trip takes both.
bool Mixes(TrashType kind, TrashType type) {
    return (kind == TrashType::Cup && type == TrashType::FoodTrash) ||
           (kind == TrashType::FoodTrash && type == TrashType::Cup);
}

}  // namespace

bool StackRules::Accepts(TrashType kind, int count, int maxCount, TrashType type) {
    if (count == 0) {
        return true;
    }
    if (type == TrashType::GoodsBox) {
        return true;
    }
    return count < maxCount && (type == kind || Mixes(kind, type));
}

bool StackRules::ShowsFull(TrashType kind, int count, int maxCount) {
    return kind == TrashType::GoodsBox ? count > 2 : count >= maxCount;
}

}  // namespace TALMERIX::Component::Players
