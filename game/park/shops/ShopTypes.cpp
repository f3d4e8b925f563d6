/*
 * Pairs each shop component class with the string the type registry knows it by. Classes inside a
 * namespace are listed under their full name with dots in place of the double colons, global ones
 * under the bare class name. The strings are lookup keys, so renaming a class here must not change
 * its string unless the data that uses it changes too.
 */
#include "game/park/shops/ShopTypes.h"

#include "game/park/shops/FoodShop.h"
#include "game/park/shops/Goods.h"
#include "game/park/shops/GoodsAnimController.h"
#include "game/park/shops/GoodsAnimatorTrigger.h"
#include "game/park/shops/GoodsBox.h"
#include "game/park/shops/GoodsRandomSelector.h"
#include "game/park/shops/GoodsShop.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "game/park/shops/SnackShop.h"
#include "game/park/shops/SnackShopTable.h"
#include "game/park/shops/StaffRoom.h"
#include "game/park/shops/StorageRetrun.h"
#include "game/park/shops/WorkerOffice.h"
#include "platform/core/objects/TypeRegistry.h"

void ShopTypes::Register() {
    platform::TypeRegistry::Register<TALMERIX::SnackShop>("TALMERIX.SnackShop");
    platform::TypeRegistry::Register<TALMERIX::SnackShopTable>("TALMERIX.SnackShopTable");
    platform::TypeRegistry::Register<FoodShop>("FoodShop");
    platform::TypeRegistry::Register<GoodsShop>("GoodsShop");
    platform::TypeRegistry::Register<GoodsBox>("GoodsBox");
    platform::TypeRegistry::Register<Goods>("Goods");
    platform::TypeRegistry::Register<GoodsRandomSelector>("GoodsRandomSelector");
    platform::TypeRegistry::Register<TALMERIX::Component::GoodsStorageTrigger>(
        "TALMERIX.Component.GoodsStorageTrigger");
    platform::TypeRegistry::Register<GoodsAnimatorTrigger>("GoodsAnimatorTrigger");
    // The method is registered by name as well, so its string is a key like the type names and
    // keeps the same spelling.
    platform::TypeRegistry::Register<GoodsAnimController>("GoodsAnimController")
        .Method("SetPoisiton", &GoodsAnimController::SetPoisiton);
    platform::TypeRegistry::Register<StorageRetrun>("StorageRetrun");
    platform::TypeRegistry::Register<StaffRoom>("StaffRoom");
    platform::TypeRegistry::Register<WorkerOffice>("WorkerOffice");
}
