/*
 * Opens a pooled speech bubble when a collider on the chosen layer enters the trigger and returns
 * it on exit. The bubble may also end by itself and then calls Forget, so ui and issue_ together
 * tell which hand-out is still this object's to return.
 */
#include "game/characters/workers/UIHireWorker.h"

#include "game/characters/workers/UIScription.h"
#include "game/data/pools/ObjectPool.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

namespace TALMERIX::Component::Worker {

bool UIHireWorker::Counts(const platform::Collider& other) const {
    return platform::LayerMask::LayerToName(other.gameObject().layer()) == colLayer;
}

void UIHireWorker::OnTriggerEnter(platform::Collider& other) {
    if (Counts(other)) {
        PopUpUI();
    }
}

void UIHireWorker::OnTriggerExit(platform::Collider& other) {
    if (Counts(other)) {
        CloseUI();
    }
}

void UIHireWorker::PopUpUI() {
    CloseUI();
    ObjectPool& pool = ObjectPool::Instance();
    platform::GameObject* bubble = pool.GetObjectFromPool("UIScription");
    auto* script = bubble ? bubble->GetComponent<UIScription>() : nullptr;
    if (script == nullptr) {
        return;
    }
    ui = bubble;
    issue_ = pool.IssueOf(*bubble);
    // The bubble must be active before Init, as its camera routine ends at once on an inactive
    // object. The target is set first because the dialogue reads it.
    bubble->SetActive(true);
    script->targetTransform = &transform();
    script->Init(ScriptionType::HireWorker);
}

void UIHireWorker::CloseUI() {
    if (ui) {
        ObjectPool::Instance().ReturnIssuedObject(ui.Get(), issue_);
    }
    ui = nullptr;
}

void UIHireWorker::Forget(const platform::GameObject& bubble) {
    if (ui.Get() == &bubble) {
        ui = nullptr;
    }
}

void UIHireWorker::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("colLayer", colLayer);
}

}  // namespace TALMERIX::Component::Worker
