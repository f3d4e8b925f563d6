#pragma once

#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX::Component::Stackable {
class ObjShaker;
}
namespace TALMERIX::Component::UI {
class CanvasSetCam;
}

namespace TALMERIX::Component::Players {

class Player;

// The avatar's carried stack: at most `MaxCount` items of one kind (cups and food wrappers mix; goods
// boxes are limited by the hub that hands them out), held in the avatar's column.
class PlayerObjectTransportation {
public:
    // The avatar's column holder.
    platform::Ref<Stackable::ObjShaker> _objShaker;
    // The avatar.
    platform::Ref<Player> _player;
    // The icon above the avatar.
    platform::Ref<UI::CanvasSetCam> _canvas;
    // Carry limit.
    int MaxCount = 8;
    // The carried items, oldest first; the newest is the top.
    std::vector<platform::Transform*> _objStack;
    // Kind of the stack: set by the first item; None when emptied by `UpdateQueue` and at start.
    TrashType _tObjType = TrashType::None;

    // Binds the stack to its avatar, column and icon.
    void Attach(Player& player, Stackable::ObjShaker* objShaker, UI::CanvasSetCam* canvas);
    // At the avatar's start: the stack begins empty and of no kind.
    void InitializeOnStart();
    // Whether an item of `type` may go on the stack; an empty stack takes the item's kind.
    bool IsAvaiableAddObject(TrashType type);
    // Takes the item when the rules allow it, with a short vibration; answers whether it was taken.
    bool PickUpObject(TrashType type, platform::Transform& objectTf);
    // Puts the item on the stack and flies it onto the column.
    void AddObject(platform::Transform& objectTf);
    // Gives out the top item when `type` is the stack's kind; the kind stays until `UpdateQueue`.
    bool GetObject(TrashType type, platform::Transform*& objectTf);
    // Takes `objectTf` out of the stack wherever it stands; the kind stays until `UpdateQueue`.
    bool RemoveObject(platform::Transform& objectTf);
    // After a receiver took items: an emptied stack ends the carrying pose and loses its kind.
    void UpdateQueue();
    int GetObjectCount() const { return static_cast<int>(_objStack.size()); }
    TrashType GetTransportableObjectType() const { return _tObjType; }
    // Shows the full-stack icon from 3 goods boxes or at the limit, else hides it.
    void SetMaxIcon(int count);
    // The carried items, oldest first.
    const std::vector<platform::Transform*>& Items() const { return _objStack; }

private:
    // What every add and removal changes: the icon and the carrying flag.
    void OnStackChanged();
    // Flies one added item to its spot on the column.
    platform::Task<void> StackAdd(platform::Ref<platform::Transform> item, TrashType kind);
    // An item that landed on a holder that is no longer in use moves to the current one.
    void Reseat(platform::Transform& item, TrashType kind);
};

}  // namespace TALMERIX::Component::Players
