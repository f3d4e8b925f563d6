#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// How the store treats a product once bought.
enum class ProductType { Consumable, NonConsumable, Subscription };

NLOHMANN_JSON_SERIALIZE_ENUM(ProductType, {{ProductType::Consumable, "Consumable"},
                                           {ProductType::NonConsumable, "NonConsumable"},
                                           {ProductType::Subscription, "Subscription"}})

// A product as the store knows it: id, type and the localised price of the player's store country.
struct StoreProduct {
    std::string id{};
    ProductType type = ProductType::Consumable;
    // False when the store does not sell the product.
    bool availableToPurchase = false;
    // The price as the store prints it ("$6.99").
    std::string localizedPriceString{};
    // The price as a number in `isoCurrencyCode`.
    double localizedPrice = 0.0;
    std::string isoCurrencyCode{};
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoreProduct, id, type, availableToPurchase, localizedPriceString,
                                   localizedPrice, isoCurrencyCode)

}  // namespace platform
