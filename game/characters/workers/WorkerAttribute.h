#pragma once

#include <array>
#include <string_view>

#include "game/characters/workers/WorkerAnimState.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Component::Worker {

// What a worker or staff template carries besides its behaviour: the built-in model's animator, the hold
// point of carried items and the three work attachments of the model worn now.
class WorkerAttribute : public platform::Behaviour {
public:
    // The animator of the template's built-in model.
    platform::Ref<platform::Animator> anim;
    // Where carried items stack.
    platform::Ref<platform::Transform> objHolder;
    // The work attachments of the current model.
    platform::Ref<platform::Transform> cleaningMask;
    platform::Ref<platform::Transform> deliveryBag;
    platform::Ref<platform::Transform> maintenancePouch;
    // The three attachments: cleaning mask, maintenance pouch, delivery bag.
    std::array<platform::Ref<platform::Transform>, 3> clothes;
    // The object's navigation agent, taken when the object is created.
    platform::Ref<platform::NavMeshAgent> navmeshagent;

    static constexpr std::string_view kCleaningMask = "cleaning_mask";
    static constexpr std::string_view kDeliveryBag = "delivery_bag";
    static constexpr std::string_view kMaintenancePouch = "maintenance_pouch";

    void Awake() override;
    // Finds the work attachments of the model `_obj` and hides them.
    void InitClothes(platform::Transform& _obj);
    // The first descendant of `currentTransform` named `_attachPoint`, depth first (each child before its
    // next sibling), kept in the field of that name; none when there is none.
    platform::Transform* FindAttachPoint(platform::Transform& currentTransform,
                                         std::string_view _attachPoint);

    // Puts the pooled model `model` on `wearer` (unscaled, at its origin, unturned) and shows it; answers
    // its animator.
    static platform::Animator* Wear(platform::GameObject& model, platform::Transform& wearer);
    // Takes the model of `worn` off: the built-in one (of `attribute`) is hidden, a pooled one given back.
    static void TakeOff(platform::Animator& worn, const WorkerAttribute* attribute);

    // Shows `state` on `worn`: the float "AnimState", and "CarriageState" 1 while carrying, else 0.
    static void ShowPose(platform::Animator& worn, AnimState state, bool carrying);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    static platform::Transform* Search(platform::Transform& currentTransform, std::string_view name);
};

}  // namespace TALMERIX::Component::Worker
