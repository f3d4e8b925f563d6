#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"

namespace TALMERIX::Component::UI {

// A row that takes the width of its children and the spacing between them, once when it is created.
class UIAutoSizer : public platform::Behaviour {
public:
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::HorizontalLayoutGroup> horizontalLayoutGroup;

    void Awake() override;
    // Width = the children's widths plus the spacing between them; the height stays.
    void ResizeCell();
};

}  // namespace TALMERIX::Component::UI
