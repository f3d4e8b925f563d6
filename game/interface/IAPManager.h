#pragma once

namespace TALMERIX {

// The game's glue to the publisher's purchases.
class IAPManager {
public:
    // Starts settling the currency of the shown prices and returns at once.
    static void IAP_Init();
};

}  // namespace TALMERIX
