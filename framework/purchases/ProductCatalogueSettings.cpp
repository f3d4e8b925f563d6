/*
 * Reads the product catalogue from its settings asset on first use and hands every caller the same
 * cached object. A failed load is remembered, so later calls skip it.
 */
#include "framework/purchases/ProductCatalogueSettings.h"

#include "framework/analytics/RunScope.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::LaunchOps::IAP_v2 {

void RawData::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("ProductId", ProductId);
    visitor.Field("AdjustToken", AdjustToken);
}

// The shared fields come first, then the entry's own parts.
void LegacyRawData::Serialize(platform::FieldVisitor& visitor) {
    RawData::Serialize(visitor);
    visitor.Field("CategoryEnum", CategoryEnum);
    visitor.Field("NameEnum", NameEnum);
    visitor.Field("Price", Price);
}

void ProductCatalogueSettings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_rawDatas", _rawDatas);
    visitor.Field("_legacyRawDatas", _legacyRawDatas);
}

const ProductCatalogueSettings& ProductCatalogueSettings::Load() {
    // A static object, so the returned reference stays valid when there is no asset.
    static const ProductCatalogueSettings empty;
    if (!cached_ && !missing_) {
        cached_ = platform::Resources::LoadAsset<ProductCatalogueSettings>(RESOURCE_PATH);
        if (!cached_) {
            // Said once per run: the shops ask for prices often.
            missing_ = platform::Engine::HasCurrent();
            // Clearing the flag at shutdown lets the next run look for the asset again.
            Core::AnalyticsV2::ResetAtShutdown([] { missing_ = false; });
            platform::Log::Error(std::string("[Orrivane.IAP_v2.DataBase.Load] STOP | The settings \"") +
                                 RESOURCE_PATH + "\" are missing: the catalogue sells nothing");
        }
    }
    return cached_ ? *cached_.Get() : empty;
}

}  // namespace Orrivane::LaunchOps::IAP_v2
