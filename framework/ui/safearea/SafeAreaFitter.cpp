/*
 * Turns the screen's safe area into anchor fractions that all fitters share, and applies them to
 * each fitter's rect. In LateUpdate a fitter first calls Refresh, which recalculates the shared
 * fractions only when the area or screen size differs, then anchors itself if its own stamp is not
 * that of the latest calculation.
 */
#include "framework/ui/safearea/SafeAreaFitter.h"

#include "platform/core/loop/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"

namespace Orrivane::UI::Util {

using platform::Vector2;

void SafeAreaFitter::Awake() {
    rectTransform = gameObject().GetComponent<platform::RectTransform>();
}

void SafeAreaFitter::LateUpdate() {
    Refresh(platform::Time::realtimeSinceStartupAsDouble());
    // Anchored to the calculation itself rather than to the frame's stamp, so that a clock that starts
    // again (a new engine in the same process) neither re-anchors every frame nor never.
    if (stampSet != stampCalc) {
        stampSet = stampCalc;
        Anchor();
    }
}

void SafeAreaFitter::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("isOuter", isOuter);
    visitor.Field("type", type);
}

void SafeAreaFitter::Refresh(double stamp) {
    // The stamp is shared, so a further call with the same stamp returns before reading the
    // screen.
    if (stamp == stampUpdate) {
        return;
    }
    stampUpdate = stamp;
    const platform::Rect area = platform::Screen::safeArea();
    const auto screenWidth = static_cast<float>(platform::Screen::width());
    const auto screenHeight = static_cast<float>(platform::Screen::height());
    const bool same = area.x == safeArea.x && area.y == safeArea.y && area.width == safeArea.width &&
                      area.height == safeArea.height && screenWidth == width && screenHeight == height;
    if (same) {
        return;
    }
    safeArea = area;
    width = screenWidth;
    height = screenHeight;
    // Set only on a change, unlike stampUpdate. A fitter created later still has -1 in stampSet,
    // so it anchors from the stored fractions without a new calculation.
    stampCalc = stamp;
    // On a screen 2000 high, an area with y 100 and height 1800 gives 0.05 here and 0.95 in
    // ratioMax.
    ratioMin = Vector2(area.x / width, area.y / height);
    ratioMax = Vector2((area.x + area.width) / width, (area.y + area.height) / height);
}

void SafeAreaFitter::Anchor() {
    if (!rectTransform) {
        return;
    }
    if (!isOuter) {
        // An edge that is not followed stays on the screen's own edge, 0 or 1.
        rectTransform->set_anchorMin(
            Vector2(Has(AreaType::Left) ? ratioMin.x : 0.0f, Has(AreaType::Bottom) ? ratioMin.y : 0.0f));
        rectTransform->set_anchorMax(
            Vector2(Has(AreaType::Right) ? ratioMax.x : 1.0f, Has(AreaType::Top) ? ratioMax.y : 1.0f));
        return;
    }
    const Vector2 x = OuterSpan(Has(AreaType::Left), Has(AreaType::Right), ratioMin.x, ratioMax.x);
    const Vector2 y = OuterSpan(Has(AreaType::Bottom), Has(AreaType::Top), ratioMin.y, ratioMax.y);
    rectTransform->set_anchorMin(Vector2(x.x, y.x));
    rectTransform->set_anchorMax(Vector2(x.y, y.y));
}

bool SafeAreaFitter::Has(AreaType edge) const {
    return (static_cast<int>(type) & static_cast<int>(edge)) != 0;
}

Vector2 SafeAreaFitter::OuterSpan(bool low, bool high, float min, float max) {
    if (low && high) {
        return {min, max};
    }
    // With min 0.05 and max 0.95, following the low edge alone gives 0 to 0.05, and the high edge
    // alone 0.95 to 1.
    if (low) {
        return {0.0f, min};
    }
    if (high) {
        return {max, 1.0f};
    }
    return {0.0f, 1.0f};
}

}  // namespace Orrivane::UI::Util
