/*
 * Keeps views in a power-of-two array probed slot by slot. Insertion makes room before it
 * searches, so a free slot is left to end each probe.
 */
#include "game/data/tables/KeySet.h"

#include <bit>
#include <functional>

namespace CSVParse {
namespace {

// At most half the slots are taken, so that a search ends after a slot or two.
std::size_t SlotsFor(std::size_t keys) {
    // The power of two lets SlotOf mask instead of divide: 3 keys give 8 slots.
    return std::bit_ceil(keys * 2 + 2);
}

}  // namespace

KeySet::KeySet(std::size_t expected) : slots_(SlotsFor(expected)) {}

bool KeySet::Insert(std::string_view key) {
    if ((size_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    std::string_view& slot = slots_[SlotOf(key)];
    if (slot.data() != nullptr) {
        return false;
    }
    // A view with null data would mark the slot free, so such a key is stored as an empty literal.
    slot = key.data() != nullptr ? key : std::string_view("");
    ++size_;
    return true;
}

std::size_t KeySet::SlotOf(std::string_view key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(key)&mask;
    while (slots_[slot].data() != nullptr && slots_[slot] != key) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void KeySet::Grow() {
    std::vector<std::string_view> held = std::move(slots_);
    slots_.assign(held.size() * 2, std::string_view());
    for (const std::string_view key : held) {
        if (key.data() != nullptr) {
            slots_[SlotOf(key)] = key;
        }
    }
}

}  // namespace CSVParse
