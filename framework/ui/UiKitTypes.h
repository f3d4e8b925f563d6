#pragma once

namespace Orrivane::UI {

// Registers the UI kit's component and settings types with the type registry, so that the overlay, toast
// and popup templates and the kit's settings assets can be read. The executable calls it once at start-up,
// before the first scene loads.
class UiKitTypes {
public:
    static void Register();
};

}  // namespace Orrivane::UI
