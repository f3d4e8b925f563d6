/*
 * Switches a row of image objects so that at most one of them is active. Both public calls end in
 * one pass over the row, guarded by Check, and hiding all is a selection of -1, which no position
 * matches.
 */
#include "game/interface/upgrade/UISelector.h"

#include <cstddef>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::Azurel {

UISelector::UISelector(std::vector<platform::Ref<platform::Image>> images) : _images(std::move(images)) {}

void UISelector::SelectUI(int index) {
    if (!Check()) {
        return;
    }
    for (std::size_t i = 0; i < _images.size(); ++i) {
        if (_images[i]) {
            _images[i]->gameObject().SetActive(static_cast<int>(i) == index);
        }
    }
}

void UISelector::DisableUI() {
    SelectUI(-1);
}

bool UISelector::Check() const {
    if (_images.empty()) {
        platform::Log::Error("_images이 null입니다.");
        return false;
    }
    // A missing entry is logged but does not fail the check, so the remaining images still switch;
    // SelectUI skips the gap itself.
    for (const platform::Ref<platform::Image>& image : _images) {
        if (!image) {
            platform::Log::Error("_images[]가 null입니다.");
        }
    }
    return true;
}

}  // namespace TALMERIX::Azurel
