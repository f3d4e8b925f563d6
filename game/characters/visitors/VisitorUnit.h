#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "game/characters/stacks/TrashType.h"
#include "game/characters/visitors/AnimState.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/animation/Animator.h"
#include "platform/runtime/maths/Vector3.h"

class VisitorUI;
class Goods;
class UsableObjController;
class NavMeshAreaMaskModifier;

namespace TALMERIX {
class Chair;
class CharacterModel;
class SnackShopTable;
}  // namespace TALMERIX
namespace TALMERIX::Animation::Customer {
class VisitorAnimController;
}
namespace TALMERIX::Component::Stackable {
class Trashes;
}
namespace TALMERIX::Component::Visitors {
class VisitorSpawner;
}
namespace TALMERIX::Component::GameObjects::Buildings {
class Building;
}

// A park visitor: it walks on the navigation mesh to one point after another and, on arriving, runs the
// next continuation of its own queue. The facilities queue and serve it through those continuations; the
// visitor itself chooses its facilities, counts its visits and walks out of the park.
class VisitorUnit : public platform::Behaviour {
public:
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Trashes = TALMERIX::Component::Stackable::Trashes;
    using VisitorSpawner = TALMERIX::Component::Visitors::VisitorSpawner;
    using AnimState = TALMERIX::Animation::Customer::AnimState;

    // The current skin model, a pooled object under the visitor.
    platform::Ref<TALMERIX::CharacterModel> modeling;
    // The model placed on the template; hidden once the visitor is created.
    platform::Ref<TALMERIX::CharacterModel> defaultModeling;
    // The emotion bubble.
    platform::Ref<VisitorUI> _visitorUI;
    // Skin rolls at or below this take a VIP skin.
    int vipPercent = 10;
    // The animator of `modeling`.
    platform::Ref<platform::Animator> anim;
    // Companions of the same object.
    platform::Ref<TALMERIX::Animation::Customer::VisitorAnimController> visitorAnimCont;
    platform::Ref<UsableObjController> _usableObjCont;
    // The spawner that took the visitor.
    platform::Ref<VisitorSpawner> _visitorSpawner;
    // Continuations run one per arrival, first in first out.
    std::deque<std::function<void()>> actionQueue;
    // The visitor's navigation agent.
    platform::Ref<platform::NavMeshAgent> navMeshAgent;
    platform::Ref<NavMeshAreaMaskModifier> navmodifier;
    // Attach points copied from the current model.
    platform::Ref<platform::Transform> attachPoint_origin;
    platform::Ref<platform::Transform> attachPoint_Head;
    platform::Ref<platform::Transform> attachPoint_Chest;
    platform::Ref<platform::Transform> attachPoint_RHand;
    platform::Ref<platform::Transform> attachPoint_LHand;
    platform::Ref<platform::Transform> attachPoint_RFoot;
    platform::Ref<platform::Transform> attachPoint_LFoot;
    // Completed visits after which the visitor leaves; recomputed at every spawn.
    int maxRideAttraction = 2;
    // Completed visits counted by `NextOrder`.
    int currentRideAttraction = 0;
    // The facility visited last; `TicketOffice` means none yet.
    FacilityKeys prevVisit = FacilityKeys::TicketOffice;
    // The visitor holds an item.
    bool isEquip = false;
    // Services received so far; 0 until the ticket office served the visitor.
    int visitLevel = 0;
    // The facility being visited (or last considered).
    FacilityKeys visit = FacilityKeys::TicketOffice;
    // The queue line the facility gave the visitor, and its place in it (0 at the counter).
    int currentWaitingListNum = 0;
    int currentWaitingListCount = 0;
    // The facility being visited.
    platform::Ref<Building> building;
    // The arrival watcher of the last move.
    platform::RoutineHandle WaitForNavArrivalCo;
    // Tweened moves that rides run on the visitor stop when it is set.
    bool isTrfMoveStop = false;
    // The held item, if any.
    platform::Ref<Trashes> _equipItem;
    // The visitor is counted in the park's count of visitors inside facilities.
    bool isCounted = false;
    // The food ordered at a snack table.
    TALMERIX::TrashType foodType = TALMERIX::TrashType::None;
    // Scratch list of the foods that can be ordered.
    std::vector<TALMERIX::TrashType> _foodshopList;

    // Rolls a skin: a whole number from 0 to 99; tests put a fixed source here.
    static inline std::function<int()> skinRoll;

    // One of the three goods shops.
    static bool IsGoodsShop(FacilityKeys key);

    void Awake() override;
    void OnDisable() override;

    // Set-up by the spawner: a fresh model and visit, then off to the ticket office.
    void SetSpawner(VisitorSpawner& spawner);
    // Set-up of a decorative visitor that stands where its user puts it.
    void PairSpawn(VisitorSpawner& spawner);
    // Resets what the next visit reads.
    void Init();
    // Gives the skin model back to the pool.
    void ModelingReturn();
    // Queues `action` for the next arrival and walks to `visitPos`.
    void AddToQueue(std::function<void()> action, platform::Vector3 visitPos);
    // Walks to `targetPos`; nothing when the agent is not active and enabled.
    void MoveToVisitPlace(platform::Vector3 targetPos);
    // Reached a slot behind the front of its line: faces the slot ahead.
    void WatingLineArrival();
    // Reached the counter: walks to its place there and the facility starts serving it.
    void VisitComplete();
    // Stops where it stands: no watcher, no continuations, no path, agent off.
    void StopMove();
    // Chooses the next facility that accepts it, the ticket office first.
    void SetVisit();
    // A visit is over: one more completed visit, then choose again or leave.
    void NextOrder();
    // Leaves the park now.
    void LeaveOrder();
    // Arrived at the main plaza: jumps for joy.
    void ArriveMainPool();
    // Takes `item` on its head (`active`) or drops it.
    void SetEquip(bool active, Trashes* item);
    // Takes goods bought at a goods shop on its head (`active`) or drops them.
    void SetEquip(bool active, Goods* item);
    // Seated at `table`: orders one of the foods of the built snack shops for its seat; with no snack shop
    // built it orders nothing.
    void OrderFood(TALMERIX::SnackShopTable& table);
    // Sits on seat `seatNum` of its facility's rest chair: walks there, then takes the chair's seated
    // animation and stays on the seat facing the seat's look-at point. Without a facility, a chair or that
    // seat it logs and stays as it is.
    void Sitting(int seatNum);
    // Sets the animation state, with the current facility.
    void SetAnim(AnimState state);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Asks facility `key` to take the visitor; false when it refuses.
    bool CheckFacility(FacilityKeys key);
    // Runs the first continuation once the agent has arrived.
    platform::Routine WaitForNavMeshArrival();
    // Tries `SetVisit` again next frame.
    platform::Routine RetryVisit();
    // On to the park exit.
    void GoExit();
    // At the exit: back to the pool.
    void LeavePark();
    // Takes a model of one of the spawner's skins, by the skin roll, and dresses in it.
    void Dress(VisitorSpawner& spawner, bool copyAttachPoints);
    // Arrived at seat `seatNum` of `chair`: halts there and sits down.
    void SitOn(const TALMERIX::Chair& chair, int seatNum);
    // The arrival test of the watcher.
    bool Arrived() const;
};
