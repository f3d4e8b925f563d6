#pragma once

#include "platform/core/objects/Behaviour.h"

namespace Orrivane::UI {

// Scales a rect uniformly at start to match its parent's width or height; Expand takes the height ratio
// when the rect's width falls short of the parent's by more than its height does (w - pw < h - ph), else
// the width ratio.
class UISimpleRectMatchScaler : public platform::Behaviour {
public:
    // Which of the parent's sides the rect is scaled to.
    enum class EMatchMode { Width = 0, Height = 1, Expand = 2 };

    EMatchMode _matchMode = EMatchMode::Expand;

    // The scale factor for a rect of `width` x `height` in a parent of `parentWidth` x `parentHeight`.
    static float ScaleFor(EMatchMode mode, float parentWidth, float parentHeight, float width, float height);

    void Start() override;
    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace Orrivane::UI
