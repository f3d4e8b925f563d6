/*
 * Sums the widths of a row's direct children and writes the total to the row's own rectangle.
 * Awake fetches both components before it measures, since ResizeCell gives up with an error when
 * either is missing.
 */
#include "game/interface/widgets/UIAutoSizer.h"

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Component::UI {

void UIAutoSizer::Awake() {
    rectTransform = gameObject().GetComponent<platform::RectTransform>();
    horizontalLayoutGroup = gameObject().GetComponent<platform::HorizontalLayoutGroup>();
    ResizeCell();
}

void UIAutoSizer::ResizeCell() {
    if (!rectTransform || !horizontalLayoutGroup) {
        platform::Log::Error("[UIAutoSizer] the row needs its rectangle and a horizontal layout group");
        return;
    }
    const platform::Transform& row = transform();
    float width = 0.0f;
    for (int i = 0; i < row.childCount(); ++i) {
        if (const auto* child = row.GetChild(i)->gameObject().GetComponent<platform::RectTransform>()) {
            width += child->sizeDelta().x;
        }
    }
    // There is one gap fewer than there are children: three of width 100 with spacing 10 give 300
    // + 2 * 10 = 320. The test keeps an empty row from subtracting a gap.
    if (row.childCount() > 1) {
        width += horizontalLayoutGroup->spacing() * static_cast<float>(row.childCount() - 1);
    }
    rectTransform->set_sizeDelta({width, rectTransform->sizeDelta().y});
    platform::Log::Info("df");
}

}  // namespace TALMERIX::Component::UI
