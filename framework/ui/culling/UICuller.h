#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/ui/layout/RectTransform.h"

namespace Orrivane::UI::Culling {

// A view part that learns when its rect comes into or goes out of a viewport, checked each frame after
// the update step, so that it can switch off what cannot be seen.
class UICuller : public platform::Behaviour {
public:
    // The watched rect, or nullptr.
    virtual platform::RectTransform* RTF() const = 0;
    // The viewport, or nullptr.
    virtual platform::RectTransform* Viewport() const = 0;
    // Called when the visibility changed.
    virtual void OnChangeVisible(bool isVisible) = 0;
    // Called every frame after the check.
    virtual void OnLateUpdate() {}

    // Whether the rect was visible at the last check.
    bool IsVisible() const { return _isVisible; }

    void LateUpdate() override;

private:
    bool _isVisible = false;
};

}  // namespace Orrivane::UI::Culling
