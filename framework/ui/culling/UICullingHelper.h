#pragma once

#include <functional>

#include "platform/ui/layout/RectTransform.h"

namespace Orrivane::UI::Culling {

// Whether a rect can be seen through a viewport: their world rectangles overlap with some area.
class UICullingHelper {
public:
    // False when either is missing or has no area; true only for an overlap of positive area, so rects
    // that merely touch are not visible.
    static bool CalculateVisibility(const platform::RectTransform* rect,
                                    const platform::RectTransform* viewport);
    // Calls `callback` with that answer.
    static void CheckVisibility(const platform::RectTransform* rect, const platform::RectTransform* viewport,
                                const std::function<void(bool)>& callback);
};

}  // namespace Orrivane::UI::Culling
