#pragma once

#include <array>
#include <concepts>

#include "platform/runtime/maths/Rect.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector4.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/widgets/RectMask2D.h"

namespace Orrivane::Util {

// Interface helpers: dropping a graphic's assets, sizing images to their native size within a box,
// sizing a graphic to its layout sizes, flipping a raw image, and revealing part of a rect mask.
class UIBehaviourExtensions {
public:
    // Texture-coordinate windows of a raw image.
    enum class UVType : int { Normal = 0, FlipX = 1, FlipY = 2, FlipXY = 3 };
    // Where a mask's revealed part starts.
    enum class FillOrigin : int {
        Left = 0,
        Top = 1,
        Right = 2,
        Bottom = 3,
        Horizontal = 4,
        Vertical = 5,
        Center = 6,
        LeftTop = 7,
        LeftCenter = 8,
        LeftBottom = 9,
        CenterTop = 10,
        CenterBottom = 11,
        RightTop = 12,
        RightCenter = 13,
        RightBottom = 14,
    };
    // Which share of the hidden width and height each edge of a mask moves inwards by: left, bottom,
    // right, top.
    struct FillShares {
        platform::Vector4 ofWidth;
        platform::Vector4 ofHeight;
    };

    static constexpr platform::Rect UVNormal{0, 0, 1, 1};
    static constexpr platform::Rect UVFlipX{1, 0, -1, 1};
    static constexpr platform::Rect UVFlipY{0, 1, 1, -1};
    static constexpr platform::Rect UVFlipXY{1, 1, -1, -1};
    // The window of each UVType, by its number.
    static constexpr std::array<platform::Rect, 4> UVJob{UVNormal, UVFlipX, UVFlipY, UVFlipXY};
    // The padding shares of each FillOrigin, by its number.
    static constexpr std::array<FillShares, 15> Mask2DJob{{
        {{0, 0, 1, 0}, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, {0, 1, 0, 0}},
        {{1, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, {0, 0, 0, 1}},
        {{0.5f, 0, 0.5f, 0}, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, {0, 0.5f, 0, 0.5f}},
        {{0.5f, 0, 0.5f, 0}, {0, 0.5f, 0, 0.5f}},
        {{0, 0, 1, 0}, {0, 1, 0, 0}},
        {{0, 0, 1, 0}, {0, 0.5f, 0, 0.5f}},
        {{0, 0, 1, 0}, {0, 0, 0, 1}},
        {{0.5f, 0, 0.5f, 0}, {0, 1, 0, 0}},
        {{0.5f, 0, 0.5f, 0}, {0, 0, 0, 1}},
        {{1, 0, 0, 0}, {0, 1, 0, 0}},
        {{1, 0, 0, 0}, {0, 0.5f, 0, 0.5f}},
        {{1, 0, 0, 0}, {0, 0, 0, 1}},
    }};

    // Clears the font, and the material too unless `fontOnly`; nothing for null.
    static void ClearAsset(platform::TextMeshProUGUI* text, bool fontOnly);
    // Clears the sprite and the override sprite, and the material too unless `spriteOnly`.
    static void ClearAsset(platform::Image* image, bool spriteOnly);
    // Clears the texture, and the material too unless `textureOnly`.
    static void ClearAsset(platform::RawImage* rawImage, bool textureOnly);

    // The shown sprite's pixel size over the image's pixels per unit; false, (0, 0), without a sprite.
    static bool GetNativeSize(const platform::Image& image, platform::Vector2& result);
    // The texture's size times the texture-coordinate window, each rounded half to even (a flipped window
    // gives negative sizes); false, (0, 0), without a texture.
    static bool GetNativeSize(const platform::RawImage& rawImage, platform::Vector2& result);
    // Sizes the graphic to its native size grown to cover `size` (CalcMinSize); nothing without one.
    static void SetNativeOrMinSize(platform::Image& image, platform::Vector2 size);
    static void SetNativeOrMinSize(platform::RawImage& rawImage, platform::Vector2 size);
    // Sizes the graphic to its native size shrunk to fit in `size` (CalcMaxSize); nothing without one.
    static void SetNativeOrMaxSize(platform::Image& image, platform::Vector2 size);
    static void SetNativeOrMaxSize(platform::RawImage& rawImage, platform::Vector2 size);
    // Grows `value`, keeping its aspect, until it covers `min` with one axis exactly on it; an axis of
    // `min` at 0 does not count, and a `value` without area becomes `min`.
    static void CalcMinSize(platform::Vector2 min, platform::Vector2& value);
    // Shrinks `value`, keeping its aspect, until it fits in `max` with one axis exactly on it; anything
    // without area gives (0, 0).
    static void CalcMaxSize(platform::Vector2 max, platform::Vector2& value);
    // Collapses the graphic's anchors to their minimum and sets its size. (Layouts rebuild every frame
    // here, so there is nothing to mark dirty.)
    static void SetSize(platform::Graphic& graphic, platform::Vector2 size);
    // The size delta's width and height from the graphic's minimum, preferred or flexible layout sizes,
    // on the axes asked for.
    template <typename T>
    requires std::derived_from<T, platform::Graphic> && std::derived_from<T, platform::ILayoutElement>
    static void SetMinSize(T& src, bool horizontal, bool vertical) {
        SetLayoutSize(src, horizontal, vertical, {src.minWidth(), src.minHeight()});
    }
    template <typename T>
    requires std::derived_from<T, platform::Graphic> && std::derived_from<T, platform::ILayoutElement>
    static void SetPreferredSize(T& src, bool horizontal, bool vertical) {
        SetLayoutSize(src, horizontal, vertical, {src.preferredWidth(), src.preferredHeight()});
    }
    template <typename T>
    requires std::derived_from<T, platform::Graphic> && std::derived_from<T, platform::ILayoutElement>
    static void SetFlexibleSize(T& src, bool horizontal, bool vertical) {
        SetLayoutSize(src, horizontal, vertical, {src.flexibleWidth(), src.flexibleHeight()});
    }
    // Sets the raw image's texture-coordinate window of the preset.
    static void SetUV(platform::RawImage& rawImage, UVType type);

    // Reveals `ratio` (limited to [0, 1]) of the mask from the origin of `type`.
    static void SetFill(platform::RectMask2D& mask, FillOrigin type, float ratio);
    // The same padding with left and top times `scale.x`, bottom and right times `scale.y`.
    static void SetFill(platform::RectMask2D& mask, FillOrigin type, float ratio, platform::Vector2 scale);
    // The padding that keeps the fractions `ratio` of the width and height revealed, placed by `pivot`
    // (both limited to [0, 1]; pivot (0, 0) hides the right and top).
    static platform::Vector4 GetPadding(const platform::RectMask2D& mask, platform::Vector2 pivot,
                                        platform::Vector2 ratio);
    static void SetPadding(platform::RectMask2D& mask, platform::Vector2 pivot, platform::Vector2 ratio);
    // The same padding scaled as SetFill scales it.
    static void SetPadding(platform::RectMask2D& mask, platform::Vector2 pivot, platform::Vector2 ratio,
                           platform::Vector2 scale);

private:
    static void SetLayoutSize(platform::Graphic& graphic, bool horizontal, bool vertical,
                              platform::Vector2 size);
    // The fill padding of `type` for `ratio` on the mask's rectangle.
    static platform::Vector4 FillPadding(const platform::RectMask2D& mask, FillOrigin type, float ratio);
    // Left and top times scale.x, bottom and right times scale.y.
    static platform::Vector4 Scaled(platform::Vector4 padding, platform::Vector2 scale);
    static platform::Vector2 MaskSize(const platform::RectMask2D& mask);
};

}  // namespace Orrivane::Util
