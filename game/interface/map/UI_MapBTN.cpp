#include "game/interface/map/UI_MapBTN.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/render/animation/Animator.h"

namespace TALMERIX::Component::UI {

void UI_MapBTN::MapBtnOnOff(bool OnOff) {
    if (!OnOff && stageSelector) {
        stageSelector->SetActive(false);
    }
}

void UI_MapBTN::NewMapOpenAnim(bool newmapopen) {
    newMapOpen = newmapopen;
    if (auto* animator = gameObject().GetComponent<platform::Animator>()) {
        animator->Play(newmapopen ? "MapMove" : "MapIdle");
    }
}

void UI_MapBTN::MapAnimStart() {
    NewMapOpenAnim(true);
}

void UI_MapBTN::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("stageSelector", stageSelector);
}

}  // namespace TALMERIX::Component::UI
