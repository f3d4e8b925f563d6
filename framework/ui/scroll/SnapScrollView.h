#pragma once

#include <vector>

#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"

namespace Orrivane::UI {

// A horizontal scroll view over a row of items of one width: when a drag ends slowly, or a free scroll
// slows down, it glides to the nearest item and reports its index; code may also send it to an item. The
// owner calls Init and ResetItemNormals before use.
class SnapScrollView : public platform::ScrollRect {
public:
    // The content's row, the source of the spacing (may be absent).
    platform::Ref<platform::HorizontalLayoutGroup> HLG_Contents;
    // One item, the source of the item width.
    platform::Ref<platform::RectTransform> RTF_Item;
    // Glide progress over normalised time.
    platform::AnimationCurve _curve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Speed below which a free scroll starts a glide.
    float _snapLimitVelocity = 100.0f;
    // Seconds of a glide.
    float _snapLimitDuration = 0.25f;
    // Speed below which the end of a drag starts a glide.
    float _snapThreshold = 10.0f;
    // Drags are ignored while set.
    bool DragLock = false;

    // Raised when a drag begins.
    platform::Event<> OnBeginScrollEvent;
    // Raised when a glide has landed.
    platform::Event<> OnEndedScrollEvent;
    // Raised with the new item index.
    platform::Event<int> OnChangeItemIndexEvent;

    // Seconds of a glide that code asks for.
    static constexpr float GO_ITEM_SECONDS = 0.25f;

    // Once: measures the item width, the padding and the spacing, and starts watching free scrolls.
    void Init();
    // Lays the content out now and recomputes the items' normalised positions.
    void ResetItemNormals();
    // Sends the view to item `index`, at once or in a glide; an index out of range does nothing.
    void GoItemPos(int index, bool immediate);
    // Sets the current item, reporting a change.
    void SetItemIndex(int index);
    // The current item.
    int ItemIndex() const { return itemIndex_; }
    // How many item positions there are.
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }
    // The items' normalised positions.
    const std::vector<float>& ItemNormals() const { return _itemNormlas; }
    bool IsInited() const { return isInited_; }

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Starts a glide to the nearest item when the speed is low, unless a glide runs or a drag is in progress.
    void OnValueChanged();
    // Starts the glide to the nearest item.
    void StartSnap();
    // The glide to the item nearest the current position.
    platform::Routine Co_Snap();
    // The glide of GoItemPos from the current item to `index`.
    platform::Routine Co_GoItem(float from, int index);
    // Moves the view from `from` to `to` along the curve over `seconds`, landing exactly on `to`.
    platform::Routine Glide(float from, float to, float seconds);
    // The item nearest `position`, the lower one on a tie; -1 without items.
    int NearestItem(float position) const;
    // The width of the viewport (the view's own rectangle without one).
    float ViewportWidth() const;

    float _itemWidth = 0.0f;
    float _spacing = 0.0f;
    float _padding = 0.0f;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    platform::RoutineHandle _coSnap;
    // The glide code asked for; while it runs, the view does not glide to the nearest item on its own.
    platform::RoutineHandle _coGoItem;
    bool isInited_ = false;
    int itemIndex_ = 0;
};

}  // namespace Orrivane::UI
