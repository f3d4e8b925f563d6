/*
 * Enters the player, visitor, worker and related component classes into the platform's type
 * registry, each under a name written out as a string. Where a member function has to be known by
 * name too, a chained Method call adds it to the type just registered. The compiler does not check
 * these strings against the classes, so renaming or moving a class in C++ leaves its registered
 * name as it was until the string is edited.
 */
#include "game/characters/CharacterTypes.h"

#include "game/characters/avatar/JoystickPlayerMovement.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/mascot/DancingMascotManager.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/characters/stacks/Trashes.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/characters/visitors/UsableObjController.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorRotate.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/CleanWorker.h"
#include "game/characters/workers/DeliveryWorker.h"
#include "game/characters/workers/MaintenanceWorker.h"
#include "game/characters/workers/ServeWorker.h"
#include "game/characters/workers/UIHireWorker.h"
#include "game/characters/workers/UIScription.h"
#include "game/characters/workers/WorkerAreaManager.h"
#include "game/characters/workers/WorkerAreaSetUp.h"
#include "game/characters/workers/WorkerAttribute.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/characters/workers/WorkerStaff.h"
#include "platform/core/objects/TypeRegistry.h"

void CharacterTypes::Register() {
    platform::TypeRegistry::Register<DancingMascotManager>("DancingMascotManager");
    using namespace TALMERIX::Component;
    // Method pairs a string with a member function pointer. Renaming the function breaks the build
    // at the pointer, but the string beside it has to be kept in step by hand.
    platform::TypeRegistry::Register<Players::Player>("TALMERIX.Component.Players.Player")
        .Method("PlayerRideCamChange", &Players::Player::PlayerRideCamChange);
    platform::TypeRegistry::Register<Players::JoystickPlayerMovement>(
        "TALMERIX.Component.Players.JoystickPlayerMovement");
    platform::TypeRegistry::Register<UIJoystick>("UIJoystick");
    platform::TypeRegistry::Register<Stackable::ObjShaker>("TALMERIX.Component.Stackable.ObjShaker");
    platform::TypeRegistry::Register<Stackable::Trashes>("TALMERIX.Component.Stackable.Trashes");
    platform::TypeRegistry::Register<VisitorUnit>("VisitorUnit").Method("Sitting", &VisitorUnit::Sitting);
    platform::TypeRegistry::Register<Visitors::VisitorSpawner>("TALMERIX.Component.Visitors.VisitorSpawner");
    platform::TypeRegistry::Register<VisitorUI>("VisitorUI");
    platform::TypeRegistry::Register<UsableObjController>("UsableObjController");
    // Spelled from TALMERIX down because the class lies under TALMERIX::Animation, which the using
    // directive for TALMERIX::Component does not open.
    platform::TypeRegistry::Register<TALMERIX::Animation::Customer::VisitorAnimController>(
        "TALMERIX.Animation.Customer.VisitorAnimController");
    platform::TypeRegistry::Register<NavMeshAreaMaskModifier>("NavMeshAreaMaskModifier");
    platform::TypeRegistry::Register<VisitorRotate>("VisitorRotate");
    platform::TypeRegistry::Register<Worker::WorkerSet>("TALMERIX.Component.Worker.WorkerSet");
    platform::TypeRegistry::Register<Worker::WorkerStaff>("TALMERIX.Component.Worker.WorkerStaff");
    platform::TypeRegistry::Register<Worker::WorkerAttribute>("TALMERIX.Component.Worker.WorkerAttribute");
    // The registered name is the bare class name although the class is reached through Worker,
    // whereas WorkerSet above carries its whole path. A name therefore cannot be worked out from
    // the namespace; look it up here.
    platform::TypeRegistry::Register<Worker::CleanWorker>("CleanWorker");
    platform::TypeRegistry::Register<Worker::MaintenanceWorker>("MaintenanceWorker");
    // This class sits directly in TALMERIX, so its name has no Component part, and the same holds
    // for the three other TALMERIX:: worker types below.
    platform::TypeRegistry::Register<TALMERIX::DeliveryWorker>("TALMERIX.DeliveryWorker");
    platform::TypeRegistry::Register<Worker::ServeWorker>("ServeWorker");
    platform::TypeRegistry::Register<TALMERIX::WorkerAreaSetUp>("TALMERIX.WorkerAreaSetUp");
    platform::TypeRegistry::Register<TALMERIX::WorkerAreaManager>("TALMERIX.WorkerAreaManager");
    platform::TypeRegistry::Register<TALMERIX::WorkerManager>("TALMERIX.WorkerManager");
    platform::TypeRegistry::Register<Worker::UIHireWorker>("UIHireWorker");
    // Bare name again, with one function registered on the type: PushWorkerHireBTN is known by
    // exactly this spelling.
    platform::TypeRegistry::Register<Worker::UIScription>("UIScription")
        .Method("PushWorkerHireBTN", &Worker::UIScription::PushWorkerHireBTN);
}
