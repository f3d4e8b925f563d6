#include "game/interface/InterfaceTypes.h"

#include "game/interface/LoadingScreen.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/objects/TypeRegistry.h"

void InterfaceTypes::Register() {
    platform::TypeRegistry::Register<TALMERIX::Component::UI::UIIndicator>(
        "TALMERIX.Component.UI.UIIndicator");
    platform::TypeRegistry::Register<TALMERIX::ProductionManager>("TALMERIX.ProductionManager");
    platform::TypeRegistry::Register<LoadingScreen>("LoadingScreen")
        .Method("BirthStartAnim", &LoadingScreen::BirthStartAnim)
        .Method("EndDeathAnim", &LoadingScreen::EndDeathAnim);
}
