#pragma once

namespace platform {

// The screen in pixels; a portrait phone unless the front end says otherwise.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    static void SetResolution(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 420.0f;
};

}  // namespace platform
