#pragma once

#include <string>

#include "framework/purchases/EProductName.h"
#include "game/data/language/Language.h"
#include "game/data/tables/rows/IAPType.h"

namespace TALMERIX::DB {

// One store product as the shop shows and grants it.
struct IAPData {
    // The row id.
    int num = 0;
    // The store product.
    Orrivane::LaunchOps::IAP_v2::EProductName productKey = Orrivane::LaunchOps::IAP_v2::EProductName::Unknown;
    // The shop section.
    IAPType type = IAPType::Special;
    // Sprite key of the card picture.
    std::string icon;
    // The name in each language.
    LocalizedText itemName;
    // The contents line in each language.
    LocalizedText itemContext;
    // The bonus line in each language ("null" where there is none).
    LocalizedText percentInfoContext;
    // Stage money granted.
    int getMoney = 0;
    // Pass tickets granted.
    int getPassTicket = 0;
    // Whether it grants the premium ride.
    bool ride = false;
    // Whether it removes ads.
    bool adsRemove = false;
};

}  // namespace TALMERIX::DB
