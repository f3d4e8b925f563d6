#include "platform/core/scenes/Scene.h"

#include <algorithm>

#include "platform/core/objects/GameObject.h"

namespace platform {

void Scene::set_isLoaded(bool loaded) {
    isLoaded_ = loaded;
    GameObject::HierarchyChanged();
}

void Scene::InsertRoot(GameObject* root, int index) {
    const int count = rootCount();
    const int at = index < 0 || index > count ? count : index;
    if (at == 0 && head_ > 0) {
        roots_[--head_] = root;
        return;
    }
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(head_) + at, root);
}

void Scene::RemoveRoot(const GameObject* root) {
    const auto live = roots_.begin() + static_cast<std::ptrdiff_t>(head_);
    if (live != roots_.end() && *live == root) {
        ++head_;
        // The freed slots are given back once they outnumber the roots, which keeps the cost of taking
        // the first root constant over a whole teardown.
        if (head_ * 2 >= roots_.size()) {
            roots_.erase(roots_.begin(), roots_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        return;
    }
    const auto found = std::find(live, roots_.end(), root);
    if (found != roots_.end()) {
        roots_.erase(found);
    }
}

int Scene::IndexOfRoot(const GameObject* root) const {
    const auto live = roots_.begin() + static_cast<std::ptrdiff_t>(head_);
    const auto found = std::find(live, roots_.end(), root);
    return found == roots_.end() ? -1 : static_cast<int>(found - live);
}

}  // namespace platform
