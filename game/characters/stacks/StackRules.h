#pragma once

#include "game/characters/stacks/TrashType.h"

namespace TALMERIX::Component::Players {

// The avatar's carrying rules: which item may go on a stack, and when the stack counts as full.
class StackRules {
public:
    // Whether an item of `type` may go on a stack of `kind` holding `count` items, at most `maxCount`. An
    // empty stack takes any kind; a goods box goes on any stack (the hub that hands boxes out sets their
    // limit); otherwise the same kind, or cups and food wrappers mixed, below the limit.
    static bool Accepts(TrashType kind, int count, int maxCount, TrashType type);
    // Whether the full-stack icon shows: from 3 goods boxes, or at the limit for any other kind.
    static bool ShowsFull(TrashType kind, int count, int maxCount);
};

}  // namespace TALMERIX::Component::Players
