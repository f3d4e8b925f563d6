#pragma once

#include <string>

#include "platform/render/cameras/Camera.h"

namespace Orrivane::Util {

// Saves what a camera sees as a square PNG file.
class ScreenShotUtil {
public:
    // What may happen to a shot before it is written (SaveScene resamples below 1024 pixels by itself).
    enum class EOutputPostProcessing : int { None = 0, ChangeScale = 1 };

    // Writes `camera`'s view, outputSize pixels square, to folder/fileName (".png" added when the name
    // has none); the folder is created when missing. The camera's own target is read without a new
    // render; without one the camera renders once into a texture of its own, which is freed after.
    // Every failure is logged and leaves no partial file.
    static void SaveScene(std::string folder, std::string fileName, platform::Camera* camera, int outputSize);
};

}  // namespace Orrivane::Util
