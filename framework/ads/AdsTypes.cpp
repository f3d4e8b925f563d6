#include "framework/ads/AdsTypes.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AmazonSetting.h"
#include "platform/core/objects/TypeRegistry.h"

namespace Orrivane::Ads {

void AdsTypes::Register() {
    platform::TypeRegistry::Register<AdManager>("Orrivane.Ads.AdManager");
    platform::TypeRegistry::Register<AmazonSetting>("Orrivane.Ads.AmazonSetting");
}

}  // namespace Orrivane::Ads
