/*
 * Handles what a character wears and shows. Wear puts a pooled model on the character, InitClothes
 * looks up and hides that model's attachments, ShowPose feeds its animator, and TakeOff removes it
 * again. The attachment fields describe one model at a time, so InitClothes has to run again after
 * a change of model.
 */
#include "game/characters/workers/WorkerAttribute.h"

#include <cstdint>

#include "game/data/pools/ObjectPool.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Component::Worker {

void WorkerAttribute::Awake() {
    navmeshagent = gameObject().GetComponent<platform::NavMeshAgent>();
}

void WorkerAttribute::InitClothes(platform::Transform& _obj) {
    FindAttachPoint(_obj, kCleaningMask);
    FindAttachPoint(_obj, kDeliveryBag);
    FindAttachPoint(_obj, kMaintenancePouch);
    // Filled after the three searches because it copies their results. An attachment the model
    // lacks leaves an empty entry, which the loop skips.
    clothes = {cleaningMask, maintenancePouch, deliveryBag};
    for (const platform::Ref<platform::Transform>& cloth : clothes) {
        if (cloth) {
            cloth->gameObject().SetActive(false);
        }
    }
}

// The field is overwritten even when the search fails, so a reference to the previous model's
// attachment does not linger. A name other than the three constants is still searched for and
// returned, but stored nowhere.
platform::Transform* WorkerAttribute::FindAttachPoint(platform::Transform& currentTransform,
                                                      std::string_view _attachPoint) {
    platform::Transform* found = Search(currentTransform, _attachPoint);
    if (_attachPoint == kCleaningMask) {
        cleaningMask = found;
    } else if (_attachPoint == kDeliveryBag) {
        deliveryBag = found;
    } else if (_attachPoint == kMaintenancePouch) {
        maintenancePouch = found;
    }
    return found;
}

platform::Transform* WorkerAttribute::Search(platform::Transform& currentTransform, std::string_view name) {
    for (int i = 0; i < currentTransform.childCount(); ++i) {
        platform::Transform& child = *currentTransform.GetChild(i);
        if (child.name() == name) {
            return &child;
        }
        // The child's whole subtree is searched before its next sibling, so with duplicate names a
        // deep match under the first child wins over a direct second child.
        if (platform::Transform* deeper = Search(child, name)) {
            return deeper;
        }
    }
    return nullptr;
}

platform::Animator* WorkerAttribute::Wear(platform::GameObject& model, platform::Transform& wearer) {
    model.transform().SetParent(&wearer, false);
    // The local placement is reset after parenting, so whatever offset, turn or scale the model
    // had before does not carry over to the new wearer.
    model.transform().set_localScale(platform::Vector3::one());
    model.transform().set_localPosition(platform::Vector3::zero());
    model.transform().set_localRotation(platform::Quaternion::identity());
    model.SetActive(true);
    return model.GetComponentInChildren<platform::Animator>(true);
}

// With a null attribute there is no built-in model to compare with, so the worn one goes to the
// pool.
void WorkerAttribute::TakeOff(platform::Animator& worn, const WorkerAttribute* attribute) {
    // The template's own model is part of the character: hidden, never handed to the pool.
    if (attribute && attribute->anim.Get() == &worn) {
        worn.gameObject().SetActive(false);
    } else {
        ObjectPool::Instance().ReturnObjectToPool(&worn.gameObject());
    }
}

void WorkerAttribute::ShowPose(platform::Animator& worn, AnimState state, bool carrying) {
    // The animator parameter is a float, so the enum goes through its integer value: isMaintenance
    // is sent as 5.0.
    worn.SetFloat("AnimState", static_cast<float>(static_cast<std::int32_t>(state)));
    worn.SetFloat("CarriageState", carrying ? 1.0f : 0.0f);
}

// The attachments and the agent are left out because InitClothes and Awake find them at run time.
void WorkerAttribute::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("anim", anim);
    visitor.Field("objHolder", objHolder);
}

}  // namespace TALMERIX::Component::Worker
