/*
 * Compares each frame's visibility with the stored one, which is updated before OnChangeVisible()
 * so that IsVisible() already agrees there.
 */
#include "framework/ui/culling/UICuller.h"

#include "framework/ui/culling/UICullingHelper.h"

namespace Orrivane::UI::Culling {

void UICuller::LateUpdate() {
    const bool visible = UICullingHelper::CalculateVisibility(RTF(), Viewport());
    if (visible != _isVisible) {
        _isVisible = visible;
        OnChangeVisible(visible);
    }
    OnLateUpdate();
}

}  // namespace Orrivane::UI::Culling
