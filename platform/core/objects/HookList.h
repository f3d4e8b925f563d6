#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace platform {

class Behaviour;

// The behaviours that receive one per-frame hook, in the order they were enabled. Removal during a pass
// only clears the slot; the pass compacts the list when it is done, so iteration never skips or repeats.
class HookList {
    std::vector<Behaviour*> entries_;
    std::unordered_map<const Behaviour*, std::size_t> index_;
    std::size_t holes_ = 0;
    int passes_ = 0;

public:
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    // Calls `fn` on every behaviour in the list, including those added during the pass.
    template <typename Fn>
    void ForEach(Fn&& fn) {
        ++passes_;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (Behaviour* behaviour = entries_[i]) {
                fn(*behaviour);
            }
        }
        --passes_;
        Compact();
    }
    std::size_t size() const { return entries_.size() - holes_; }
    void Clear();

private:
    void Compact();
};

}  // namespace platform
