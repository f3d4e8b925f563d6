/*
 * Forces layout rebuilds on the spot, for one label or, by recursion, for a tree of rectangles.
 */
#include "game/data/language/TextRebuilder.h"

#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"

void TextRebuilder::TextRebuild(platform::TextMeshProUGUI& label) {
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(label.rectTransform());
}

void TextRebuilder::LayoutRootRebuild(platform::RectTransform& root) {
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // The descent goes only through active children that have a RectTransform; a child without
    // one, or an inactive one, also keeps everything below it from being rebuilt.
    for (platform::Transform* child : root.gameObject().transform().children()) {
        platform::RectTransform* rect = child->gameObject().GetComponent<platform::RectTransform>();
        if (rect != nullptr && child->gameObject().activeInHierarchy()) {
            LayoutRootRebuild(*rect);
        }
    }
}
