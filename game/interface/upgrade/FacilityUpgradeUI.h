#pragma once

#include <functional>

#include "platform/core/objects/Ref.h"

namespace TALMERIX::Component::GameObjects::Buildings {
class Facility;
}

namespace TALMERIX::Component::UI {

// The upgrade selector: one card per model variant of a facility's next level; a card previews its
// variant or confirms it.
class FacilityUpgradeUI {
public:
    using Facility = TALMERIX::Component::GameObjects::Buildings::Facility;

    // Opens the selector for `facility` unless one is open; `onDismissed` runs after a confirmation.
    static void Show(Facility& facility, int getexp, std::function<void()> onDismissed);
    // True while a selector is open.
    static bool IsOpen();
    // A card's preview button.
    static void Preview(int index);
    // A card's confirm button: closes the selector, confirms the variant, then runs and clears
    // `onDismissed`.
    static void Confirm(int index);

private:
    static inline platform::Ref<Facility> facility_;
    static inline int getexp_ = 0;
    static inline std::function<void()> onDismissed_;
};

}  // namespace TALMERIX::Component::UI
