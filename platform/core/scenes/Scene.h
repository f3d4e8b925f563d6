#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A loaded scene: its name and its root objects in order. Objects that survive scene loads live in a
// scene of their own ("DontDestroyOnLoad").
class Scene {
    std::string name_;
    bool isLoaded_ = false;
    // The roots in hierarchy order from `head_` on; the slots before it held roots taken off the front (a
    // scene is torn down front to back), so that taking the first root moves none of the others.
    std::vector<GameObject*> roots_;
    std::size_t head_ = 0;

public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // True once every object of the file exists; objects of an unloaded scene get no hooks.
    bool isLoaded() const { return isLoaded_; }
    void set_isLoaded(bool loaded);
    // The root objects in hierarchy order (valid until a root is added or taken away).
    std::span<GameObject* const> GetRootGameObjects() const {
        return std::span<GameObject* const>(roots_).subspan(head_);
    }
    int rootCount() const { return static_cast<int>(roots_.size() - head_); }

private:
    friend class Transform;

    // Puts `root` at `index` among the roots (at the end for an index out of range).
    void InsertRoot(GameObject* root, int index);
    // Takes `root` out of the roots; the first root costs the same however many follow it.
    void RemoveRoot(const GameObject* root);
    // The place of `root` among the roots; -1 when it is none of them.
    int IndexOfRoot(const GameObject* root) const;
};

}  // namespace platform
