#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/layout/RectTransform.h"

namespace Orrivane::UI {

// The inner rectangle of a glyph that carries its picture, pivoted at the centre for punctuation so that a
// comma or period sits on the row as the digits do.
class PunctuationControlModule : public platform::Behaviour {
public:
    // How far below the baseline punctuation may sit, as a share of its height.
    static constexpr float Y_POS_OFFSET = 0.25f;

    // Caches its rectangle.
    void Init();
    void SetPivot(platform::Vector2 pivot);
    // Sets its size and puts it at the glyph's anchor.
    void SetSize(platform::Vector2 size);
    // Forgets its rectangle.
    void Release() { _rtf.Reset(); }

private:
    platform::Ref<platform::RectTransform> _rtf;
};

}  // namespace Orrivane::UI
