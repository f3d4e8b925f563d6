/*
 * Fills a skin model's animator and attach point references by searching its transform hierarchy
 * by name. SetUp does the lookup, and Serialize carries the resulting references, so a stored
 * model needs no second search.
 */
#include "game/data/components/CharacterModel.h"

#include <array>
#include <utility>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX {

namespace {

constexpr const char* kOriginName = "AttachPoint";

}  // namespace

void CharacterModel::SetUp() {
    anim = GetComponent<platform::Animator>();
    attachPoint_origin = &OriginPoint();
    // Names are compared exactly, so the space in "Pelvis _AttachPoint" is part of the name.
    const std::array<std::pair<const char*, platform::Ref<platform::Transform>*>, 6> points = {{
        {"Head", &attachPoint_Head},
        {"Pelvis _AttachPoint", &attachPoint_Chest},
        {"Hand_L_AttachPoint", &attachPoint_LHand},
        {"Hand_R_AttachPoint", &attachPoint_RHand},
        {"Foot_L_AttachPoint", &attachPoint_LFoot},
        {"Foot_R_AttachPoint", &attachPoint_RFoot},
    }};
    for (const auto& [name, field] : points) {
        // FindPoint writes only on a match; without this reset, a second SetUp would keep a point
        // that no longer exists.
        field->Reset();
        FindPoint(transform(), name, *field);
    }
}

void CharacterModel::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("anim", anim);
    visitor.Field("attachPoint_origin", attachPoint_origin);
    visitor.Field("attachPoint_Head", attachPoint_Head);
    visitor.Field("attachPoint_Chest", attachPoint_Chest);
    visitor.Field("attachPoint_RHand", attachPoint_RHand);
    visitor.Field("attachPoint_LHand", attachPoint_LHand);
    visitor.Field("attachPoint_RFoot", attachPoint_RFoot);
    visitor.Field("attachPoint_LFoot", attachPoint_LFoot);
}

platform::Transform& CharacterModel::OriginPoint() {
    if (platform::Transform* found = transform().Find(kOriginName)) {
        return *found;
    }
    platform::Transform& made = platform::GameObject::Create(kOriginName)->transform();
    made.SetParent(&transform(), false);
    made.set_localPosition(platform::Vector3::zero());
    made.set_localRotation(platform::Quaternion::identity());
    made.set_localScale(platform::Vector3::one());
    return made;
}

void CharacterModel::FindPoint(const platform::Transform& level, std::string_view name,
                               platform::Ref<platform::Transform>& found) {
    // If the first child holds a nested "Head" and the second child is itself named "Head", the
    // nested one is stored first and then replaced by the second child.
    for (platform::Transform* child : level.children()) {
        if (child->name() == name) {
            found = child;
            return;
        }
        FindPoint(*child, name, found);
    }
}

}  // namespace TALMERIX
