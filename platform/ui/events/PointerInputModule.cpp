/*
 * Runs a state machine for one pointer over a single PointerEventData, which handlers get by
 * reference. Process stores the frame's position and hit, then goes through press, enter and exit,
 * drag and release in that order, so a frame both pressed and released gives a whole tap. Press
 * chooses the objects that later steps address, Drag may take the press from one of them, and
 * Release or Cancel clears them again. A frame with none of its three flags set sends no events.
 */
#include "platform/ui/events/PointerInputModule.h"

#include <algorithm>

#include "platform/core/loop/Time.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IDropHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace platform {

namespace {

// Two presses on the same object closer than this count as one multiple click.
constexpr float kMultipleClickSeconds = 0.3f;

bool IsAncestorOrSelf(const GameObject& ancestor, const GameObject& object) {
    return object.transform().IsChildOf(ancestor.transform());
}

}  // namespace

void PointerInputModule::Process(const Frame& frame, const RaycastResult& top) {
    data_.delta = frame.position - data_.position;
    data_.position = frame.position;
    data_.pointerCurrentRaycast = top;
    GameObject* hit = top.gameObject.Get();
    if (frame.pressed) {
        Press(hit);
    }
    if (frame.pressed || frame.held || frame.released) {
        HandleEnterExit(hit);
        Drag();
    }
    // Comes after Drag, so the last movement still reaches the dragged object before it hears the
    // end.
    if (frame.released) {
        Release(hit);
        ExitAll();
    }
}

void PointerInputModule::Press(GameObject* hit) {
    data_.eligibleForClick = true;
    // Process measured this from where the pointer was last seen; zeroing it keeps the jump to a
    // new press from counting as movement in this frame's Drag.
    data_.delta = Vector2::zero();
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.pressPosition = data_.position;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    HandleEnterExit(hit);
    // The press goes to the object that handles the down event or, failing that, to the one that
    // would take a click, so objects without a down handler can still be clicked.
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data_, &IPointerDownHandler::OnPointerDown);
    if (pressed == nullptr) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    const float now = Time::unscaledTime();
    const bool again = pressed != nullptr && data_.pointerPress.Get() == pressed &&
                       now - data_.clickTime < kMultipleClickSeconds;
    data_.clickCount = again ? data_.clickCount + 1 : 1;
    data_.clickTime = now;
    data_.pointerPress = Ref<GameObject>(pressed);
    data_.rawPointerPress = Ref<GameObject>(hit);
    // Looked up apart from the press, so a button can take the press while a list around it takes
    // the drag.
    data_.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data_.pointerDrag.Get(), data_, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerInputModule::Drag() {
    GameObject* dragged = data_.pointerDrag.Get();
    if (dragged == nullptr) {
        return;
    }
    const float threshold = static_cast<float>(dragThreshold_);
    // Squared lengths avoid a square root. With the default threshold of 10, a move of (6, 8)
    // gives 36 + 64 = 100, which just starts the drag.
    const bool farEnough = (data_.position - data_.pressPosition).sqrMagnitude() >= threshold * threshold;
    if (!data_.dragging && (farEnough || !data_.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, data_, &IBeginDragHandler::OnBeginDrag);
        data_.dragging = true;
        // An object that both took the press and drags keeps the press and hears up only when the
        // press ends.
        if (data_.pointerPress.Get() != dragged) {
            ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress.Get(), data_,
                                                      &IPointerUpHandler::OnPointerUp);
            data_.eligibleForClick = false;
            data_.pointerPress.Reset();
            data_.rawPointerPress.Reset();
        }
    }
    if (data_.dragging && data_.delta.sqrMagnitude() > 0.0f) {
        ExecuteEvents::Execute<IDragHandler>(data_.pointerDrag.Get(), data_, &IDragHandler::OnDrag);
    }
}

void PointerInputModule::Release(GameObject* hit) {
    GameObject* pressed = data_.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data_, &IPointerUpHandler::OnPointerUp);
    // Looked up from what is under the pointer now: sliding from one button to another before
    // letting go gives the first an up but no click.
    const GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (pressed != nullptr && pressed == clickHandler && data_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data_, &IPointerClickHandler::OnPointerClick);
    }
    data_.eligibleForClick = false;
    data_.pointerPress.Reset();
    data_.rawPointerPress.Reset();
    EndDrag(hit);
}

void PointerInputModule::EndDrag(GameObject* dropTarget) {
    // Drop comes before end of drag, and both before the reset, so the two handlers can still read
    // what was dragged.
    if (data_.dragging && data_.pointerDrag) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(dropTarget, data_, &IDropHandler::OnDrop);
        ExecuteEvents::Execute<IEndDragHandler>(data_.pointerDrag.Get(), data_, &IEndDragHandler::OnEndDrag);
    }
    data_.dragging = false;
    data_.pointerDrag.Reset();
}

// Unlike Release, this sends no click and gives EndDrag no drop target.
void PointerInputModule::Cancel() {
    ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress.Get(), data_,
                                              &IPointerUpHandler::OnPointerUp);
    data_.eligibleForClick = false;
    data_.pointerPress.Reset();
    data_.rawPointerPress.Reset();
    EndDrag(nullptr);
    ExitAll();
}

void PointerInputModule::HandleEnterExit(GameObject* entered) {
    if (entered == nullptr) {
        ExitAll();
        return;
    }
    if (data_.pointerEnter.Get() == entered) {
        return;
    }
    // Objects that hold both the old and the new target stay entered; the rest hear exit or enter.
    std::vector<Ref<GameObject>> kept;
    // Moving from one button to its sibling in the same panel, the first button exits, the panel
    // is kept, and further down only the second button enters.
    for (const Ref<GameObject>& object : data_.hovered) {
        if (object && IsAncestorOrSelf(*object, *entered)) {
            kept.push_back(object);
        } else {
            ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), data_,
                                                        &IPointerExitHandler::OnPointerExit);
        }
    }
    data_.hovered = kept;
    data_.pointerEnter = Ref<GameObject>(entered);
    for (Transform* at = &entered->transform(); at != nullptr; at = at->parent()) {
        GameObject& object = at->gameObject();
        const bool already = std::any_of(kept.begin(), kept.end(),
                                         [&](const Ref<GameObject>& k) { return k.Get() == &object; });
        if (!already) {
            ExecuteEvents::Execute<IPointerEnterHandler>(&object, data_,
                                                         &IPointerEnterHandler::OnPointerEnter);
            data_.hovered.emplace_back(&object);
        }
    }
}

void PointerInputModule::ExitAll() {
    // Works on a copy with the state cleared first, so handlers see nothing as entered and changes
    // to the list cannot upset the loop.
    const std::vector<Ref<GameObject>> hovered = data_.hovered;
    data_.hovered.clear();
    data_.pointerEnter.Reset();
    for (const Ref<GameObject>& object : hovered) {
        ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), data_, &IPointerExitHandler::OnPointerExit);
    }
}

}  // namespace platform
