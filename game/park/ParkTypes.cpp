/*
 * Ties the park's component classes to the names they are registered under. Register is one
 * straight list: each entry pairs a C++ type with a string, and some entries also chain methods
 * under names of their own. Rides and shops are handed to their own Register calls in the middle
 * of the list. The compiler checks the types and method pointers but not the strings, so renaming
 * a class leaves its registered name as it was.
 */
#include "game/park/ParkTypes.h"

#include "game/park/TriggerManager.h"
#include "game/park/areas/AreaManager.h"
#include "game/park/areas/AreaSet.h"
#include "game/park/areas/AreaUnlockTrigger.h"
#include "game/park/chain/LockTrigger.h"
#include "game/park/chain/ObjToggleController.h"
#include "game/park/chairs/Chair.h"
#include "game/park/doors/Door.h"
#include "game/park/facades/FacilityBehindSubSystem.h"
#include "game/park/facades/FacilityBehindSystem.h"
#include "game/park/facades/TargetAlphaController.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingAnimController.h"
#include "game/park/facilities/BuildingOperatingTimer.h"
#include "game/park/facilities/BuildingOperatingUIObj.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/facilities/StaffController.h"
#include "game/park/facilities/ZoomInOut.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "game/park/income/TriggerMoney.h"
#include "game/park/maintenance/MaintenanceManager.h"
#include "game/park/maintenance/MaintenanceShadow.h"
#include "game/park/maintenance/MaintenanceSystem.h"
#include "game/park/maintenance/MaintenanceTrigger.h"
#include "game/park/maintenance/MaintenanceUI.h"
#include "game/park/pads/StaffTrigger.h"
#include "game/park/pads/UnlockMoneyTrigger.h"
#include "game/park/pads/UpgradeMoneyTrigger.h"
#include "game/park/pads/WorkerTrigger.h"
#include "game/park/rides/RideTypes.h"
#include "game/park/shops/ShopTypes.h"
#include "game/park/stars/LevelUp.h"
#include "game/park/stars/Status.h"
#include "game/park/trash/TrashBox.h"
#include "game/park/trash/TrashManager.h"
#include "platform/core/objects/TypeRegistry.h"

void ParkTypes::Register() {
    // The string is written out in full and does not follow from the template argument; a type
    // moved to another namespace keeps this name until the string is edited too.
    platform::TypeRegistry::Register<TALMERIX::Azurel::TriggerManager>("TALMERIX.Azurel.TriggerManager");
    platform::TypeRegistry::Register<TALMERIX::Azurel::LockTrigger>("TALMERIX.Azurel.LockTrigger");
    platform::TypeRegistry::Register<TALMERIX::Azurel::ObjToggleController>(
        "TALMERIX.Azurel.ObjToggleController");
    platform::TypeRegistry::Register<TALMERIX::AreaManager>("TALMERIX.AreaManager");
    platform::TypeRegistry::Register<TALMERIX::Status>("TALMERIX.Status");
    // Each Method call adds a name for a member function to the type just registered. The name is
    // a plain string beside the pointer, so renaming the member alone leaves the registered name,
    // with its spelling, unchanged.
    platform::TypeRegistry::Register<TALMERIX::Azurel::LevelUp>("TALMERIX.Azurel.LevelUp")
        .Method("CountinueButton_click", &TALMERIX::Azurel::LevelUp::CountinueButton_click)
        .Method("AD_Click", &TALMERIX::Azurel::LevelUp::AD_Click)
        .Method("Pass_Click", &TALMERIX::Azurel::LevelUp::Pass_Click);
    platform::TypeRegistry::Register<TALMERIX::AreaSet>("TALMERIX.AreaSet");
    platform::TypeRegistry::Register<TALMERIX::AreaUnlockTrigger>("TALMERIX.AreaUnlockTrigger");
    {
        using namespace TALMERIX::Component::GameObjects::WUI;
        // The using directive above is confined to this block, so the short pad names stop being
        // visible at its end and cannot clash with the directives further down.
        platform::TypeRegistry::Register<UnlockMoneyTrigger>(
            "TALMERIX.Component.GameObjects.WUI.UnlockMoneyTrigger");
        platform::TypeRegistry::Register<UpgradeMoneyTrigger>(
            "TALMERIX.Component.GameObjects.WUI.UpgradeMoneyTrigger");
        platform::TypeRegistry::Register<StaffTrigger>("TALMERIX.Component.GameObjects.WUI.StaffTrigger");
        platform::TypeRegistry::Register<WorkerTrigger>("TALMERIX.Component.GameObjects.WUI.WorkerTrigger");
    }
    // The ride types are not listed here; a new one belongs with RideTypes.
    RideTypes::Register();
    // CreateTrash is registered by name along with its type, as the LevelUp methods are.
    platform::TypeRegistry::Register<TALMERIX::Chair>("TALMERIX.Chair")
        .Method("CreateTrash", &TALMERIX::Chair::CreateTrash);
    // Shop types are likewise delegated, to ShopTypes.
    ShopTypes::Register();
    platform::TypeRegistry::Register<TALMERIX::TrashBox>("TALMERIX.TrashBox");
    // The registered name has no namespace although the class lives in TALMERIX, so a name cannot
    // be worked out from the C++ type; look it up here.
    platform::TypeRegistry::Register<TALMERIX::TrashManager>("TrashManager");
    platform::TypeRegistry::Register<TALMERIX::FacilityBehindSystem>("TALMERIX.FacilityBehindSystem");
    platform::TypeRegistry::Register<TALMERIX::FacilityBehindSubSystem>("TALMERIX.FacilityBehindSubSystem");
    // Both fade directions are registered, each under the name of its member function.
    platform::TypeRegistry::Register<TALMERIX::TargetAlphaController>("TALMERIX.TargetAlphaController")
        .Method("AlphaDown", &TALMERIX::TargetAlphaController::AlphaDown)
        .Method("AlphaUp", &TALMERIX::TargetAlphaController::AlphaUp);
    platform::TypeRegistry::Register<TALMERIX::Door>("TALMERIX.Door");
    // This type is named before the Buildings directive below takes effect, and its registered
    // name has no namespace either.
    platform::TypeRegistry::Register<ZoomInOut>("ZoomInOut")
        .Method("ZoomOut", &ZoomInOut::ZoomOut)
        .Method("ZoomReset", &ZoomInOut::ZoomReset);
    using namespace TALMERIX::Component::GameObjects::Buildings;
    // From here the Buildings names can be used unqualified, and the directive holds to the end of
    // the function, not just for this group.
    platform::TypeRegistry::Register<Facility>("TALMERIX.Component.GameObjects.Buildings.Facility");
    platform::TypeRegistry::Register<Building>("TALMERIX.Component.GameObjects.Buildings.Building");
    platform::TypeRegistry::Register<BuildingMoneySpawner>(
        "TALMERIX.Component.GameObjects.Buildings.BuildingMoneySpawner");
    // The short form of the name goes for this entry and the next, while their neighbours carry a
    // full namespace path.
    platform::TypeRegistry::Register<FacilityManager>("FacilityManager");
    platform::TypeRegistry::Register<ServeTrigger>("ServeTrigger");
    platform::TypeRegistry::Register<TALMERIX::StaffController>("TALMERIX.StaffController");
    platform::TypeRegistry::Register<TALMERIX::BuildingOperatingTimer>("TALMERIX.BuildingOperatingTimer");
    platform::TypeRegistry::Register<TALMERIX::BuildingOperatingUIObj>("TALMERIX.BuildingOperatingUIObj");
    platform::TypeRegistry::Register<BuildingAnimController>("BuildingAnimController");
    platform::TypeRegistry::Register<TriggerMoney>("TriggerMoney");
    using namespace TALMERIX::Maintenance;
    // The Maintenance directive joins the Buildings one, which is still in force. A type name
    // declared in both namespaces would be ambiguous in these last lines and would need
    // qualifying.
    platform::TypeRegistry::Register<MaintenanceSystem>("TALMERIX.Maintenance.MaintenanceSystem");
    platform::TypeRegistry::Register<MaintenanceTrigger>("TALMERIX.Maintenance.MaintenanceTrigger");
    platform::TypeRegistry::Register<MaintenanceShadow>("TALMERIX.Maintenance.MaintenanceShadow");
    platform::TypeRegistry::Register<MaintenanceManager>("TALMERIX.Maintenance.MaintenanceManager");
    platform::TypeRegistry::Register<MaintenanceUI>("TALMERIX.Maintenance.MaintenanceUI");
}
