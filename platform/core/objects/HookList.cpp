/*
 * Holds behaviours in insertion order beside a map from each one to its slot, so duplicates are
 * ignored and removal needs no search. Removal leaves a null hole, which Compact later squeezes
 * out.
 */
#include "platform/core/objects/HookList.h"

namespace platform {

void HookList::Add(Behaviour& behaviour) {
    if (index_.contains(&behaviour)) {
        return;
    }
    index_.emplace(&behaviour, entries_.size());
    entries_.push_back(&behaviour);
}

void HookList::Remove(Behaviour& behaviour) {
    const auto found = index_.find(&behaviour);
    if (found == index_.end()) {
        return;
    }
    entries_[found->second] = nullptr;
    index_.erase(found);
    ++holes_;
    // Compacting at every removal would make mass teardown quadratic; half-empty is the threshold.
    if (holes_ * 2 > entries_.size()) {
        // With four slots the third hole triggers this (6 > 4). During a pass the call returns at
        // once.
        Compact();
    }
}

void HookList::Clear() {
    entries_.clear();
    index_.clear();
    holes_ = 0;
}

void HookList::Compact() {
    if (passes_ > 0 || holes_ == 0) {
        return;
    }
    std::size_t kept = 0;
    for (Behaviour* behaviour : entries_) {
        if (behaviour != nullptr) {
            index_[behaviour] = kept;
            // `kept` never overtakes the slot being read, so the list can be rewritten in place.
            entries_[kept++] = behaviour;
        }
    }
    entries_.resize(kept);
    holes_ = 0;
}

}  // namespace platform
