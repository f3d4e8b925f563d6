#pragma once

#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/widgets/Image.h"

namespace Orrivane::UI {

// Prints a non-negative number into a fixed row of images, one digit each from the left, with the shared
// sprites of Theme01.
class PrintImageTextWithFixedImageComponents : public platform::Behaviour {
public:
    // The images, left to right.
    std::vector<platform::Ref<platform::Image>> _printImages;

    // Hides every image and shows the digits of `damage`; a negative value shows none, and a number with
    // more digits than images is logged and shows none, rather than a wrong number.
    void PrintWithFixedImageComponent(int damage);

    void Serialize(platform::FieldVisitor& visitor) override;
};

}  // namespace Orrivane::UI
