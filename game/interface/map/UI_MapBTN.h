#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace TALMERIX::Component::UI {

// The HUD's map button and the stage selector window it opens.
class UI_MapBTN : public platform::Behaviour {
public:
    // The stage selector window while it is open.
    platform::Ref<platform::GameObject> stageSelector;
    // A new stage became reachable: the button calls for attention until the map is opened.
    bool newMapOpen = false;

    // Off closes the stage selector when it is open; on does nothing.
    void MapBtnOnOff(bool OnOff);
    // Keeps whether a new stage is waiting and plays the button's attention ("MapMove") or idle ("MapIdle")
    // animation accordingly.
    void NewMapOpenAnim(bool newmapopen);
    // Starts the attention animation.
    void MapAnimStart();

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::UI
