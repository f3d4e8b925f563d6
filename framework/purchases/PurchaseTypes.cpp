#include "framework/purchases/PurchaseTypes.h"

#include "framework/purchases/DataBase.h"
#include "framework/purchases/ProductCatalogueSettings.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/scenes/StartHooks.h"

namespace Orrivane::LaunchOps::IAP_v2 {

void PurchaseTypes::Register() {
    platform::TypeRegistry::Register<ProductCatalogueSettings>(
        "Orrivane.LaunchOps.IAP_v2.ProductCatalogueSettings");
    // The facade's start-up step starts the store with the lists the catalogue registers.
    platform::StartHooks::Add("Orrivane.LaunchOps.IAP_v2.DataBase.CollectItems", &DataBase::CollectItems);
}

}  // namespace Orrivane::LaunchOps::IAP_v2
