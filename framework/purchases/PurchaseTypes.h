#pragma once

namespace Orrivane::LaunchOps::IAP_v2 {

// Registers the purchases' settings type and the catalogue's start hook.
class PurchaseTypes {
public:
    static void Register();
};

}  // namespace Orrivane::LaunchOps::IAP_v2
