/*
 * Reduces both rects to world rectangles and compares their edges on each axis; a missing rect
 * counts as not visible.
 */
#include "framework/ui/culling/UICullingHelper.h"

#include "platform/runtime/maths/Rect.h"

namespace Orrivane::UI::Culling {

namespace {

// The world rectangle from the bottom-left and top-right world corners.
platform::Rect WorldRect(const platform::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

}  // namespace

bool UICullingHelper::CalculateVisibility(const platform::RectTransform* rect,
                                          const platform::RectTransform* viewport) {
    if (rect == nullptr || viewport == nullptr) {
        return false;
    }
    const platform::Rect a = WorldRect(*rect);
    const platform::Rect b = WorldRect(*viewport);
    // Empty rects are ruled out first: one of zero width at x = 5 would pass the x comparisons
    // below against a viewport from 0 to 10.
    if (a.width <= 0.0f || a.height <= 0.0f || b.width <= 0.0f || b.height <= 0.0f) {
        return false;
    }
    return a.xMin() < b.xMax() && a.xMax() > b.xMin() && a.yMin() < b.yMax() && a.yMax() > b.yMin();
}

// Calls back before returning, on every call, changed or not. An empty `callback` would throw
// std::bad_function_call.
void UICullingHelper::CheckVisibility(const platform::RectTransform* rect,
                                      const platform::RectTransform* viewport,
                                      const std::function<void(bool)>& callback) {
    callback(CalculateVisibility(rect, viewport));
}

}  // namespace Orrivane::UI::Culling
