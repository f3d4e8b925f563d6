#pragma once

#include <cstdint>

namespace TALMERIX {

// What a stackable item is; the avatar's and the workers' stacks hold one kind at a time.
enum class TrashType : std::int32_t {
    // No item: the kind of an empty stack.
    None = -1,
    // A box of goods carried from a storage hub to a goods shop.
    GoodsBox = 0,
    // A cup (its kind is set on the item's template).
    Cup = 1,
    // A towel left on a chair or a seated ride.
    Trash = 2,
    // Food of the first snack shop.
    FoodA = 3,
    // A food wrapper left on a snack table.
    FoodTrash = 4,
    // Food of the second snack shop.
    FoodB = 5,
};

}  // namespace TALMERIX
