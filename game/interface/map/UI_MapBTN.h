#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/animation/Animator.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::UI {

// The HUD's map button and the stage map it opens.
class UI_MapBTN : public platform::Behaviour {
public:
    // The button's animator, taken from its own object.
    platform::Ref<platform::Animator> mapanimator;
    platform::Ref<platform::Button> mapbtn;
    // The mark that calls for attention.
    platform::Ref<platform::Image> bangMark;
    // The last map taken from the pool.
    platform::Ref<platform::GameObject> stageSelectorUI;
    // A new stage became reachable: the next opening of the map may celebrate it.
    bool newMapOpen = false;

    void Awake() override;
    // The button's click: opens the pooled map, handing it the new-map flag, then lowers the flag.
    void MoveMap();
    // Keeps whether a new stage is waiting and plays the button's attention ("MapMove") or idle ("MapIdle")
    // animation accordingly.
    void NewMapOpenAnim(bool newmapopen);
    // Starts the attention animation.
    void MapAnimStart();
    // Off closes the map when it is open; on does nothing.
    void MapBtnOnOff(bool OnOff);

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace TALMERIX::Component::UI
