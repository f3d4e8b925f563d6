/*
 * Runs layout passes over a tree of objects and decides each frame whether a tree needs them. For
 * each axis, Calculate lets the elements work out sizes from the leaves up, then Control lets the
 * controllers place from the root down. RebuildIfRoot narrows the calls of many controllers to one
 * per object, leaves the work to a group on the parent if there is one, and compares snapshots to
 * pass over a tree that has come to rest. The counters and the rectangle comparison serve only the
 * check that such a tree would indeed have stayed put.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include <array>
#include <bit>
#include <cstddef>
#include <vector>

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/ILayoutController.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutCast.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutSnapshot.h"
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
    // The visit cannot stop early, so later matches are visited too and left alone.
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

// Starts at the given rectangle without looking for a layout above it, and asks no snapshot, so it
// does the full work at every call.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(layoutRoot.gameObject(), axis);
        Control(layoutRoot.gameObject(), axis);
    }
}

void LayoutRebuilder::RebuildIfRoot(const Behaviour& controller, LayoutSnapshot& settled) {
    GameObject& object = controller.gameObject();
    const ILayoutController* first = FirstLive<ILayoutController>(object);
    // Several controllers on one object may each call this, and only the first live one goes on. A
    // disabled controller is never the first live one, so its call ends here as well.
    if (first == nullptr || LayoutCast<const ILayoutController>::Of(controller) != first) {
        return;
    }
    const Transform* parent = object.transform().parent();
    // Only the direct parent is looked at, and only for a group: a parent with nothing but a size
    // fitter leaves this object to start its own rebuild.
    if (parent != nullptr && FirstLive<LayoutGroup>(parent->gameObject()) != nullptr) {
        return;
    }
    RectTransform* rect = LayoutCast<RectTransform>::First(object);
    if (rect == nullptr) {
        return;
    }
    // Kept between calls so that its storage is reused; Take clears the words first, so nothing
    // carries over from another tree.
    thread_local LayoutSnapshot now;
    now.Take(object);
    if (!settled.empty() && now == settled) {
        ++passedOver_;
        if (checkPassedOver_) {
            CheckPassedOver(object, *rect);
        }
        return;
    }
    ForceRebuildLayoutImmediate(*rect);
    // The tree is taken again after the rebuild and kept only if it equals what went in. After a
    // change, the first frame moves things and clears `settled`, the second rebuilds to the same
    // words and keeps them, and the third is passed over. An unsettled snapshot equals nothing, so
    // it is cleared here every time.
    settled.Take(object);
    if (!(settled == now)) {
        settled.Clear();
    }
}

void LayoutRebuilder::CheckPassedOverTrees(bool on) {
    checkPassedOver_ = on;
    passedOver_ = 0;
    passedOverMoved_ = 0;
}

void LayoutRebuilder::CheckPassedOver(GameObject& root, RectTransform& rect) {
    const std::vector<PlacedRect> before = PlacedRects(root);
    ForceRebuildLayoutImmediate(rect);
    if (PlacedRects(root) != before) {
        ++passedOverMoved_;
        Log::Error("Layout " + root.name() + " was passed over, but a rebuild moved it");
    }
}

std::vector<LayoutRebuilder::PlacedRect> LayoutRebuilder::PlacedRects(const GameObject& root) {
    std::vector<PlacedRect> placed;
    for (const RectTransform* rect : root.GetComponentsInChildren<RectTransform>(true)) {
        const Vector3 local = rect->transform().localPosition();
        const std::array<float, 11> values = {rect->anchorMin().x,
                                              rect->anchorMin().y,
                                              rect->anchorMax().x,
                                              rect->anchorMax().y,
                                              rect->pivot().x,
                                              rect->pivot().y,
                                              rect->sizeDelta().x,
                                              rect->sizeDelta().y,
                                              local.x,
                                              local.y,
                                              local.z};
        // Comparing bits makes a NaN equal to itself, where comparing floats would report an
        // untouched rectangle as moved.
        placed.push_back({rect, std::bit_cast<std::array<std::uint32_t, 11>>(values)});
    }
    return placed;
}

// Children come first because a group adds up its children's sizes, which must already be this
// pass's values when its own turn comes.
void LayoutRebuilder::Calculate(GameObject& object, int axis) {
    ForEachActiveChild(object, [axis](GameObject& child) { Calculate(child, axis); });
    ForEachLive<ILayoutElement>(object, [axis](ILayoutElement& element) {
        axis == 0 ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
    });
}

void LayoutRebuilder::Control(GameObject& object, int axis) {
    // Controllers of the object's own size go first, so that a group on the same object divides up
    // the final size and not the one from before. The children follow last, once this object has
    // placed them.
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
