/*
 * Puts five component types of the stage map into the type registry, each under a fixed string
 * name together with the methods that are to be reached by name, such as button clicks and
 * animation events.
 */
#include "game/interface/map/MapTypes.h"

#include "game/interface/map/MapIntro.h"
#include "game/interface/map/StageSelectButton.h"
#include "game/interface/map/UIMap.h"
#include "game/interface/map/UIMapFloor.h"
#include "game/interface/map/UI_MapBTN.h"
#include "platform/core/objects/TypeRegistry.h"

void MapTypes::Register() {
    using TALMERIX::Component::UI::StageSelectButton;
    using TALMERIX::Component::UI::UI_MapBTN;
    // The compiler does not check these strings against the classes, so renaming a class or method
    // does not change its registered name.
    platform::TypeRegistry::Register<UI_MapBTN>("TALMERIX.Component.UI.UI_MapBTN")
        .Method("MoveMap", &UI_MapBTN::MoveMap);
    platform::TypeRegistry::Register<UIMap>("UIMap").Method("PushCancelBTN", &UIMap::PushCancelBTN);
    platform::TypeRegistry::Register<StageSelectButton>("TALMERIX.Component.UI.StageSelectButton")
        .Method("PushStageBTN", &StageSelectButton::PushStageBTN);
    platform::TypeRegistry::Register<MapIntro>("MapIntro")
        .Method("ShowContents", &MapIntro::ShowContents)
        .Method("Hide", &MapIntro::Hide);
    platform::TypeRegistry::Register<TALMERIX::UIMapFloor>("TALMERIX.UIMapFloor")
        .Method("FloorSound", &TALMERIX::UIMapFloor::FloorSound);
}
