#pragma once

#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Azurel {

// Marks one of a row of images: the selected one's object shows, the others hide.
class UISelector {
public:
    explicit UISelector(std::vector<platform::Ref<platform::Image>> images);

    // Shows the object of the image at `index` and hides every other one; an index outside the row hides
    // them all.
    void SelectUI(int index);
    // Hides every image's object.
    void DisableUI();

private:
    std::vector<platform::Ref<platform::Image>> _images;

    // Logs a row without images and every missing entry; false when there is nothing to switch.
    bool Check() const;
};

}  // namespace TALMERIX::Azurel
