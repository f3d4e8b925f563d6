/*
 * Runs a snack counter: a timed loop compares the open orders for its food with the foods waiting
 * on the counter and cooks one more when it is short. Arriving visitors are passed to the first
 * free table, which handles seating, serving and the meal. An upgrade comes in two halves.
 * BringVisitor freezes the old tables and remembers them, then ReturnVisitor moves their diners,
 * foods and orders to the new tables by position in the name-sorted list. Between the two,
 * isSelectUpgrade makes tables park new orders in _pendingAction.
 */
#include "game/park/shops/SnackShop.h"

#include <algorithm>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/data/boot/DataManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/shops/FoodShop.h"
#include "game/park/shops/ShopItem.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"

namespace TALMERIX {

namespace {
// Seconds between two looks at the open orders.
constexpr float kCookSeconds = 1.5f;

// The scale is left alone, so a grow-in tween that is already running on the item is not
// disturbed.
void Place(platform::Transform& item, platform::Transform* point) {
    item.SetParent(point, false);
    item.set_localPosition({});
    item.set_localRotation(platform::Quaternion::identity());
}
}  // namespace

// Index 1 is the second entry, so a counter with fewer than two points gives null.
platform::Transform* SnackShop::createTrf() const {
    return foodsCreatePos.size() > 1 ? foodsCreatePos[1].Get() : nullptr;
}

void SnackShop::Start() {
    if (!building) {
        building = gameObject().GetComponent<Building>();
    }
}

// Call it once per start of the counter, since each call adds a StartTimer loop. The object is
// switched on first so that the coroutine has an active host.
void SnackShop::StartSnackShop(Building& shopBuilding) {
    building = &shopBuilding;
    if (!shopBuilding.gameObject().activeSelf()) {
        shopBuilding.gameObject().SetActive(true);
    }
    StartCoroutine(StartTimer());
}

// A counter whose food is neither FoodA nor FoodB sees no orders and so cooks nothing.
int SnackShop::OpenOrders() const {
    const auto [foodA, foodB] = WorkerManager::Instance().FoodOrdersCounts();
    if (foodType == TrashType::FoodA) {
        return foodA;
    }
    return foodType == TrashType::FoodB ? foodB : 0;
}

// With three creation points, five open orders give 3 and two open orders give 2.
int SnackShop::ReadyFoodsFor(int openOrders) const {
    // More open orders than creation points still keep every point cooking.
    return std::min(openOrders, static_cast<int>(foodsCreatePos.size()));
}

// The wait comes first and each pass cooks at most one food. Three open orders at an empty counter
// with three points are met after 1.5, 3 and 4.5 seconds.
platform::Routine SnackShop::StartTimer() {
    while (true) {
        co_await platform::WaitSeconds{kCookSeconds};
        // Dead references go first, because the list's size is both the number of ready foods and
        // the index of the next creation point.
        std::erase_if(storageStack, [](const platform::Ref<Trashes>& food) { return !food; });
        if (static_cast<int>(storageStack.size()) < ReadyFoodsFor(OpenOrders())) {
            CreateGoodsObject();
        }
    }
}

void SnackShop::CreateGoodsObject() {
    const std::size_t point = storageStack.size();
    if (point >= foodsCreatePos.size()) {
        return;
    }
    Trashes* food = ShopItem::TakeGrowing(key, "The snack shop " + gameObject().name());
    if (food == nullptr) {
        return;
    }
    food->Init();
    platform::GameObject* object = &food->gameObject();
    InitializeTrash(*food);
    Place(object->transform(), foodsCreatePos[point].Get());
    // An item the pool hands out while it is still listed here is not added again, or one food
    // would count as two.
    if (std::any_of(storageStack.begin(), storageStack.end(),
                    [food](const auto& f) { return f.Get() == food; })) {
        platform::Log::Error("이미 있음");
        return;
    }
    storageStack.emplace_back(food);
}

// Also called from HandOver, to refresh foods that move to a new table, so the sound plays for
// those too.
void SnackShop::InitializeTrash(Trashes& item) {
    item.set_trashType(foodType);
    Sound::SoundManager::Instance()
        .PlaySFXOneShot(Sound::SFX::SE_TowelThrow, transform().position())
        .Forget();
    const auto stage = static_cast<std::size_t>(DB::DataManager::user.SelectedStage);
    // Shows only the look whose index equals the selected stage. A stage beyond the list leaves
    // every look hidden.
    for (std::size_t i = 0; i < item._foodMeshRenderer.size(); ++i) {
        if (const auto& look = item._foodMeshRenderer[i]) {
            look->gameObject().SetActive(i == stage);
        }
    }
    item.isCarriage = false;
    item.ColOnOff(false);
}

SnackShopTable* SnackShop::FreeTable() const {
    for (const platform::Ref<SnackShopTable>& table : tableList) {
        if (table && table->IsTableNotFullOfVisitors() && !table->isDirty) {
            return table.Get();
        }
    }
    return nullptr;
}

// With no free table the visitor is not taken in. IsServeBlocked reports the same condition, so
// callers can ask beforehand.
void SnackShop::Entrance(VisitorUnit& visitor) {
    SnackShopTable* table = FreeTable();
    if (table == nullptr) {
        return;
    }
    table->SnackShopTable_Visitor_Entrance(visitor);
    ProductionManager::Instance().Tutorial_Building(visitor.visit);
}

// Sorting by name gives old and new tables matching indices, which ReturnVisitor relies on. Names
// compare as text, so a name ending in 10 comes before one ending in 2. Empty references are
// removed first because the comparison dereferences both sides.
void SnackShop::SortTables() {
    std::erase_if(tableList, [](const platform::Ref<SnackShopTable>& table) { return !table; });
    std::stable_sort(tableList.begin(), tableList.end(), [](const auto& a, const auto& b) {
        return a->gameObject().name() < b->gameObject().name();
    });
}

// First half of an upgrade, to be called while the old tables are still listed. A preview changes
// nothing.
void SnackShop::BringVisitor(bool preview) {
    if (preview) {
        return;
    }
    isSelectUpgrade = true;
    SortTables();
    // A repeated call before ReturnVisitor keeps the tables remembered first, as those are the
    // ones holding the diners.
    if (upgradetable.empty()) {
        upgradetable = tableList;
    }
    for (const platform::Ref<SnackShopTable>& table : upgradetable) {
        if (table) {
            table->TableClean();
        }
    }
}

// Second half of an upgrade, for when the new tables have listed themselves. With three old tables
// and two new ones, indices 0 and 1 are handed over and the diners of index 2 are released. A
// table that is at the same index in both lists keeps its state untouched.
void SnackShop::ReturnVisitor(bool preview) {
    if (preview) {
        return;
    }
    SortTables();
    for (std::size_t i = 0; i < upgradetable.size(); ++i) {
        SnackShopTable* old = upgradetable[i].Get();
        if (old == nullptr) {
            continue;
        }
        if (i < tableList.size() && tableList[i].Get() != old) {
            HandOver(*old, *tableList[i]);
        } else if (i >= tableList.size()) {
            Release(*old);
        }
    }
    // This runs after the hand-over, which replaces seatNumDic as a whole and would wipe seats
    // entered earlier. A table not found among the old ones gets an index past the end and so
    // keeps its own visitor.
    for (const PendingSeat& pending : _pendingAction) {
        if (!pending.visitor || !pending.table) {
            continue;
        }
        const auto at = std::find(upgradetable.begin(), upgradetable.end(), pending.table);
        const std::size_t index =
            at == upgradetable.end() ? tableList.size() : static_cast<std::size_t>(at - upgradetable.begin());
        SnackShopTable* table = index < tableList.size() ? tableList[index].Get() : pending.table.Get();
        table->seatNumDic[pending.visitor->GetInstanceID()] = pending.seat;
        pending.visitor->OrderFood(*table);
    }
    _pendingAction.clear();
    isSelectUpgrade = false;
    upgradetable.clear();
}

void SnackShop::HandOver(SnackShopTable& from, SnackShopTable& to) {
    to._visitors = std::move(from._visitors);
    to._foods = std::move(from._foods);
    to._foodSeats = std::move(from._foodSeats);
    to.orderList = std::move(from.orderList);
    to.seatNumDic = std::move(from.seatNumDic);
    // Moved-from containers have no guaranteed content, so the old table is explicitly emptied and
    // its order list refilled with maxCount blank orders.
    from._visitors.clear();
    from._foods.clear();
    from._foodSeats.clear();
    from.seatNumDic.clear();
    from.orderList.assign(static_cast<std::size_t>(from.maxCount), Order{});
    // The moved orders still point at the old table.
    for (Order& order : to.orderList) {
        order.table = &to;
    }
    for (std::size_t k = 0; k < to._foods.size(); ++k) {
        platform::Transform* food = to._foods[k].Get();
        // A food without a recorded seat falls back to its own index.
        const int seat = k < to._foodSeats.size() ? to._foodSeats[k] : static_cast<int>(k);
        if (food == nullptr || seat < 0 || seat >= static_cast<int>(to.putFoodOnTablePoints.size())) {
            continue;
        }
        Place(*food, to.putFoodOnTablePoints[static_cast<std::size_t>(seat)].Get());
        food->set_localScale({1.0f, 1.0f, 1.0f});
        if (auto* item = food->gameObject().GetComponent<Trashes>()) {
            InitializeTrash(*item);
        }
    }
    for (std::size_t k = 0; k < to._visitors.size() && k < to.putVisitorOnTablePoints.size(); ++k) {
        VisitorUnit* diner = to._visitors[k].Get();
        if (diner == nullptr) {
            continue;
        }
        diner->transform().set_position(to.putVisitorOnTablePoints[k]->position());
        if (k < to.putFoodOnTablePoints.size()) {
            platform::Vector3 look = to.putFoodOnTablePoints[k]->position() - diner->transform().position();
            look.y = 0.0f;
            if (look.sqrMagnitude() > 0.0f) {
                diner->transform().set_rotation(platform::Quaternion::LookRotation(look));
            }
        }
    }
    // TableClean stopped any meal, so a full and fully served table starts it again here, with the
    // timer back at zero. The counter hosts the coroutine.
    if (!to.IsTableNotFullOfVisitors() && to.isCheckAllComplete()) {
        to.StartEating(*this);
    }
}

void SnackShop::Release(SnackShopTable& table) {
    // The new model has fewer tables: these diners walk on instead of sitting at no table.
    const std::vector<platform::Ref<VisitorUnit>> diners = std::move(table._visitors);
    table._visitors.clear();
    table.seatNumDic.clear();
    table.orderList.assign(static_cast<std::size_t>(table.maxCount), Order{});
    for (const platform::Ref<VisitorUnit>& diner : diners) {
        if (diner) {
            table.VisitorExit(*diner);
        }
    }
}

void SnackShop::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("foodType", foodType);
    visitor.Field("foodShop", foodShop);
    visitor.Field("foodsCreatePos", foodsCreatePos);
}

}  // namespace TALMERIX
