#pragma once

#include <functional>
#include <optional>

#include "framework/purchases/EBuyResult.h"
#include "framework/purchases/EProductCategory.h"
#include "framework/purchases/EProductName.h"

namespace TALMERIX {

// The game's glue to the publisher's purchases: turns a bought product into pass tickets, stage money, ad
// removal and the premium ride. None of the grants saves the player record but GetRide; callers save.
class IAPManager {
public:
    using EProductName = Orrivane::LaunchOps::IAP_v2::EProductName;
    using EProductCategory = Orrivane::LaunchOps::IAP_v2::EProductCategory;
    using EBuyResult = Orrivane::LaunchOps::IAP_v2::EBuyResult;

    // Starts settling the currency of the shown prices and returns at once.
    static void IAP_Init();
    // Adds the product row's pass tickets.
    static void GetPassTicket(EProductName product);
    // Adds the product row's money to the furthest stage reached; nothing for a row without money.
    static void GetMoney(EProductName product);
    // Sets and saves the profile's no-ads flag, hides the HUD's offers, marks the item shop's ad-removal
    // offers and packs sold out and takes the banner and the interstitials away.
    static void RemoveAD();
    // Marks the premium ride owned, saves the player record and puts the avatar on it.
    static void GetRide();
    // Puts the avatar on the premium unicorn: its pose, its stack holder and its speed follow.
    static void Ride();

    // Every grant of a bought product, in the shop's order; false for a product that grants nothing.
    static bool Grant(EProductName product);
    // The catalogue category the game buys a product in: the pass-ticket tiers are consumables.
    static EProductCategory CategoryOf(EProductName product);
    // Buys a product for the shop or a popup; `done` hears the result once. The listener of completed
    // purchases leaves this purchase to `done`.
    static void Buy(EProductName product, std::function<void(EBuyResult)> done);
    // Listens to completed purchases, so that one the store hands over unasked (paid in an earlier run,
    // approved later) is granted and saved. Runs once per run, before the store starts; a second call
    // replaces the listener, so that a purchase is never granted twice.
    static void RegistPurchasedListener();

private:
    // The product of the game's own purchase in flight.
    static inline std::optional<EProductName> awaited_;
    // The listener's id, once registered.
    static inline std::optional<int> listenerId_;

    // Grants a completed purchase nobody in the game waits for, and saves.
    static void OnPurchased(EProductCategory category, EProductName product);
};

}  // namespace TALMERIX
