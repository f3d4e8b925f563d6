/*
 * Runs one table through its cycle: visitors walk to a chair, sit and order, a carrier serves
 * them, they eat together, then leave wrappers behind that keep the table dirty until they are
 * collected. The index into the chair points, the food points and the visitor list is the seat
 * number, and seatNumDic finds it again from a visitor. Serving marks an order complete before its
 * food has landed, so the meal waits for the foods themselves. Routines and callbacks that outlast
 * a frame hold references and test them again, because an upgrade can remove a table or visitor
 * midway.
 */
#include "game/park/shops/SnackShopTable.h"

#include <algorithm>
#include <functional>

#include "game/characters/avatar/Player.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/ServeWorker.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingOperatingTimer.h"
#include "game/park/shops/SnackShop.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/physics/LayerMask.h"

namespace TALMERIX {

namespace {
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::Stackable::Trashes;
using TALMERIX::Component::Worker::ServeWorker;
using TALMERIX::Component::Worker::ServingState;

// Seconds between two foods a carrier puts down, and before a cleaned table takes visitors again.
constexpr float kServeSeconds = 0.12f;
constexpr float kCleanSeconds = 0.5f;

// Guards ServeItem, since carriers can hold other kinds of item in the same stack.
bool IsFood(TrashType kind) {
    return kind == TrashType::FoodA || kind == TrashType::FoodB;
}

// Every active transform under `root` (itself included) whose name holds `part`, by name.
std::vector<platform::Ref<platform::Transform>> PointsNamed(platform::Transform& root,
                                                            const std::string& part) {
    std::vector<platform::Transform*> found;
    // An inactive transform ends the walk for its whole branch, so points under a hidden part are
    // not collected. It is a std::function because a lambda has no name to call itself by.
    std::function<void(platform::Transform&)> walk = [&](platform::Transform& at) {
        if (!at.gameObject().activeInHierarchy()) {
            return;
        }
        if (at.name().find(part) != std::string::npos) {
            found.push_back(&at);
        }
        for (platform::Transform* child : at.children()) {
            walk(*child);
        }
    };
    walk(root);
    // Names decide the seat numbers: the first chair point by name belongs to the first food point
    // by name, so both sets must be named in the same order.
    std::stable_sort(
        found.begin(), found.end(),
        [](const platform::Transform* a, const platform::Transform* b) { return a->name() < b->name(); });
    return {found.begin(), found.end()};
}

// The height difference is dropped so that the figure stays upright. When the target is straight
// above or below, no direction is left and the old rotation stays.
void FaceFlat(platform::Transform& who, platform::Vector3 target) {
    platform::Vector3 look = target - who.position();
    look.y = 0.0f;
    if (look.sqrMagnitude() > 0.0f) {
        who.set_rotation(platform::Quaternion::LookRotation(look));
    }
}

void PlayAt(Sound::SFX sfx, platform::Vector3 at) {
    Sound::SoundManager::Instance().PlaySFXOneShot(sfx, at).Forget();
}
}  // namespace

// Finds the counter before OnEnable needs it for listing the table, and gives the order list one
// blank entry per seat.
void SnackShopTable::Awake() {
    snackShop = gameObject().GetComponentInParent<SnackShop>(true);
    animator = gameObject().GetComponent<platform::Animator>();
    buildingOperating = gameObject().GetComponent<BuildingOperatingTimer>();
    orderList.assign(static_cast<std::size_t>(maxCount), Order{});
    CollectPoints();
    WorkerManager::Instance().snackShopTables.emplace_back(this);
}

void SnackShopTable::CollectPoints() {
    putFoodOnTablePoints = PointsNamed(transform(), "tablePoint");
    putVisitorOnTablePoints = PointsNamed(transform(), "chairPoint");
}

void SnackShopTable::OnEnable() {
    if (snackShop) {
        auto& tables = snackShop->tableList;
        // The table may already be listed, and a second entry would shift the indices that pair
        // old and new tables in an upgrade.
        if (std::none_of(tables.begin(), tables.end(), [this](const auto& t) { return t.Get() == this; })) {
            tables.emplace_back(this);
        }
    }
}

void SnackShopTable::OnDisable() {
    if (snackShop) {
        std::erase_if(snackShop->tableList, [this](const auto& t) { return !t || t.Get() == this; });
    }
    // Ends the wait between two foods, so a serving task does not go on at a table that is
    // switched off.
    if (cancellationToken) {
        cancellationToken->Cancel();
    }
    // Left set, the flag would make StartEating refuse the next meal once the table is back.
    isEating = false;
}

// True only for a full table. With maxCount 4, three seated and served diners give false, and the
// fourth must also sit and be served before the meal can start.
bool SnackShopTable::isCheckAllComplete() const {
    const auto seated =
        std::count_if(orderList.begin(), orderList.end(), [](const Order& o) { return o.isSitting; });
    return seated >= maxCount &&
           std::all_of(orderList.begin(), orderList.end(), [](const Order& o) { return o.isServeComplete; });
}

// Unlike isCheckAllComplete, this looks at the occupied seats only and expects them at the front
// of the list. With two of four seated, entries 0 and 1 decide. With nobody seated the range is
// empty and the result is true, meaning there is nothing to serve.
bool SnackShopTable::CheckAllOrder() const {
    const auto seated =
        std::count_if(orderList.begin(), orderList.end(), [](const Order& o) { return o.isSitting; });
    return std::all_of(orderList.begin(), orderList.begin() + seated,
                       [](const Order& o) { return o.isServeComplete; });
}

// More than a query: when the food has come, it also clears the visitor's emotion and hides the
// icon.
bool SnackShopTable::IsHaveFood(int index) {
    // The seat's own order tells whether its food came, whichever seat was served first.
    if (index < 0 || index >= static_cast<int>(orderList.size()) ||
        !orderList[static_cast<std::size_t>(index)].isServeComplete) {
        return false;
    }
    if (index < static_cast<int>(_visitors.size())) {
        if (const VisitorUnit* visitor = _visitors[static_cast<std::size_t>(index)].Get();
            visitor && visitor->_visitorUI) {
            visitor->_visitorUI->currentEmotion = Emotion::Null;
            visitor->_visitorUI->IconOnOff(false);
        }
    }
    return true;
}

// Gives -1 for a visitor without an entry, such as one whose seat is still parked during an
// upgrade.
int SnackShopTable::SeatOf(const VisitorUnit& visitor) const {
    const auto found = seatNumDic.find(visitor.GetInstanceID());
    return found == seatNumDic.end() ? -1 : found->second;
}

// The seat is claimed when the visitor sets out, not on arrival, so visitors still walking count
// as occupants. With two already listed, the next one gets seat 2.
void SnackShopTable::SnackShopTable_Visitor_Entrance(VisitorUnit& visitor) {
    if (_visitors.size() >= putVisitorOnTablePoints.size() || !IsTableNotFullOfVisitors()) {
        platform::Log::Error("Visitor count exceeds the number of available table points.");
        return;
    }
    _visitors.emplace_back(&visitor);
    const int seat = static_cast<int>(_visitors.size()) - 1;
    // The agent must be on for the walk to the chair; Sit turns it off again.
    if (visitor.navMeshAgent && !visitor.navMeshAgent->enabled()) {
        visitor.navMeshAgent->set_enabled(true);
    }
    // The callback runs on arrival, when the table or the visitor may be gone, so it holds
    // references instead of raw pointers.
    const platform::Ref<SnackShopTable> self = this;
    const platform::Ref<VisitorUnit> who = &visitor;
    visitor.AddToQueue(
        [self, who, seat] {
            if (self && who) {
                self->Sit(who, seat);
            }
        },
        putVisitorOnTablePoints[static_cast<std::size_t>(seat)]->position());
}

void SnackShopTable::Sit(platform::Ref<VisitorUnit> visitor, int seat) {
    const platform::Transform* chair = putVisitorOnTablePoints[static_cast<std::size_t>(seat)].Get();
    if (chair != nullptr) {
        visitor->transform().set_position(chair->position());
        // Only the chair's turn around the vertical axis is used, so a tilted chair does not tilt
        // the diner.
        visitor->transform().set_rotation(platform::Quaternion::Euler(0.0f, chair->eulerAngles().y, 0.0f));
    }
    if (visitor->navmodifier) {
        visitor->navmodifier->AddAreaToMask(Areas::NotWalkable);
    }
    // Stopping an agent is valid only while it is on the nav mesh, hence the test. It is then
    // disabled so that it cannot pull the diner off the chair. VisitorExit undoes this.
    if (visitor->navMeshAgent) {
        if (visitor->navMeshAgent->isOnNavMesh()) {
            visitor->navMeshAgent->set_isStopped(true);
        }
        visitor->navMeshAgent->set_enabled(false);
    }
    visitor->SetAnim(VisitorUnit::AnimState::isSitRideTalk);
    if (visitor->_visitorUI) {
        visitor->_visitorUI->HungryEmotion(*this, seat);
    }
    if (snackShop && snackShop->building) {
        snackShop->building->LeaveVisitor(*visitor);
    }
    // The table may be about to be replaced, so neither the seat nor the order is recorded here.
    // SnackShop::ReturnVisitor does both on the table that takes over.
    if (snackShop && snackShop->isSelectUpgrade) {
        snackShop->_pendingAction.push_back({this, seat, visitor});
        return;
    }
    seatNumDic[visitor->GetInstanceID()] = seat;
    visitor->OrderFood(*this);
}

// Starts serving when the avatar or a serving worker arrives with something to hand over. A dirty
// table takes no food; a worker who steps up to one is only told that it is near.
void SnackShopTable::OnTriggerEnter(platform::Collider& other) {
    const int layer = other.gameObject().layer();
    const bool avatarLayer = layer == platform::LayerMask::NameToLayer(player);
    const bool workerLayer = layer == platform::LayerMask::NameToLayer("Worker");
    if ((!avatarLayer && !workerLayer) || IsTableFullOfFoods()) {
        return;
    }
    ServeWorker* server = workerLayer ? other.gameObject().GetComponent<ServeWorker>() : nullptr;
    if (isDirty) {
        if (server != nullptr) {
            server->nearSnackShopTable = this;
        }
        return;
    }
    // This also holds when nobody is seated yet, so a carrier at an empty table keeps its foods.
    if (CheckAllOrder()) {
        return;
    }
    if (avatarLayer && Player::IsPlayer(other.gameObject()) && Player::Instance()._isCarriage) {
        cancellationToken = std::make_shared<platform::CancellationTokenSource>();
        // The task gets its own share of the token source, so it keeps a valid token when a later
        // arrival replaces the member.
        StartTask([this, token = cancellationToken] { return ServeFromAvatar(token); }).Forget();
    } else if (server != nullptr && server->workType == Enums::WorkType::Serve &&
               server->serveState == ServingState::ServingToTable && server->CarriedCount() > 0) {
        cancellationToken = std::make_shared<platform::CancellationTokenSource>();
        StartTask([this, token = cancellationToken, who = platform::Ref<ServeWorker>(server)] {
            return ServeFromWorker(token, who);
        }).Forget();
    }
}

// Among several open orders of the same kind, the earliest entry in the list is served first.
Order* SnackShopTable::OpenOrderFor(TrashType kind) {
    for (Order& order : orderList) {
        if (order.orderFood == kind && !order.isServeComplete) {
            return &order;
        }
    }
    return nullptr;
}

// Books the item against an order and returns the seat to bring it to, or -1 when it is not a food
// or nobody waits for its kind. The item itself stays with the carrier; the caller moves it.
int SnackShopTable::ServeItem(const platform::Transform& item) {
    const Trashes* food = item.gameObject().GetComponent<Trashes>();
    Order* order = food && IsFood(food->trashType()) ? OpenOrderFor(food->trashType()) : nullptr;
    if (order == nullptr) {
        return -1;
    }
    // Marked before the food is on its way, so the next item of the same kind goes to another
    // seat.
    order->isSitting = true;
    order->isServeComplete = true;
    if (order->visitor) {
        if (order->visitor->_visitorUI) {
            order->visitor->_visitorUI->IconOnOff(false);
        }
        order->visitor->SetAnim(VisitorUnit::AnimState::isSitRideTalk);
    }
    return order->seatNum;
}

// Goes through the carried stack from the top down and skips items nobody here ordered, so a mixed
// stack can still serve the table.
platform::Task<void> SnackShopTable::ServeFromAvatar(
    std::shared_ptr<platform::CancellationTokenSource> token) {
    Player& avatar = Player::Instance();
    auto& stack = avatar._transportation();
    for (int j = stack.GetObjectCount() - 1; j >= 0 && stack.GetObjectCount() > 0; --j) {
        // The stack can shrink during the delay. If it falls to one item while j is 2, the
        // decrement gives 1 and the clamp makes it 0, which keeps the index inside the stack.
        j = std::min(j, stack.GetObjectCount() - 1);
        platform::Transform* item = stack.Items()[static_cast<std::size_t>(j)];
        if (const int seat = ServeItem(*item); seat >= 0) {
            PutFoodOnTable(seat, *item);
        }
        if (isCheckAllComplete()) {
            // The last foods may still be in flight here; the meal routine waits for them.
            StartEating(*this);
            co_return;
        }
        co_await platform::Tasks::Delay(kServeSeconds, platform::DelayType::DeltaTime, token->Token());
    }
}

platform::Task<void> SnackShopTable::ServeFromWorker(std::shared_ptr<platform::CancellationTokenSource> token,
                                                     platform::Ref<ServeWorker> server) {
    // Here j only limits the number of tries. The item looked at is the back of the stack, the
    // same one PutWorkerFoodOnTable removes. The worker is tested again on each pass, since it may
    // disappear during the delay.
    for (int j = server->CarriedCount() - 1; j >= 0 && server && server->CarriedCount() > 0; --j) {
        const platform::Ref<platform::Transform> item = server->trashStack.back();
        if (const int seat = item ? ServeItem(*item) : -1; seat >= 0) {
            PutWorkerFoodOnTable(seat, *server);
        }
        if (isCheckAllComplete()) {
            StartEating(*this);
            co_return;
        }
        co_await platform::Tasks::Delay(kServeSeconds, platform::DelayType::DeltaTime, token->Token());
    }
}

void SnackShopTable::PutWorkerFoodOnTable(int seat, ServeWorker& server) {
    PlayAt(Sound::SFX::SE_CollectTube, server.transform().position());
    const platform::Ref<platform::Transform> food = server.trashStack.back();
    // The food leaves the stack before its flight starts, so the next pass sees the item below it.
    server.trashStack.pop_back();
    if (const platform::Transform* point = FoodPoint(seat)) {
        FaceFlat(server.transform(), point->position());
    }
    if (server.trashStack.empty()) {
        server.InitState();
    }
    StartTask([this, food, seat] { return FlyFood(food, seat, false); }).Forget();
}

void SnackShopTable::PutFoodOnTable(int seat, platform::Transform& food) {
    Player& avatar = Player::Instance();
    // The first food the avatar serves completes the snack lesson. From then on ShopOpening starts
    // the counter directly.
    DB::DataManager::tutorialData.SnackShopTutorial = true;
    PlayAt(Sound::SFX::SE_CollectTube, avatar.transform().position());
    avatar._transportation().RemoveObject(food);
    if (const platform::Transform* point = FoodPoint(seat)) {
        FaceFlat(avatar.transform(), point->position());
    }
    StartTask([this, item = platform::Ref<platform::Transform>(&food), seat] {
        return FlyFood(item, seat, true);
    }).Forget();
}

platform::Transform* SnackShopTable::FoodPoint(int seat) const {
    return seat >= 0 && seat < static_cast<int>(putFoodOnTablePoints.size())
               ? putFoodOnTablePoints[static_cast<std::size_t>(seat)].Get()
               : nullptr;
}

platform::Task<void> SnackShopTable::FlyFood(platform::Ref<platform::Transform> food, int seat,
                                             bool fromAvatar) {
    platform::Transform* point = FoodPoint(seat);
    // A seat without a food point sends the food to the table's own transform.
    if (point == nullptr) {
        point = &transform();
    }
    platform::Vector3 destination = point->position();
    destination.y = 0.0f;
    co_await ExtensionMethods::MoveObject(*food, destination, point, false, false, true, {}, true);
    // The food may be gone after the flight. It is listed only on landing, together with its seat,
    // so that both lists share an index, which SnackShop::HandOver uses to place foods on a new
    // table.
    if (food) {
        _foods.push_back(food);
        _foodSeats.push_back(seat);
    }
    // The avatar's stack display is refreshed only for foods that came from it.
    if (!fromAvatar) {
        co_return;
    }
    Player& avatar = Player::Instance();
    if (avatar.objShaker) {
        avatar.objShaker->SetInit();
    }
    avatar._transportation().UpdateQueue();
}

// The flag is set before the routine starts, so further calls during the meal do nothing. The host
// is the object that runs the coroutine: the table itself after serving, the counter after an
// upgrade.
void SnackShopTable::StartEating(platform::Behaviour& host) {
    if (isEating) {
        return;
    }
    isEating = true;
    host.StartCoroutine(FacilityUsingTimerTogether());
}

platform::Routine SnackShopTable::FacilityUsingTimerTogether() {
    const platform::Ref<SnackShopTable> self = this;
    // A table that is gone counts as served, so that the wait ends and the check after it can
    // leave the routine.
    const auto served = [&self] { return !self || self->IsTableFullOfFoods(); };
    co_await platform::WaitUntil(served);
    if (!self) {
        co_return;
    }
    if (buildingOperating) {
        buildingOperating->SetOperatingTimer(true);
    }
    // The duration is read anew each frame, so a change takes effect during the meal. At 10
    // seconds, an elapsed time of 4 fills the image to 0.6. A duration of zero leaves the loop on
    // its first pass, before the division.
    for (float elapsed = 0.0f;; elapsed += platform::Time::deltaTime()) {
        const float using_ =
            snackShop && snackShop->building ? snackShop->building->attractionUsingTimer : 0.0f;
        if (elapsed >= using_) {
            break;
        }
        if (buildingOperating && buildingOperating->fillImage) {
            buildingOperating->fillImage->set_fillAmount(1.0f - elapsed / using_);
        }
        co_await platform::NextFrame{};
        if (!self) {
            co_return;
        }
    }
    if (buildingOperating) {
        buildingOperating->SetOperatingTimer(false);
    }
    for (Order& order : orderList) {
        order.Reset();
    }
    Visitor_Exit();
    isEating = false;
}

// The order matters: wrappers are placed first because they look up seats in seatNumDic, the table
// is marked dirty before its seats are freed so that FreeTable does not offer it, and the visitor
// lists are cleared last.
void SnackShopTable::Visitor_Exit() {
    const std::vector<platform::Ref<VisitorUnit>> diners = _visitors;
    for (const platform::Ref<VisitorUnit>& diner : diners) {
        if (diner) {
            CreateFoodTrash(*diner);
        }
    }
    ReturnFoods();
    // A meal that left no wrapper leaves the table clean.
    if (!_foodsTrashs.empty()) {
        DirtyCheck(true);
    }
    for (const platform::Ref<VisitorUnit>& diner : diners) {
        if (diner) {
            VisitorExit(*diner);
        }
    }
    _visitors.clear();
    seatNumDic.clear();
}

void SnackShopTable::ReturnFoods() {
    for (const platform::Ref<platform::Transform>& food : _foods) {
        if (food) {
            ObjectPool::Instance().ReturnObjectToPool(&food->gameObject());
        }
    }
    _foods.clear();
    _foodSeats.clear();
}

// Wrappers come from the pool under the same key as the counter's default food; the type and the
// visible mesh turn the item into a wrapper. When the pool gives none, that diner simply leaves
// nothing behind.
void SnackShopTable::CreateFoodTrash(VisitorUnit& visitor) {
    const int seat = SeatOf(visitor);
    platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool("Trash");
    auto* wrapper = object ? object->GetComponent<Trashes>() : nullptr;
    if (wrapper == nullptr) {
        return;
    }
    object->SetActive(true);
    // A diner without a known seat drops the wrapper at the table's own position.
    platform::Transform* point = seat >= 0 && seat < static_cast<int>(putFoodOnTablePoints.size())
                                     ? putFoodOnTablePoints[static_cast<std::size_t>(seat)].Get()
                                     : &transform();
    object->transform().SetParent(point, false);
    object->transform().set_localPosition({});
    object->transform().set_localRotation(platform::Quaternion::identity());
    object->transform().set_localScale({1.0f, 1.0f, 1.0f});
    PlayAt(Sound::SFX::SE_TowelThrow, transform().position());
    wrapper->set_trashType(TrashType::FoodTrash);
    const auto stage = static_cast<std::size_t>(DB::DataManager::user.SelectedStage);
    for (std::size_t i = 0; i < wrapper->_foodTrashMeshRenderer.size(); ++i) {
        if (const auto& look = wrapper->_foodTrashMeshRenderer[i]) {
            look->gameObject().SetActive(i == stage);
        }
    }
    wrapper->ResetTrash(nullptr, nullptr, this);
    wrapper->Init();
    _foodsTrashs.emplace_back(wrapper);
}

// Reverses what Sit did to walking, then reports the visitor to the building. An inactive visitor
// skips the walking part but is still reported.
void SnackShopTable::VisitorExit(VisitorUnit& visitor) {
    if (visitor.gameObject().activeInHierarchy()) {
        if (visitor.navmodifier) {
            visitor.navmodifier->RemoveAreaFromMask(Areas::NotWalkable);
        }
        if (visitor.navMeshAgent) {
            // Enabled first, because a disabled agent is not on the nav mesh and the test below
            // would fail.
            visitor.navMeshAgent->set_enabled(true);
            if (visitor.navMeshAgent->isOnNavMesh()) {
                visitor.navMeshAgent->set_isStopped(false);
            }
        }
    }
    if (snackShop && snackShop->building) {
        snackShop->building->PlayingDone(visitor);
    }
}

// The table is cleaned only when the last wrapper has been taken.
void SnackShopTable::GetTrash(Trashes& towel) {
    Trashes::RemoveFrom(_foodsTrashs, towel);
    if (_foodsTrashs.empty()) {
        DirtyCheck(false);
    }
}

// Dirt takes effect at once, while cleaning shows in the animation first and frees the table after
// a delay. Without an animator the call logs and leaves isDirty as it was.
void SnackShopTable::DirtyCheck(bool dirty) {
    if (!animator) {
        platform::Log::Error("Animator없다 + " + gameObject().name() + "<이름, " +
                             (gameObject().activeSelf() ? "True" : "False") + "<존재함?");
        return;
    }
    animator->SetBool("Dirt", dirty);
    if (dirty) {
        isDirty = true;
        return;
    }
    StartTask([this] { return CleanLater(); }).Forget();
}

platform::Task<void> SnackShopTable::CleanLater() {
    co_await platform::Tasks::Delay(kCleanSeconds);
    // Dirtied again meanwhile: it stays dirty.
    if (_foodsTrashs.empty()) {
        isDirty = false;
    }
}

// Prepares an old table for an upgrade. Visitors, orders, seats and foods stay listed for
// SnackShop::HandOver, while wrappers go back to the pool.
void SnackShopTable::TableClean() {
    for (const platform::Ref<platform::Transform>& food : _foods) {
        if (food) {
            // Detached so that the foods do not disappear along with the old model.
            food->SetParent(nullptr);
        }
    }
    for (const platform::Ref<Trashes>& wrapper : _foodsTrashs) {
        if (wrapper) {
            ObjectPool::Instance().ReturnObjectToPool(&wrapper->gameObject());
        }
    }
    _foodsTrashs.clear();
    // Stops a running meal timer. Clearing isEating with it lets the meal be started again after
    // the hand-over.
    StopAllCoroutines();
    isEating = false;
    if (buildingOperating) {
        buildingOperating->SetOperatingTimer(false);
    }
    for (const platform::Ref<VisitorUnit>& diner : _visitors) {
        if (diner && diner->_visitorUI) {
            diner->_visitorUI->Cancel();
            diner->_visitorUI->currentEmotion = Emotion::Null;
            diner->_visitorUI->IconOnOff(false);
        }
    }
}

// Awake sizes the order list from maxCount, so the fields must be read in before it runs. The
// second field is the layer name that OnTriggerEnter compares with.
void SnackShopTable::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("maxCount", maxCount);
    visitor.Field("player", player);
}

}  // namespace TALMERIX
