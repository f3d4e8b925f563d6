#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/runtime/maths/Rect.h"
#include "platform/runtime/maths/Vector2.h"

namespace platform {

class Component;
class GameObject;

// Everything a layout tree's rebuild reads, word for word: which objects and components take part and in
// what order, whether each is enabled, every rectangle and position, the layout settings, what each
// element says of its size (a label by what its size follows from, as asking it costs a text layout) and
// the rectangle the tree hangs in. Two equal snapshots rebuild alike; values are kept by their bits, so
// only a value that changed makes them differ.
class LayoutSnapshot {
public:
    // Takes the tree below and including `root`, as the rebuild walks it (active objects only).
    void Take(const GameObject& root);
    // Forgets what was taken: an empty snapshot equals no taken one.
    void Clear() { words_.clear(); }
    bool empty() const { return words_.empty(); }
    // Marks the snapshot as one that equals no other: part of the tree cannot say what it follows.
    void Unsettle() { unsettled_ = true; }
    bool operator==(const LayoutSnapshot& other) const {
        return !unsettled_ && !other.unsettled_ && words_ == other.words_;
    }

    void Add(std::uint64_t word) { words_.push_back(word); }
    void Add(float value);
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void Add(bool value) { Add(static_cast<std::uint64_t>(value ? 1 : 0)); }
    void Add(const void* pointer) {
        Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
    }
    void Add(Vector2 value);
    void Add(const Rect& value);
    void Add(std::string_view text);

private:
    void AddObject(const GameObject& object);
    void AddComponent(const Component& component);

    std::vector<std::uint64_t> words_;
    bool unsettled_ = false;
};

}  // namespace platform
