#pragma once

namespace TALMERIX {

// The game's glue to the publisher's purchases.
class IAPManager {
public:
    // Starts settling the currency of the shown prices and returns at once.
    static void IAP_Init();
    // Puts the avatar on the premium unicorn: its pose, its stack holder and its speed follow.
    static void Ride();
};

}  // namespace TALMERIX
