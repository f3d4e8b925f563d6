#pragma once

#include "platform/runtime/maths/Rect.h"

namespace platform {

// The screen in pixels; a portrait phone unless the front end says otherwise.
class Screen {
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 420.0f;
    static inline Rect safeArea_ = Rect(0.0f, 0.0f, 1080.0f, 1920.0f);

public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // A new size; the safe area becomes the whole screen until the front end reports its insets.
    static void SetResolution(int width, int height) {
        width_ = width;
        height_ = height;
        safeArea_ = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    }
    // The part of the screen free of notches and rounded corners, in pixels from the bottom-left corner.
    static Rect safeArea() { return safeArea_; }
    // The front end (or a test) reports the device's insets.
    static void SetSafeArea(const Rect& area) { safeArea_ = area; }
};

}  // namespace platform
