/*
 * Keeps the list of carried items and brings their objects onto the column. An item joins the list
 * first and flies afterwards, so the list can be ahead of what the column shows. Removals leave
 * the kind alone; the receiver has to call UpdateQueue when it is done, which clears the kind once
 * the list is empty.
 */
#include "game/characters/stacks/PlayerObjectTransportation.h"

#include <algorithm>

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/characters/stacks/StackRules.h"
#include "game/characters/stacks/Trashes.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/sound/Vibration.h"
#include "game/interface/hud/CanvasSetCam.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Component::Players {

using platform::Transform;

void PlayerObjectTransportation::Attach(Player& player, Stackable::ObjShaker* objShaker,
                                        UI::CanvasSetCam* canvas) {
    _player = &player;
    _objShaker = objShaker;
    _canvas = canvas;
}

void PlayerObjectTransportation::InitializeOnStart() {
    _tObjType = TrashType::None;
}

bool PlayerObjectTransportation::IsAvaiableAddObject(TrashType type) {
    if (!StackRules::Accepts(_tObjType, GetObjectCount(), MaxCount, type)) {
        return false;
    }
    if (_objStack.empty()) {
        // The question itself sets the kind of an empty stack, even if the caller adds nothing
        // afterwards.
        _tObjType = type;
    }
    return true;
}

bool PlayerObjectTransportation::PickUpObject(TrashType type, Transform& objectTf) {
    if (!IsAvaiableAddObject(type)) {
        return false;
    }
    AddObject(objectTf);
    Vibration::Vibrate();
    return true;
}

void PlayerObjectTransportation::AddObject(Transform& objectTf) {
    // Must come before StackAdd, which takes the item's place from a count that includes it.
    _objStack.push_back(&objectTf);
    OnStackChanged();
    const auto* item = objectTf.gameObject().GetComponent<Stackable::Trashes>();
    // The item's own type is preferred, because a mixed stack can hold items that differ from its
    // kind.
    StackAdd(platform::Ref<Transform>(&objectTf), item != nullptr ? item->trashType() : _tObjType).Forget();
}

platform::Task<void> PlayerObjectTransportation::StackAdd(platform::Ref<Transform> item, TrashType kind) {
    const platform::Ref<Stackable::ObjShaker> shaker = _objShaker;
    if (!shaker || !shaker->objHolder) {
        co_return;
    }
    // Read before the flight, since further items may be added or taken while this one is in the
    // air.
    const int count = GetObjectCount();
    const platform::Vector3 spot = shaker->SetHolderChildPos(count, kind);
    // The stack lives as long as its avatar; the flight outlives neither the item nor the column.
    const platform::Ref<Player> player = _player;
    co_await ExtensionMethods::MoveObject(*item, spot, shaker->objHolder.Get(), false, true);
    // The members belong to the avatar's stack, so nothing of it may be touched after the wait
    // unless the avatar still lives.
    if (!player || !item || !shaker) {
        co_return;
    }
    Reseat(*item, kind);
    shaker->SetAngle();
}

// Needed when HolderSet changed the holder during the flight. The place comes from the current
// list: a cup at index 4 goes to 0.15 * 4 = 0.6. An item that has left the list meanwhile is not
// moved.
void PlayerObjectTransportation::Reseat(Transform& item, TrashType kind) {
    Transform* holder = _objShaker->objHolder.Get();
    if (holder == nullptr || item.parent() == holder) {
        return;
    }
    for (std::size_t i = 0; i < _objStack.size(); ++i) {
        if (_objStack[i] == &item) {
            item.SetParent(holder);
            item.set_localPosition(
                {0.0f, Stackable::ObjShaker::SpacingOf(kind) * static_cast<float>(i), 0.0f});
            // SetAngle leans by child index, so it has to match the index in the list.
            item.SetSiblingIndex(static_cast<int>(i));
            return;
        }
    }
}

bool PlayerObjectTransportation::GetObject(TrashType type, Transform*& objectTf) {
    // Cleared first, so a refusal never leaves an old pointer with the caller.
    objectTf = nullptr;
    if (type != _tObjType || _objStack.empty()) {
        return false;
    }
    objectTf = _objStack.back();
    _objStack.pop_back();
    OnStackChanged();
    return true;
}

bool PlayerObjectTransportation::RemoveObject(Transform& objectTf) {
    const auto found = std::find(_objStack.begin(), _objStack.end(), &objectTf);
    if (found == _objStack.end()) {
        return false;
    }
    _objStack.erase(found);
    OnStackChanged();
    return true;
}

void PlayerObjectTransportation::UpdateQueue() {
    // Items still on the stack keep both the pose and the kind.
    if (!_objStack.empty()) {
        return;
    }
    if (_player) {
        _player->SetAnimState();
    }
    _tObjType = TrashType::None;
}

void PlayerObjectTransportation::SetMaxIcon(int count) {
    if (!_canvas) {
        return;
    }
    if (StackRules::ShowsFull(_tObjType, count, MaxCount)) {
        _canvas->SetIcon(PlayerIconType::Max);
    } else {
        _canvas->IconOnOff(false);
    }
}

void PlayerObjectTransportation::OnStackChanged() {
    SetMaxIcon(GetObjectCount());
    if (_player) {
        _player->_isCarriage = !_objStack.empty();
    }
}

}  // namespace TALMERIX::Component::Players
