#include "platform/ui/layout/LayoutRebuilder.h"

#include <cstddef>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutCast.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform {

namespace {

// Calls `visit` with each live component of the object that is a `T`, in component order (sizing and
// placing add and remove no components).
template <typename T, typename Visit>
void ForEachLive(const GameObject& object, Visit&& visit) {
    for (const auto& component : object.components()) {
        if (T* typed = LayoutCast<T>::Of(*component); typed && LayoutUtility::IsLive(*component)) {
            visit(*typed);
        }
    }
}

// The first live component of the object that is a `T`, or nullptr.
template <typename T>
T* FirstLive(const GameObject& object) {
    T* first = nullptr;
    ForEachLive<T>(object, [&first](T& typed) {
        if (first == nullptr) {
            first = &typed;
        }
    });
    return first;
}

// Calls `visit` with each active child object, in sibling order; by index, so that a list that changed
// under a visit is never read past its end.
template <typename Visit>
void ForEachActiveChild(const GameObject& object, Visit&& visit) {
    const std::vector<Transform*>& children = object.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (child.activeInHierarchy()) {
            visit(child);
        }
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(layoutRoot.gameObject(), axis);
        Control(layoutRoot.gameObject(), axis);
    }
}

void LayoutRebuilder::RebuildIfRoot(const Behaviour& controller) {
    const GameObject& object = controller.gameObject();
    const ILayoutController* first = FirstLive<ILayoutController>(object);
    if (first == nullptr || LayoutCast<const ILayoutController>::Of(controller) != first) {
        return;
    }
    const Transform* parent = object.transform().parent();
    if (parent != nullptr && FirstLive<LayoutGroup>(parent->gameObject()) != nullptr) {
        return;
    }
    if (RectTransform* rect = LayoutCast<RectTransform>::First(object)) {
        ForceRebuildLayoutImmediate(*rect);
    }
}

void LayoutRebuilder::Calculate(GameObject& object, int axis) {
    ForEachActiveChild(object, [axis](GameObject& child) { Calculate(child, axis); });
    ForEachLive<ILayoutElement>(object, [axis](ILayoutElement& element) {
        axis == 0 ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
    });
}

void LayoutRebuilder::Control(GameObject& object, int axis) {
    for (const bool selfPass : {true, false}) {
        ForEachLive<ILayoutController>(object, [axis, selfPass](ILayoutController& controller) {
            if (controller.isSelfController() == selfPass) {
                axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
            }
        });
    }
    ForEachActiveChild(object, [axis](GameObject& child) { Control(child, axis); });
}

}  // namespace platform
