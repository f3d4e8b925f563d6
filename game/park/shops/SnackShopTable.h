#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "game/park/shops/Order.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/render/animation/Animator.h"

class VisitorUnit;

namespace TALMERIX::Component::Worker {
class ServeWorker;
}

namespace TALMERIX {

class SnackShop;
class BuildingOperatingTimer;

// A snack-shop table: two seats with their orders, the food carried to them, the meal and the wrappers
// it leaves.
class SnackShopTable : public platform::Behaviour {
public:
    // Order slot of each seated visitor, by visitor instance.
    std::map<int, int> seatNumDic;
    // One order per seat.
    std::vector<Order> orderList;
    // The counter of the shop the table belongs to.
    platform::Ref<SnackShop> snackShop;
    // The table's animator; its bool "Dirt" shows the dirty look.
    platform::Ref<platform::Animator> animator;
    // The table's use-time gauge, when it has one.
    platform::Ref<BuildingOperatingTimer> buildingOperating;
    // Seats per table.
    int maxCount = 2;
    // The foods standing on the table, in the order they landed.
    std::vector<platform::Ref<platform::Transform>> _foods;
    // The seat each food of `_foods` was served to.
    std::vector<int> _foodSeats;
    // The wrappers left on the table and not yet taken.
    std::vector<platform::Ref<TALMERIX::Component::Stackable::Trashes>> _foodsTrashs;
    // The visitors given a seat, by seat index.
    std::vector<platform::Ref<VisitorUnit>> _visitors;
    // The seats' food points and chair points, by name.
    std::vector<platform::Ref<platform::Transform>> putFoodOnTablePoints;
    std::vector<platform::Ref<platform::Transform>> putVisitorOnTablePoints;
    // Layer name of the avatar.
    std::string player = "Player";
    // Wrappers lie on the table.
    bool isDirty = false;
    // Cancels the delays of the serving tasks; a new one for each serving task.
    std::shared_ptr<platform::CancellationTokenSource> cancellationToken;
    // A meal runs (or waits for its last food) on this table.
    bool isEating = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsTableNotFullOfVisitors() const { return static_cast<int>(_visitors.size()) < maxCount; }
    bool IsTableFullOfFoods() const { return static_cast<int>(_foods.size()) >= maxCount; }
    // Every seat holds an order and every order is served.
    bool isCheckAllComplete() const;
    // Every placed order is served (true with none placed).
    bool CheckAllOrder() const;
    // Whether the food of seat `index` was served; when it was, its visitor stops waiting for it.
    bool IsHaveFood(int index);
    // The seat of `visitor`, or -1.
    int SeatOf(const VisitorUnit& visitor) const;
    // Seats `visitor` on the next free seat; it walks there, sits and orders.
    void SnackShopTable_Visitor_Entrance(VisitorUnit& visitor);
    // A carrier took one of the table's wrappers.
    void GetTrash(TALMERIX::Component::Stackable::Trashes& towel);
    // Shows the dirty look; a table cleaned is free again half a second later.
    void DirtyCheck(bool dirty);
    // Before the model swap of an upgrade: foods detached, wrappers gone, meal and moods stopped.
    void TableClean();
    // The meal: waits for every food, runs the use time, leaves wrappers and sends the diners on.
    platform::Routine FacilityUsingTimerTogether();
    // Starts the meal unless one runs on this table; `host` runs it.
    void StartEating(platform::Behaviour& host);
    // A diner gets up and walks on to its next facility.
    void VisitorExit(VisitorUnit& visitor);

    void OnTriggerEnter(platform::Collider& other) override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void CollectPoints();
    void Sit(platform::Ref<VisitorUnit> visitor, int seat);
    platform::Task<void> ServeFromAvatar(std::shared_ptr<platform::CancellationTokenSource> token);
    platform::Task<void> ServeFromWorker(std::shared_ptr<platform::CancellationTokenSource> token,
                                         platform::Ref<TALMERIX::Component::Worker::ServeWorker> server);
    // Marks the first open order of `item`'s food served; its seat, or -1 when none wants it.
    int ServeItem(const platform::Transform& item);
    // The food point of `seat`, or none.
    platform::Transform* FoodPoint(int seat) const;
    void PutWorkerFoodOnTable(int seat, TALMERIX::Component::Worker::ServeWorker& server);
    // The first open order of `kind`, or none.
    Order* OpenOrderFor(TrashType kind);
    void PutFoodOnTable(int seat, platform::Transform& food);
    platform::Task<void> FlyFood(platform::Ref<platform::Transform> food, int seat, bool fromAvatar);
    void Visitor_Exit();
    void CreateFoodTrash(VisitorUnit& visitor);
    platform::Task<void> CleanLater();
    void ReturnFoods();
};

}  // namespace TALMERIX
