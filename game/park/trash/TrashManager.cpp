/*
 * Sorts the registered boxes by the number in their names, so their order does not hang on which
 * box woke first.
 */
#include "game/park/trash/TrashManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "game/park/trash/TrashBox.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

int TrashManager::NumberIn(std::string_view name) {
    // The cast matters: std::isdigit is undefined for negative char values.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if(name.begin(), name.end(), digit);
    // Ends the run at the first non-digit, so "Box12b3" gives 12.
    const auto last = std::find_if_not(first, name.end(), digit);
    int number = 0;
    if (std::from_chars(&*first, &*first + (last - first), number).ec != std::errc{}) {
        // More digits than an int holds: such a box goes last.
        return first == last ? 0 : std::numeric_limits<int>::max();
    }
    return number;
}

void TrashManager::Start() {
    // Comparing numbers puts "Box2" before "Box10", which comparing text would not. Equal numbers
    // keep their registration order, and an empty Ref counts as 0.
    std::stable_sort(trashBoxes.begin(), trashBoxes.end(),
                     [](const platform::Ref<TrashBox>& a, const platform::Ref<TrashBox>& b) {
                         const int left = a ? NumberIn(a->gameObject().name()) : 0;
                         const int right = b ? NumberIn(b->gameObject().name()) : 0;
                         return left < right;
                     });
}

}  // namespace TALMERIX
