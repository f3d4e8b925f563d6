/*
 * Keeps a list of normalised scroll positions, one an item, and moves the view between them with
 * coroutines. Init measures, ResetItemNormals fills the list, and glides and jumps read their
 * targets from it, so it has to be filled again when the content changes. A snap begins either at
 * the end of a slow drag or from OnValueChanged once a free scroll has slowed, and both pass
 * through StartSnap. The two coroutine handles and the drag flag keep OnValueChanged from starting
 * a snap while something else moves the view.
 */
#include "framework/ui/scroll/SnapScrollView.h"

#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Orrivane::UI {

void SnapScrollView::Init() {
    if (isInited_) {
        // A second pass would add a second listener to onValueChanged.
        return;
    }
    isInited_ = true;
    _itemWidth = RTF_Item ? RTF_Item->rect().width : 0.0f;
    // The margin on either side of an item centred in the view: a view of 400 and an item of 200
    // give 100.
    _padding = (ViewportWidth() - _itemWidth) / 2.0f;
    _spacing = HLG_Contents ? HLG_Contents->spacing() : 0.0f;
    onValueChanged().AddListener([self = platform::Ref<SnapScrollView>(this)](platform::Vector2) {
        if (self) {
            self->OnValueChanged();
        }
    });
}

void SnapScrollView::ResetItemNormals() {
    _itemNormlas.clear();
    if (!content()) {
        return;
    }
    // The width read next must already reflect the items now in the content.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content());
    const float contentWidth = content()->rect().width;
    const float scrollable = contentWidth - ViewportWidth();
    const float step = _itemWidth + _spacing;
    // Content no wider than the view cannot scroll, and items without width cannot step: one position.
    if (scrollable <= 0.0f || step <= 0.0f) {
        if (contentWidth - _padding > 0.0f) {
            _itemNormlas.push_back(0.0f);
        }
        return;
    }
    // With view and items 400 wide, no spacing and a content of 1200, the scrollable width is 800
    // and the positions are 0, 0.5 and 1.
    for (float s = 0.0f; contentWidth - _padding > s; s += step) {
        _itemNormlas.push_back(s / scrollable);
    }
}

void SnapScrollView::GoItemPos(int index, bool immediate) {
    if (index < 0 || index >= TotalItemCount()) {
        return;
    }
    if (immediate) {
        // While the flag is set OnValueChanged returns early, so a change reported during the jump
        // starts no snap.
        _isOnDrag = true;
        set_horizontalNormalizedPosition(_itemNormlas[static_cast<std::size_t>(index)]);
        _isOnDrag = false;
        SetItemIndex(index);
        return;
    }
    // The glide starts from where the current item is; a current item the positions no longer hold starts
    // it from where the view stands.
    const float from = itemIndex_ >= 0 && itemIndex_ < TotalItemCount()
                           ? _itemNormlas[static_cast<std::size_t>(itemIndex_)]
                           : horizontalNormalizedPosition();
    StopCoroutine(_coGoItem);
    _coGoItem = StartCoroutine(Co_GoItem(from, index));
}

void SnapScrollView::SetItemIndex(int index) {
    if (index == itemIndex_) {
        // The index starts at 0, so settling on item 0 first raises no event.
        return;
    }
    itemIndex_ = index;
    OnChangeItemIndexEvent.Invoke(index);
}

void SnapScrollView::OnBeginDrag(platform::PointerEventData& eventData) {
    if (DragLock) {
        return;
    }
    OnBeginScrollEvent.Invoke();
    _isOnDrag = true;
    // A glide left running would keep writing the position against the drag.
    StopCoroutine(_coSnap);
    StopCoroutine(_coGoItem);
    _coSnap = {};
    _coGoItem = {};
    ScrollRect::OnBeginDrag(eventData);
}

void SnapScrollView::OnEndDrag(platform::PointerEventData& eventData) {
    if (DragLock) {
        return;
    }
    _isOnDrag = false;
    ScrollRect::OnEndDrag(eventData);
    const float speed = velocity().x;
    // A faster release coasts on, and OnValueChanged snaps it later. With the defaults, a release
    // at 50 starts nothing here but is already within the limit of 100 used there.
    if (-_snapThreshold <= speed && speed < _snapThreshold) {
        StartSnap();
    }
}

void SnapScrollView::Serialize(platform::FieldVisitor& visitor) {
    ScrollRect::Serialize(visitor);
    visitor.Field("HLG_Contents", HLG_Contents);
    visitor.Field("RTF_Item", RTF_Item);
    visitor.Field("_curve", _curve);
    visitor.Field("_snapLimitVelocity", _snapLimitVelocity);
    visitor.Field("_snapLimitDuration", _snapLimitDuration);
    visitor.Field("_snapThreshold", _snapThreshold);
    visitor.Field("DragLock", DragLock);
}

void SnapScrollView::OnValueChanged() {
    // Glides move the view themselves, so without this test their own changes could start further
    // snaps.
    if (_coSnap.IsRunning() || _coGoItem.IsRunning() || _isOnDrag) {
        return;
    }
    const float speed = velocity().x;
    if (-_snapLimitVelocity <= speed && speed <= _snapLimitVelocity) {
        StartSnap();
    }
}

void SnapScrollView::StartSnap() {
    // Without positions NearestItem returns -1, which Co_Snap would use as an index.
    if (_itemNormlas.empty()) {
        return;
    }
    // The glide places the content itself; coasting on would pull it off the item.
    StopMovement();
    _coSnap = StartCoroutine(Co_Snap());
}

platform::Routine SnapScrollView::Co_Snap() {
    const float from = horizontalNormalizedPosition();
    const int target = NearestItem(from);
    // A snap reports its item before gliding, while Co_GoItem reports on landing.
    SetItemIndex(target);
    co_await Glide(from, _itemNormlas[static_cast<std::size_t>(target)], _snapLimitDuration);
    _coSnap = {};
    OnEndedScrollEvent.Invoke();
}

platform::Routine SnapScrollView::Co_GoItem(float from, int index) {
    co_await Glide(from, _itemNormlas[static_cast<std::size_t>(index)], GO_ITEM_SECONDS);
    SetItemIndex(index);
}

platform::Routine SnapScrollView::Glide(float from, float to, float seconds) {
    // A duration of 0 or less skips the loop, and with it the division, and jumps straight to
    // `to`.
    for (float t = 0.0f; t < seconds; t += platform::Time::deltaTime()) {
        set_horizontalNormalizedPosition(from + _curve.Evaluate(t / seconds) * (to - from));
        co_await platform::NextFrame{};
    }
    set_horizontalNormalizedPosition(to);
}

int SnapScrollView::NearestItem(float position) const {
    int nearest = -1;
    float best = 0.0f;
    for (int i = 0; i < TotalItemCount(); ++i) {
        const float distance = std::abs(_itemNormlas[static_cast<std::size_t>(i)] - position);
        // Strictly less, so the earlier item keeps a tie: with positions 0 and 0.5, a view at 0.25
        // goes to item 0.
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

float SnapScrollView::ViewportWidth() const {
    if (viewport()) {
        return viewport()->rect().width;
    }
    const auto* own = gameObject().GetComponent<platform::RectTransform>();
    return own != nullptr ? own->rect().width : 0.0f;
}

}  // namespace Orrivane::UI
