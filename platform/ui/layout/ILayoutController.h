#pragma once

#include "platform/ui/layout/LayoutSnapshot.h"

namespace platform {

// A component that sets sizes and positions during a layout rebuild: a layout group places its children,
// a size fitter sizes its own object.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Sets the horizontal layout (parents before children).
    virtual void SetLayoutHorizontal() = 0;
    // Sets the vertical layout.
    virtual void SetLayoutVertical() = 0;
    // True for a controller of its own size, which runs before the others on its object.
    virtual bool isSelfController() const { return false; }
    // Adds what the controller's placing follows besides the tree itself to a snapshot of the tree; a
    // controller that cannot say leaves the snapshot unsettled, so its tree is rebuilt every frame.
    virtual void AddSettings(LayoutSnapshot& into) const { into.Unsettle(); }
};

}  // namespace platform
