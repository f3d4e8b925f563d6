#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/store/StoreProduct.h"

namespace platform {

// One product the application registers with the store.
struct ProductDefinition {
    std::string id{};
    ProductType type = ProductType::Consumable;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ProductDefinition, id, type)

}  // namespace platform
