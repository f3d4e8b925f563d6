#pragma once

#include <string>
#include <vector>

namespace platform {

class GameObject;

// A loaded scene: its name and its root objects in order. Objects that survive scene loads live in a
// scene of their own ("DontDestroyOnLoad").
class Scene {
    std::string name_;
    bool isLoaded_ = false;
    std::vector<GameObject*> roots_;

public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // True once every object of the file exists; objects of an unloaded scene get no hooks.
    bool isLoaded() const { return isLoaded_; }
    void set_isLoaded(bool loaded) { isLoaded_ = loaded; }
    // The root objects in hierarchy order.
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class Transform;
};

}  // namespace platform
