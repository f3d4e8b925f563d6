#pragma once

#include <string>
#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "game/park/facilities/FacilityAttraction.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"

class FoodShop;

namespace TALMERIX::Component::Stackable {
class Trashes;
}
namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

namespace TALMERIX {

class SnackShopTable;

// A snack shop's counter: it cooks one food at a time for the open orders of its kind, seats the visitors
// its building admits and carries the seated ones over to the new tables of an upgrade.
class SnackShop : public platform::Behaviour, public FacilityAttraction {
public:
    using Trashes = TALMERIX::Component::Stackable::Trashes;
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;

    // A visitor who sat down during an upgrade: its order is placed once the new tables stand.
    struct PendingSeat {
        platform::Ref<SnackShopTable> table;
        int seat = 0;
        platform::Ref<VisitorUnit> visitor;
    };

    // From the start of an upgrade hand-over to its end.
    bool isSelectUpgrade = false;
    // The food this counter makes.
    TrashType foodType = TrashType::None;
    // The counter's pick-up pad.
    platform::Ref<::FoodShop> foodShop;
    // Orders placed for this counter's kind.
    int orderCount = 0;
    // The facility's building on the same object.
    platform::Ref<Building> building;
    // Pool key of the foods.
    std::string key = "Trash";
    // Seats taken during an upgrade hand-over, waiting for the new tables.
    std::vector<PendingSeat> _pendingAction;
    // The active tables.
    std::vector<platform::Ref<SnackShopTable>> tableList;
    // The tables of the old model during an upgrade hand-over.
    std::vector<platform::Ref<SnackShopTable>> upgradetable;
    // The food creation points; the k-th waiting food stands on point k.
    std::vector<platform::Ref<platform::Transform>> foodsCreatePos;
    // The foods waiting on the counter, oldest first; the newest is the top.
    std::vector<platform::Ref<Trashes>> storageStack;

    // Creation point 1, where the tutorial's arrow points.
    platform::Transform* createTrf() const;
    // Foods the counter keeps ready for `openOrders` open orders of its kind.
    int ReadyFoodsFor(int openOrders) const;

    void Start() override;
    // Starts cooking.
    void StartSnackShop(Building& building);
    // Makes one food on the next creation point.
    void CreateGoodsObject();
    // Turns a pooled item into this counter's food.
    void InitializeTrash(Trashes& item);
    // The first table with a free seat that is not dirty; none when every table is taken.
    SnackShopTable* FreeTable() const;

    Kind AttractionKind() const override { return Kind::SnackShop; }
    bool IsServeBlocked() const override { return FreeTable() == nullptr; }
    void Entrance(VisitorUnit& visitor) override;
    // Diners leave from their table once the meal is over.
    void Exit(VisitorUnit& /*visitor*/) override {}
    void BringVisitor(bool preview) override;
    void ReturnVisitor(bool preview) override;
    platform::Animator* SearchAnim(int /*level*/, int /*index*/) override { return nullptr; }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Routine StartTimer();
    int OpenOrders() const;
    void SortTables();
    void HandOver(SnackShopTable& from, SnackShopTable& to);
    void Release(SnackShopTable& table);
};

}  // namespace TALMERIX
