#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace TALMERIX::Tutorial {

// One staging of the director: the pad action it runs, where it points or flies the camera, the guide text
// it shows, its camera times and the count of park events it waits for before the tutorial advances.
struct TutorialStaging {
    // Switches the staged pad on; may be empty.
    std::function<void()> action;
    // Where the arrows point or the camera flies; none shows the text only.
    platform::Ref<platform::Transform> target;
    // Arrows instead of the camera.
    bool onlyArrow = false;
    // The guide text; none keeps the label hidden.
    std::optional<std::string> text;
    // How long the camera holds at the target and travels there.
    float holdSeconds = 0.0f;
    float moveSeconds = 0.0f;
    // Park events the step waits for before the next one; -1 waits for none.
    int count = -1;
    // Game time before the camera leaves.
    int delayMs = 0;
};

}  // namespace TALMERIX::Tutorial
