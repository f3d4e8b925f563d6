#pragma once

namespace platform {
class Transform;
}

namespace TALMERIX::UI::Interface {

// A popup that the HUD opens: its scaling transform and its set-up.
class UIInitializer {
public:
    virtual ~UIInitializer() = default;
    // The transform the open animation scales.
    virtual platform::Transform* UITrf() const = 0;
    // Fills the popup before it is shown.
    virtual void Initialize() = 0;
};

}  // namespace TALMERIX::UI::Interface
