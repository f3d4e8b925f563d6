/*
 * Caches the object's rectangle in Init and passes pivot and size on to it; without a cached
 * rectangle the setters do nothing.
 */
#include "framework/ui/imagetext/PunctuationControlModule.h"

#include "platform/core/objects/GameObject.h"

namespace Orrivane::UI {

void PunctuationControlModule::Init() {
    _rtf = &platform::RectTransform::Of(gameObject());
}

void PunctuationControlModule::SetPivot(platform::Vector2 pivot) {
    if (_rtf) {
        _rtf->set_pivot(pivot);
    }
}

void PunctuationControlModule::SetSize(platform::Vector2 size) {
    if (_rtf) {
        _rtf->set_sizeDelta(size);
        // Clears any earlier offset, so the pivot lands on the anchor.
        _rtf->set_anchoredPosition(platform::Vector2::zero());
    }
}

}  // namespace Orrivane::UI
