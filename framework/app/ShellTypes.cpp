/*
 * Binds the shell's types to the names under which the type registry finds them. Six types are
 * registered here directly; analytics, purchases and ads then add their own through the same kind
 * of call.
 */
#include "framework/app/ShellTypes.h"

#include "framework/ads/AdsTypes.h"
#include "framework/ads/ReservedManager.h"
#include "framework/analytics/AnalyticsTypes.h"
#include "framework/app/App.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/Loader.h"
#include "framework/app/update/AppUpdateNotifyPopupView.h"
#include "framework/app/update/UpdateNotifySettings.h"
#include "framework/purchases/PurchaseTypes.h"
#include "platform/core/objects/TypeRegistry.h"

namespace Orrivane::Core {

void ShellTypes::Register() {
    platform::TypeRegistry::Register<App>("Orrivane.Core.App");
    platform::TypeRegistry::Register<BuildTools::BuildSetting>("Orrivane.BuildTools.BuildSetting");
    platform::TypeRegistry::Register<Loader>("Orrivane.Core.Loader");
    platform::TypeRegistry::Register<AppUpdateNotify::AppUpdateNotifyPopupView>(
        "Orrivane.Core.AppUpdateNotify.AppUpdateNotifyPopupView");
    platform::TypeRegistry::Register<UpdateNotifySettings>("Orrivane.Core.UpdateNotifySettings");
    // This name does not follow the C++ type, which has neither "BrightDataHelper" nor the
    // underscore. Data that refers to the type by name depends on the exact string, so keep it
    // when renaming the class.
    platform::TypeRegistry::Register<BrightData::ReservedManager>(
        "Orrivane.BrightData.BrightDataHelper._ReservedManager");
    Analytics::AnalyticsTypes::Register();
    LaunchOps::IAP_v2::PurchaseTypes::Register();
    Ads::AdsTypes::Register();
}

}  // namespace Orrivane::Core
