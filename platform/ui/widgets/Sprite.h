#pragma once

#include <string>

#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector4.h"

namespace platform {

// A named picture asset: its size in pixels and how many pixels make one unit. Headless runs need no
// pixels; the window front end draws the picture from the image file its manifest names, or, without one,
// a flat swatch of its colour.
class Sprite {
public:
    // A sprite as its manifest describes it.
    Sprite(std::string path, Vector2 size, float pixelsPerUnit, Vector2 pivot, Vector4 border,
           std::string image = {}, Color color = Color::white());

    // The sprite's own name (the last part of its path).
    std::string name() const;
    // Where it is found: "<folder>/<name>" under Resources.
    const std::string& path() const { return path_; }
    // The picture's size in pixels.
    Vector2 size() const { return size_; }
    // Pixels per world unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The pivot as fractions of the size.
    Vector2 pivot() const { return pivot_; }
    // Nine-slice borders in pixels: left, bottom, right, top.
    Vector4 border() const { return border_; }
    // The picture's image file under Resources ("<folder>/<file>"), empty when the manifest names none.
    const std::string& image() const { return image_; }
    // The colour of the swatch that stands in for the picture.
    Color color() const { return color_; }

private:
    std::string path_;
    Vector2 size_;
    float pixelsPerUnit_;
    Vector2 pivot_;
    Vector4 border_;
    std::string image_;
    Color color_;
};

}  // namespace platform
