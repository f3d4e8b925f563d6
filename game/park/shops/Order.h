#pragma once

#include "game/characters/stacks/TrashType.h"
#include "platform/core/objects/Ref.h"

class VisitorUnit;

namespace TALMERIX {

class SnackShopTable;

// One seat's food order, owned by its table.
class Order {
public:
    // A seated visitor placed this order.
    bool isSitting = false;
    // The food wanted; None when the seat has no order.
    TrashType orderFood = TrashType::None;
    bool isServeComplete = false;
    platform::Ref<VisitorUnit> visitor;
    platform::Ref<SnackShopTable> table;
    // The seat; -1 until an order is placed.
    int seatNum = -1;

    // Back to an empty seat's order, the seat number kept.
    void Reset() {
        orderFood = TrashType::None;
        isServeComplete = false;
        isSitting = false;
        visitor = {};
        table = {};
    }
};

}  // namespace TALMERIX
