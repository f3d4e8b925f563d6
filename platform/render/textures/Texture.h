#pragma once

namespace platform {

// How a texture samples between its pixels.
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
// What a texture answers outside its edges.
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// A picture of width x height pixels; textures live outside every scene and are shared by pointer.
class Texture {
public:
    virtual ~Texture() = default;

    // The size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // How it is sampled and what lies beyond its edges.
    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

protected:
    Texture(int width, int height) : width_(width), height_(height) {}
    void Resized(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_;
    int height_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

}  // namespace platform
