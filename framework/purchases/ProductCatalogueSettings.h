#pragma once

#include <vector>

#include "framework/purchases/RawData.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/ScriptableObject.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// The product catalogue of the build, the settings asset "Orrivane/ProductCatalogueSettings": the store
// products in catalogue order, each with its attribution token, and the entries that state their parts
// themselves.
class ProductCatalogueSettings : public platform::ScriptableObject {
public:
    // Where the asset is loaded from.
    static constexpr const char* RESOURCE_PATH = "Orrivane/ProductCatalogueSettings";

    std::vector<RawData> _rawDatas;
    std::vector<LegacyRawData> _legacyRawDatas;

    // Lists the asset's fields in its order.
    void Serialize(platform::FieldVisitor& visitor) override;

    // The shipped asset; without one (logged), a catalogue without products.
    static const ProductCatalogueSettings& Load();

private:
    static inline platform::Ref<ProductCatalogueSettings> cached_;
    // The run found no settings.
    static inline bool missing_ = false;
};

}  // namespace Orrivane::LaunchOps::IAP_v2
