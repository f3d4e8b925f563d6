#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Rect.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/layout/RectTransform.h"

namespace Orrivane::UI::Util {

// Keeps a rect inside the screen's safe area along the chosen edges, or (outer) along the band between the
// safe area and the screen's edge. The safe area is read once per frame for all fitters, and a fitter
// re-anchors only after it changed.
class SafeAreaFitter : public platform::Behaviour {
public:
    // The edges a fitter follows; flags.
    enum class AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

    // Covers the band outside the safe area instead of the area itself.
    bool isOuter = false;
    // The edges followed.
    AreaType type = AreaType::Vertical;

    // The safe area as fractions of the screen, lower-left and upper-right corners.
    static platform::Vector2 RatioMin() { return ratioMin; }
    static platform::Vector2 RatioMax() { return ratioMax; }

    void Awake() override;
    void LateUpdate() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Reads the safe area once per frame and marks a change with the frame's stamp.
    static void Refresh(double stamp);
    // The anchors for this fitter's edges.
    void Anchor();
    bool Has(AreaType edge) const;
    // The outer band along one axis between the screen's edges 0 and 1 and the safe area's min and max.
    static platform::Vector2 OuterSpan(bool low, bool high, float min, float max);

    platform::Ref<platform::RectTransform> rectTransform;
    // The calculation this fitter last anchored to.
    double stampSet = -1.0;

    static inline double stampUpdate = -1.0;
    static inline double stampCalc = -1.0;
    static inline platform::Rect safeArea;
    static inline float width = 0.0f;
    static inline float height = 0.0f;
    static inline platform::Vector2 ratioMin;
    static inline platform::Vector2 ratioMax;
};

}  // namespace Orrivane::UI::Util
