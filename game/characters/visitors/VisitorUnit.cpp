/*
 * Takes a visitor from spawn to exit as a chain of walks, where the end of one walk triggers the
 * step that starts the next. SetSpawner dresses and resets the visitor, then SetVisit sends it to
 * the ticket office and later to randomly chosen facilities. When a visit ends, NextOrder either
 * loops back to SetVisit or starts the way out through LeaveOrder, GoExit and LeavePark. The steps
 * share the continuation queue, the navigation agent and the current facility in `building`, so a
 * step that changes plan halts the agent and empties the queue before it adds its own
 * continuation.
 */
#include "game/characters/visitors/VisitorUnit.h"

#include <utility>
#include <vector>

#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/characters/visitors/UsableObjController.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/data/boot/DataManager.h"
#include "game/data/components/CharacterModel.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/park/areas/AreaManager.h"
#include "game/park/chairs/Chair.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/FacilityRecord.h"
#include "game/park/shops/Goods.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/Random.h"

namespace {
using platform::Vector3;

// Closer than this to its destination, a visitor has arrived.
constexpr float kArrivalDistance = 0.2f;
// Radius of the spot a visitor jumps on at the main plaza; smaller on the third stage.
constexpr float kPlazaRadius = 2.75f;
constexpr float kPlazaRadiusStage3 = 2.0f;

// Tells NextOrder whether the visit just finished sends the visitor straight out. A facility with
// no attraction data or component counts as no such ride.
bool IsRideOfType123(const VisitorUnit::Building& building) {
    if (!building._attraction || !building._attractionComponent) {
        return false;
    }
    const FacilityAttraction::Kind kind = building._attraction->AttractionKind();
    return kind == FacilityAttraction::Kind::Type1 || kind == FacilityAttraction::Kind::Type2 ||
           kind == FacilityAttraction::Kind::Type3;
}

// Faces `point` turning about the vertical axis only.
void FaceFlat(platform::Transform& turned, Vector3 point) {
    // Lifting or lowering the target to the turned object's own height keeps LookAt from tilting
    // the visitor up or down.
    point.y = turned.position().y;
    turned.LookAt(point);
}

int RollSkin() {
    return VisitorUnit::skinRoll ? VisitorUnit::skinRoll() : platform::Random::Shared().Range(0, 100);
}

Enums::Stage SelectedStage() {
    return TALMERIX::DB::DataManager::user.SelectedStage;
}
}  // namespace

bool VisitorUnit::IsGoodsShop(FacilityKeys key) {
    return key == FacilityKeys::GoodsShop_01 || key == FacilityKeys::GoodsShop_02 ||
           key == FacilityKeys::GoodsShop_03;
}

void VisitorUnit::Awake() {
    // Hidden first, because Dress later parents a pooled model under the visitor and both would
    // show at once.
    if (defaultModeling) {
        defaultModeling->gameObject().SetActive(false);
    }
    navMeshAgent = gameObject().GetComponent<platform::NavMeshAgent>();
    navmodifier = gameObject().GetComponent<NavMeshAreaMaskModifier>();
    visitorAnimCont = gameObject().GetComponent<TALMERIX::Animation::Customer::VisitorAnimController>();
    _usableObjCont = gameObject().GetComponent<UsableObjController>();
}

void VisitorUnit::OnDisable() {
    // Init raises this flag as well, and SetVisit lowers it again when the visitor sets off.
    isTrfMoveStop = true;
}

// The order matters: the old model goes back before Dress takes a new one, Settings runs once the
// new animator is in place, and Init clears the visit state that SetVisit reads.
void VisitorUnit::SetSpawner(VisitorSpawner& spawner) {
    _visitorSpawner = &spawner;
    gameObject().SetActive(true);
    if (navMeshAgent) {
        // Warp places the agent at the transform's present position, so the visitor must already
        // stand at its start point when this is called.
        navMeshAgent->set_enabled(true);
        navMeshAgent->Warp(transform().position());
    }
    ModelingReturn();
    Dress(spawner, true);
    // With lastArea 2 the visitor leaves after 3 completed visits, or after 4 on Stage5.
    maxRideAttraction = TALMERIX::AreaManager::Instance().lastArea + 1;
    if (SelectedStage() == Enums::Stage::Stage5) {
        maxRideAttraction += 1;
    }
    if (visitorAnimCont) {
        visitorAnimCont->Settings(*this);
    }
    Init();
    SetVisit();
}

// Neither Init nor SetVisit runs here, so no facility is chosen, and with the agent off
// MoveToVisitPlace has no effect. The ticket office is set as the facility so that SetAnim has one
// to pass on.
void VisitorUnit::PairSpawn(VisitorSpawner& spawner) {
    _visitorSpawner = &spawner;
    ModelingReturn();
    gameObject().SetActive(true);
    Dress(spawner, false);
    if (visitorAnimCont) {
        visitorAnimCont->Settings(*this);
    }
    building = FacilityManager::Instance().GetBuilding(FacilityKeys::TicketOffice);
    if (navMeshAgent) {
        navMeshAgent->set_enabled(false);
    }
    SetAnim(AnimState::isIdle);
}

void VisitorUnit::Dress(VisitorSpawner& spawner, bool copyAttachPoints) {
    const int roll = RollSkin();
    // The comparison is strict: with vipPercent 10, rolls 0 to 10 pick from the VIP skins and 11
    // to 99 from the normal ones.
    const auto& skins = vipPercent < roll ? spawner.normalSkinData : spawner.vipSkinData;
    // Checked before the random pick, since an empty list has no valid index. Callers run
    // ModelingReturn first, so `modeling` and `anim` are then simply empty.
    if (skins.empty()) {
        platform::Log::Error(
            "VisitorUnit: the stage has no visitor skins of this kind; the visitor stays undressed");
        return;
    }
    const auto& skin =
        skins[static_cast<std::size_t>(platform::Random::Shared().Range(0, static_cast<int>(skins.size())))];
    platform::GameObject* model = ObjectPool::Instance().GetObjectFromPool(skin.skinCode);
    if (model == nullptr) {
        return;
    }
    model->transform().SetParent(&transform(), false);
    // A pooled model may still carry the offset, turn or scale of its last use, so its local
    // transform is set back to neutral under the new parent.
    model->transform().set_localPosition(Vector3::zero());
    model->transform().set_localRotation(platform::Quaternion::identity());
    model->transform().set_localScale(Vector3::one());
    transform().set_localScale(Vector3::one());
    modeling = model->GetComponent<TALMERIX::CharacterModel>();
    // A model without a CharacterModel component leaves the animator empty rather than pointing at
    // an earlier skin.
    anim = modeling ? modeling->anim : platform::Ref<platform::Animator>();
    if (copyAttachPoints && modeling) {
        attachPoint_origin = modeling->attachPoint_origin;
        attachPoint_Head = modeling->attachPoint_Head;
        attachPoint_Chest = modeling->attachPoint_Chest;
        attachPoint_RHand = modeling->attachPoint_RHand;
        attachPoint_LHand = modeling->attachPoint_LHand;
        attachPoint_RFoot = modeling->attachPoint_RFoot;
        attachPoint_LFoot = modeling->attachPoint_LFoot;
    }
    model->SetActive(true);
}

void VisitorUnit::ModelingReturn() {
    // Both references are cleared after the return, so a second call gives nothing back and no
    // code keeps animating a model that the pool may hand to another visitor.
    if (modeling) {
        ObjectPool::Instance().ReturnObjectToPool(&modeling->gameObject());
    }
    modeling = {};
    anim = {};
}

void VisitorUnit::Init() {
    // StopMove switches the agent off, so it has to be enabled again at the end of this method.
    // The completed visit counter is not touched here; LeavePark resets it.
    StopMove();
    isEquip = false;
    isTrfMoveStop = true;
    isCounted = false;
    building = FacilityManager::Instance().GetBuilding(FacilityKeys::TicketOffice);
    SetAnim(AnimState::isIdle);
    if (_visitorUI) {
        _visitorUI->IconOnOff(false);
    }
    currentWaitingListNum = 0;
    currentWaitingListCount = 0;
    visitLevel = 0;
    prevVisit = FacilityKeys::TicketOffice;
    if (navMeshAgent) {
        navMeshAgent->set_enabled(true);
    }
}

void VisitorUnit::SetAnim(AnimState state) {
    if (visitorAnimCont) {
        visitorAnimCont->SetAnim(state, building.Get());
    }
}

void VisitorUnit::Sitting(int seatNum) {
    TALMERIX::Chair* chair = building ? building->_Chair.Get() : nullptr;
    // A negative seatNum turns into a huge index here, but the test below rejects it before the
    // index is used.
    const auto seat = static_cast<std::size_t>(seatNum);
    if (chair == nullptr || seatNum < 0 || seat >= chair->seatPoint.size() || !chair->seatPoint[seat]) {
        platform::Log::Error("[VisitorUnit] no rest-chair seat " + std::to_string(seatNum) + " to sit on");
        return;
    }
    // The chair is held by reference and tested again on arrival, because it may be gone by the
    // time the walk ends.
    const platform::Ref<TALMERIX::Chair> owner = chair;
    AddToQueue(
        [this, owner, seatNum] {
            if (owner) {
                SitOn(*owner, seatNum);
            }
        },
        chair->seatPoint[seat]->position());
}

void VisitorUnit::SitOn(const TALMERIX::Chair& chair, int seatNum) {
    const auto seat = static_cast<std::size_t>(seatNum);
    platform::Transform* point = chair.seatPoint[seat].Get();
    if (point == nullptr) {
        return;
    }
    // The agent is switched off before the visitor is parented to the seat, otherwise it would go
    // on steering the transform and pull the visitor off the seat.
    if (navMeshAgent) {
        if (navMeshAgent->isOnNavMesh()) {
            navMeshAgent->set_isStopped(true);
        }
        navMeshAgent->set_enabled(false);
    }
    SetAnim(chair._visitorAnimState);
    transform().SetParent(point, false);
    transform().set_localPosition(Vector3::zero());
    const platform::Transform* look =
        seat < chair.seatLookAtPoint.size() ? chair.seatLookAtPoint[seat].Get() : nullptr;
    if (look == nullptr) {
        return;
    }
    // Dropping the height difference keeps the seated body upright. If the look-at point lies
    // straight above or below, nothing is left to face, and the rotation stays as it is.
    Vector3 facing = look->position() - transform().position();
    facing.y = 0.0f;
    if (facing.sqrMagnitude() > 0.0f) {
        transform().set_rotation(platform::Quaternion::LookRotation(facing));
    }
}

void VisitorUnit::AddToQueue(std::function<void()> action, Vector3 visitPos) {
    // Queued before the walk begins, so the action is already there when the arrival watcher looks
    // for it.
    actionQueue.push_back(std::move(action));
    MoveToVisitPlace(visitPos);
}

void VisitorUnit::MoveToVisitPlace(Vector3 targetPos) {
    // When the agent cannot set off, no watcher starts and the animation does not change, so the
    // visitor does not walk on the spot.
    if (!TALMERIX::ExtensionMethods::SetOff(navMeshAgent.Get(), targetPos)) {
        return;
    }
    SetAnim(AnimState::isWalking);
    WaitForNavArrivalCo = StartCoroutine(WaitForNavMeshArrival());
}

// The distance test is strict, so 0.19 counts as arrived and exactly 0.2 does not. While the agent
// is disabled the answer stays false and the watcher keeps polling.
bool VisitorUnit::Arrived() const {
    // A pending path has no meaningful remaining distance yet.
    return navMeshAgent && navMeshAgent->isActiveAndEnabled() && !navMeshAgent->pathPending() &&
           navMeshAgent->remainingDistance() < kArrivalDistance;
}

platform::Routine VisitorUnit::WaitForNavMeshArrival() {
    while (!Arrived()) {
        co_await platform::NextFrame{};
    }
    TALMERIX::ExtensionMethods::RunNextAction(actionQueue);
}

void VisitorUnit::WatingLineArrival() {
    SetAnim(AnimState::isIdle);
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) {
        navMeshAgent->set_isStopped(true);
    }
    if (building) {
        FaceFlat(transform(), building->VisitorInLineForLookAt(*this));
    }
}

// Anything still queued from the waiting line is dropped, so that the service step is the next to
// run on arrival.
void VisitorUnit::VisitComplete() {
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) {
        navMeshAgent->set_isStopped(true);
    }
    actionQueue.clear();
    if (!building) {
        return;
    }
    const platform::Ref<VisitorUnit> self = this;
    const platform::Ref<Building> at = building;
    AddToQueue(
        [self, at] {
            if (!self || !at) {
                return;
            }
            // The visitor turns to the facility before being served, and the idle state is set
            // after Service returns, so it is the last one this step applies.
            FaceFlat(self->transform(), at->transform().position());
            at->Service(*self);
            self->SetAnim(AnimState::isIdle);
        },
        building->VisitorWaitPlace(*this));
}

void VisitorUnit::StopMove() {
    // The watcher is stopped first so that it cannot run a continuation on a later frame. The path
    // is reset while the agent is still enabled and on the mesh, before it is switched off.
    StopCoroutine(WaitForNavArrivalCo);
    actionQueue.clear();
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) {
        navMeshAgent->ResetPath();
        navMeshAgent->set_isStopped(true);
    }
    if (navMeshAgent) {
        navMeshAgent->set_enabled(false);
    }
}

void VisitorUnit::SetVisit() {
    isTrfMoveStop = false;
    if (visitLevel <= 0) {
        // The ticket office can refuse when it is full or not accommodating, and the visitor then
        // asks again on the next frame.
        if (!CheckFacility(FacilityKeys::TicketOffice)) {
            StartCoroutine(RetryVisit());
        }
        return;
    }
    // This is a copy, so striking out refused facilities leaves the manager's own list whole.
    std::vector<FacilityKeys> candidates = FacilityManager::Instance().sortedUnlockKeys;
    std::erase(candidates, FacilityKeys::TicketOffice);
    while (!candidates.empty()) {
        const int pick = platform::Random::Shared().Range(0, static_cast<int>(candidates.size()));
        if (CheckFacility(candidates[static_cast<std::size_t>(pick)])) {
            return;
        }
        // A refused facility is struck out and not asked again in this round. With three
        // candidates there are at most three tries before the loop ends.
        candidates.erase(candidates.begin() + pick);
    }
    // If all refuse, a visitor that has already been somewhere goes home, while one that has only
    // passed the ticket office keeps trying, so it does not leave without a visit.
    if (prevVisit != FacilityKeys::TicketOffice) {
        LeaveOrder();
    } else {
        StartCoroutine(RetryVisit());
    }
}

platform::Routine VisitorUnit::RetryVisit() {
    // Waiting a frame breaks the recursion: SetVisit calling itself directly would never return
    // while every facility refuses.
    co_await platform::NextFrame{};
    SetVisit();
}

bool VisitorUnit::CheckFacility(FacilityKeys key) {
    // `visit` is set before the checks and `building` before the capacity check, so after a
    // refusal they name the last facility considered, not one that accepted.
    visit = key;
    // Bars the same facility twice in a row. TicketOffice as prevVisit means no visit yet and must
    // not block the first call.
    if (prevVisit != FacilityKeys::TicketOffice && key == prevVisit) {
        return false;
    }
    if (isEquip && IsGoodsShop(key)) {
        return false;
    }
    Building* found = FacilityManager::Instance().GetBuilding(key);
    if (found == nullptr) {
        return false;
    }
    building = found;
    if (static_cast<int>(found->visitorList.size()) >= found->_maxWaitingVisitor || !found->isAccommodate()) {
        return false;
    }
    if (key != FacilityKeys::MainPlace) {
        // From here the facility directs the visitor, and the result only says that it was
        // accepted.
        found->VisitorAccommodate(*this);
        return true;
    }
    actionQueue.clear();
    // The plaza has no line: a visitor coming from the ticket office leaves the office's line here and is
    // counted inside the park, as every other first facility does on its way in.
    if (prevVisit == FacilityKeys::TicketOffice && Building::ticketOfficeBuilding) {
        Building::ticketOfficeBuilding->LeaveVisitor(*this);
        FacilityManager::Instance().CountIn(*this);
    }
    const float radius = SelectedStage() == Enums::Stage::Stage3 ? kPlazaRadiusStage3 : kPlazaRadius;
    const platform::Ref<VisitorUnit> self = this;
    const platform::Ref<Building> plaza = found;
    AddToQueue(
        [self, plaza] {
            if (self && plaza) {
                // ArriveMainPool empties the queue, so it has to come before Service; the other
                // way round it would wipe any continuation Service had added.
                self->ArriveMainPool();
                plaza->Service(*self);
            }
        },
        Building::InsideUnitSpherePosGet(radius, found->transform().position()));
    return true;
}

void VisitorUnit::ArriveMainPool() {
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) {
        navMeshAgent->set_isStopped(true);
    }
    actionQueue.clear();
    if (building) {
        FaceFlat(transform(), building->transform().position());
    }
    SetAnim(AnimState::isJump);
}

void VisitorUnit::NextOrder() {
    // Counted before the comparison, so with a limit of 3 the third call leaves. A ride of the
    // first three kinds ends the stay whatever the count.
    currentRideAttraction += 1;
    prevVisit = visit;
    if ((building && IsRideOfType123(*building)) || currentRideAttraction >= maxRideAttraction) {
        LeaveOrder();
        return;
    }
    SetVisit();
}

void VisitorUnit::LeaveOrder() {
    if (isEquip) {
        // Passing the held item back keeps `_equipItem` set after the drop, and LeavePark needs it
        // to decide whether the item returns to the pool.
        SetEquip(false, _equipItem.Get());
    }
    visit = FacilityKeys::TicketOffice;
    // Rides of the first three kinds and the snack shop count the visitor out themselves as it leaves
    // their line; the flag makes this one count out happen once whatever the visitor did before.
    FacilityManager::Instance().CountOut(*this);
    actionQueue.clear();
    const Building* office = Building::ticketOfficeBuilding.Get();
    if (office == nullptr || !office->_leavePos) {
        // Without an office or a leave point the visitor skips that stop and heads directly for
        // the exit.
        GoExit();
        return;
    }
    const platform::Ref<VisitorUnit> self = this;
    AddToQueue(
        [self] {
            if (self) {
                self->GoExit();
            }
        },
        office->_leavePos->position());
}

void VisitorUnit::GoExit() {
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) {
        navMeshAgent->set_isStopped(true);
    }
    actionQueue.clear();
    if (!_visitorSpawner) {
        return;
    }
    const platform::Ref<VisitorUnit> self = this;
    AddToQueue(
        [self] {
            if (self) {
                self->LeavePark();
            }
        },
        _visitorSpawner->transform().position() + _visitorSpawner->_exitPos);
}

void VisitorUnit::LeavePark() {
    if (_equipItem) {
        // A dropped item that the avatar or a worker has picked up since stays in their stack.
        const platform::Transform* holder = _equipItem->transform().parent();
        // An item with no parent, or one still under this visitor, goes back to the pool. One that
        // is being carried or hangs under something else is only forgotten here.
        if (!_equipItem->isCarriage && (holder == nullptr || holder->IsChildOf(transform()))) {
            ObjectPool::Instance().ReturnObjectToPool(&_equipItem->gameObject());
        }
        _equipItem = {};
    }
    currentRideAttraction = 0;
    visitLevel = 0;
    actionQueue.clear();
    if (_visitorSpawner) {
        // Handing the visitor back comes last, after its item, counters and queue are cleared,
        // since the spawner may reuse it from then on.
        _visitorSpawner->ReturnVisitor(*this);
    }
}

// Goods are also released through this overload when the visitor leaves, because LeaveOrder passes
// on what `_equipItem` holds as Trashes.
void VisitorUnit::SetEquip(bool active, Trashes* item) {
    _equipItem = item;
    if (active) {
        isEquip = true;
        if (item) {
            item->ColOnOff(false);
        }
    }
    if (_usableObjCont) {
        _usableObjCont->SetTubeActive(active, item);
    }
}

void VisitorUnit::SetEquip(bool active, Goods* item) {
    _equipItem = item;
    if (active) {
        isEquip = true;
    }
    if (_usableObjCont) {
        _usableObjCont->SetTubeActive(active, item);
    }
}

namespace {
bool IsOpen(FacilityKeys key) {
    const TALMERIX::DB::BuildingData* record = FacilityRecord(key);
    // A facility with no record counts as closed, the same as a locked one.
    return record != nullptr && !record->Islocked();
}
}  // namespace

void VisitorUnit::OrderFood(TALMERIX::SnackShopTable& table) {
    using TALMERIX::TrashType;
    if (IsOpen(FacilityKeys::SnackShop)) {
        _foodshopList.push_back(TrashType::FoodA);
    }
    if (IsOpen(FacilityKeys::SnackShop02)) {
        _foodshopList.push_back(TrashType::FoodB);
    }
    foodType = TrashType::None;
    if (!_foodshopList.empty()) {
        // With both shops open the pick is 0 for FoodA or 1 for FoodB; with one open it is always
        // 0.
        const int pick = platform::Random::Shared().Range(0, static_cast<int>(_foodshopList.size()));
        foodType = _foodshopList[static_cast<std::size_t>(pick)];
    }
    _foodshopList.clear();
    const int seat = table.SeatOf(*this);
    // A seat outside the order list leaves the table's orders and the shop's count unchanged,
    // though foodType keeps the food picked.
    if (foodType == TrashType::None || seat < 0 || seat >= static_cast<int>(table.orderList.size())) {
        return;
    }
    TALMERIX::Order& order = table.orderList[static_cast<std::size_t>(seat)];
    order.orderFood = foodType;
    order.isServeComplete = false;
    order.isSitting = true;
    order.visitor = this;
    order.table = &table;
    order.seatNum = seat;
    const FacilityKeys counter =
        foodType == TrashType::FoodA ? FacilityKeys::SnackShop : FacilityKeys::SnackShop02;
    // The order is complete at the table before the shop that serves this food has its count
    // raised. A shop without a building or a SnackShop component is skipped.
    if (Building* shop = FacilityManager::Instance().GetBuilding(counter)) {
        if (auto* snackShop = shop->gameObject().GetComponent<TALMERIX::SnackShop>()) {
            snackShop->orderCount += 1;
        }
    }
}

void VisitorUnit::Serialize(platform::FieldVisitor& visitor) {
    // These are set-up values; run-time state such as the queue, the facility and the counters is
    // left out, as Awake and the spawn calls fill it in.
    visitor.Field("defaultModeling", defaultModeling);
    visitor.Field("_visitorUI", _visitorUI);
    visitor.Field("vipPercent", vipPercent);
}
