#pragma once

#include <string_view>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX {

// Marks a skin model and keeps its animator and the points that held items and effects attach to. The
// fields are filled once when the skin template is authored (SetUp); the game reads them as stored.
class CharacterModel : public platform::Behaviour {
public:
    // The model's animator.
    platform::Ref<platform::Animator> anim;
    // The model's origin: its direct child "AttachPoint".
    platform::Ref<platform::Transform> attachPoint_origin;
    // "Head".
    platform::Ref<platform::Transform> attachPoint_Head;
    // "Pelvis _AttachPoint".
    platform::Ref<platform::Transform> attachPoint_Chest;
    // "Hand_R_AttachPoint".
    platform::Ref<platform::Transform> attachPoint_RHand;
    // "Hand_L_AttachPoint".
    platform::Ref<platform::Transform> attachPoint_LHand;
    // "Foot_R_AttachPoint".
    platform::Ref<platform::Transform> attachPoint_RFoot;
    // "Foot_L_AttachPoint".
    platform::Ref<platform::Transform> attachPoint_LFoot;

    // The authoring step: takes the animator of the model's own object, makes the "AttachPoint" child at
    // the origin when it is missing, and looks every named point up in the hierarchy (a point that is not
    // there stays empty).
    void SetUp();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The direct child "AttachPoint", made at the origin when there is none.
    platform::Transform& OriginPoint();
    // Walks the children of `level` in order: a child named `name` is taken and ends this level's walk;
    // each child before it is searched first, depth first. A later find replaces an earlier one.
    static void FindPoint(const platform::Transform& level, std::string_view name,
                          platform::Ref<platform::Transform>& found);
};

}  // namespace TALMERIX
