/*
 * Sizes graphics and sets the padding of rect masks. The native-size setters share one path:
 * GetNativeSize reads the sprite or texture, CalcMinSize or CalcMaxSize fits the result to the
 * box, and SetSize applies it. The mask setters turn the hidden part of the mask's present size
 * into edge insets, through FillPadding or GetPadding, which Scaled may adjust. Nothing is
 * remembered between calls, so a size or padding must be set again after the sprite, box or mask
 * changes.
 */
#include "framework/util/layout/UIBehaviourExtensions.h"

#include <cmath>

#include "platform/core/objects/GameObject.h"
#include "platform/runtime/maths/Mathf.h"

namespace Orrivane::Util {

namespace {

bool HasArea(platform::Vector2 size) {
    return size.x > 0.0f && size.y > 0.0f;
}

// `value` scaled uniformly so that its axis `axis` becomes `length`.
platform::Vector2 ScaledTo(platform::Vector2 value, int axis, float length) {
    return value * (length / value[axis]);
}

// Sizes `graphic` to its native size passed through `fit` with the box `size`; nothing without one.
template <typename G>
void FitNativeSize(G& graphic, platform::Vector2 size, void (*fit)(platform::Vector2, platform::Vector2&)) {
    platform::Vector2 native;
    // The graphic's type picks the overload. On false the fit is skipped and the graphic keeps its
    // present size.
    if (UIBehaviourExtensions::GetNativeSize(graphic, native)) {
        fit(size, native);
        UIBehaviourExtensions::SetSize(graphic, native);
    }
}

}  // namespace

void UIBehaviourExtensions::ClearAsset(platform::TextMeshProUGUI* text, bool fontOnly) {
    if (text == nullptr) {
        return;
    }
    text->set_font({});
    if (!fontOnly) {
        text->set_material(nullptr);
    }
}

void UIBehaviourExtensions::ClearAsset(platform::Image* image, bool spriteOnly) {
    if (image == nullptr) {
        return;
    }
    image->set_sprite(nullptr);
    // GetNativeSize prefers the override sprite, so leaving it set would still give the image a
    // native size.
    image->set_overrideSprite(nullptr);
    if (!spriteOnly) {
        image->set_material(nullptr);
    }
}

void UIBehaviourExtensions::ClearAsset(platform::RawImage* rawImage, bool textureOnly) {
    if (rawImage == nullptr) {
        return;
    }
    rawImage->set_texture({});
    rawImage->set_textureSize({});
    if (!textureOnly) {
        rawImage->set_material(nullptr);
    }
}

bool UIBehaviourExtensions::GetNativeSize(const platform::Image& image, platform::Vector2& result) {
    const std::shared_ptr<const platform::Sprite>& sprite =
        image.overrideSprite() ? image.overrideSprite() : image.sprite();
    if (!sprite) {
        result = {0.0f, 0.0f};
        return false;
    }
    // A sprite of 200 by 100 pixels at 100 pixels per unit gives (2, 1).
    result = sprite->size() / image.pixelsPerUnit();
    return true;
}

bool UIBehaviourExtensions::GetNativeSize(const platform::RawImage& rawImage, platform::Vector2& result) {
    if (rawImage.texture().empty()) {
        result = {0.0f, 0.0f};
        return false;
    }
    const platform::Vector2Int texture = rawImage.textureSize();
    const platform::Rect uv = rawImage.uvRect();
    // A window 0.5 wide and 1 high on a 128 by 64 texture gives (64, 64).
    result = {platform::Mathf::Round(static_cast<float>(texture.x) * uv.width),
              platform::Mathf::Round(static_cast<float>(texture.y) * uv.height)};
    return true;
}

void UIBehaviourExtensions::SetNativeOrMinSize(platform::Image& image, platform::Vector2 size) {
    FitNativeSize(image, size, &CalcMinSize);
}

void UIBehaviourExtensions::SetNativeOrMinSize(platform::RawImage& rawImage, platform::Vector2 size) {
    FitNativeSize(rawImage, size, &CalcMinSize);
}

void UIBehaviourExtensions::SetNativeOrMaxSize(platform::Image& image, platform::Vector2 size) {
    FitNativeSize(image, size, &CalcMaxSize);
}

void UIBehaviourExtensions::SetNativeOrMaxSize(platform::RawImage& rawImage, platform::Vector2 size) {
    FitNativeSize(rawImage, size, &CalcMaxSize);
}

void UIBehaviourExtensions::CalcMinSize(platform::Vector2 min, platform::Vector2& value) {
    // A negative minimum counts as 0, which means no limit on that axis.
    min = {std::max(min.x, 0.0f), std::max(min.y, 0.0f)};
    // The aspect and ScaledTo divide by an axis of the value, so a zero one has to leave here.
    if (!HasArea(value)) {
        value = min;
        return;
    }
    if (min.x > 0.0f && min.y > 0.0f) {
        // A value that already covers the box is kept even when much larger; this function never
        // shrinks.
        if (value.x >= min.x && value.y >= min.y) {
            return;
        }
        const float aspect = value.x / value.y;
        const float boxAspect = min.x / min.y;
        // Equal aspects take the box itself, which avoids rounding from the scaling.
        if (aspect == boxAspect) {
            value = min;
        } else {
            // A value wider in shape than the box is short on height, so height sets the scale:
            // (100, 50) for a box of (80, 80) becomes (160, 80). Scaling by width would leave it
            // only 40 high.
            value = aspect > boxAspect ? ScaledTo(value, 1, min.y) : ScaledTo(value, 0, min.x);
        }
        return;
    }
    // At most one axis of the minimum is above 0 here, so at most one scaling happens: (40, 30)
    // with a minimum of (0, 60) becomes (80, 60). A minimum of (0, 0) leaves the value alone.
    for (int axis = 0; axis < 2; ++axis) {
        if (min[axis] > 0.0f && value[axis] < min[axis]) {
            value = ScaledTo(value, axis, min[axis]);
        }
    }
}

void UIBehaviourExtensions::CalcMaxSize(platform::Vector2 max, platform::Vector2& value) {
    // This also keeps zero divisors out of both aspects and ScaledTo below.
    if (!HasArea(max) || !HasArea(value)) {
        value = {0.0f, 0.0f};
        return;
    }
    if (value.x <= max.x && value.y <= max.y) {
        return;
    }
    const float aspect = value.x / value.y;
    const float boxAspect = max.x / max.y;
    if (aspect == boxAspect) {
        value = max;
    } else {
        // The comparison is the reverse of CalcMinSize's, because the axis that sticks out
        // furthest must set the scale: (200, 100) in a box of (100, 100) becomes (100, 50).
        value = aspect < boxAspect ? ScaledTo(value, 1, max.y) : ScaledTo(value, 0, max.x);
    }
}

void UIBehaviourExtensions::SetSize(platform::Graphic& graphic, platform::Vector2 size) {
    platform::RectTransform& rect = graphic.rectTransform();
    // The size delta is relative to the anchor rectangle, so it equals the full size only once
    // both anchors coincide.
    rect.set_anchorMax(rect.anchorMin());
    rect.set_sizeDelta(size);
}

void UIBehaviourExtensions::SetLayoutSize(platform::Graphic& graphic, bool horizontal, bool vertical,
                                          platform::Vector2 size) {
    platform::RectTransform& rect = graphic.rectTransform();
    const platform::Vector2 current = rect.sizeDelta();
    // An axis not asked for keeps its present size delta. The anchors stay as they are, unlike in
    // SetSize, so on a stretched axis the value adds to the stretch.
    rect.set_sizeDelta({horizontal ? size.x : current.x, vertical ? size.y : current.y});
}

void UIBehaviourExtensions::SetUV(platform::RawImage& rawImage, UVType type) {
    // UVJob must keep the order of UVType, whose number is the index.
    rawImage.set_uvRect(UVJob[static_cast<std::size_t>(type)]);
}

void UIBehaviourExtensions::SetFill(platform::RectMask2D& mask, FillOrigin type, float ratio) {
    mask.set_padding(FillPadding(mask, type, ratio));
}

void UIBehaviourExtensions::SetFill(platform::RectMask2D& mask, FillOrigin type, float ratio,
                                    platform::Vector2 scale) {
    mask.set_padding(Scaled(FillPadding(mask, type, ratio), scale));
}

platform::Vector4 UIBehaviourExtensions::GetPadding(const platform::RectMask2D& mask, platform::Vector2 pivot,
                                                    platform::Vector2 ratio) {
    const platform::Vector2 size = MaskSize(mask);
    const float px = platform::Mathf::Clamp01(pivot.x);
    const float py = platform::Mathf::Clamp01(pivot.y);
    // The hidden width and height are split between opposite edges by the pivot. On a 200 by 100
    // mask, pivot (0.5, 0) with ratio (0.5, 1) hides 100 of the width, 50 at the left and 50 at
    // the right, and none of the height.
    const float w = (1.0f - platform::Mathf::Clamp01(ratio.x)) * size.x;
    const float h = (1.0f - platform::Mathf::Clamp01(ratio.y)) * size.y;
    return {px * w, py * h, (1.0f - px) * w, (1.0f - py) * h};
}

void UIBehaviourExtensions::SetPadding(platform::RectMask2D& mask, platform::Vector2 pivot,
                                       platform::Vector2 ratio) {
    mask.set_padding(GetPadding(mask, pivot, ratio));
}

void UIBehaviourExtensions::SetPadding(platform::RectMask2D& mask, platform::Vector2 pivot,
                                       platform::Vector2 ratio, platform::Vector2 scale) {
    mask.set_padding(Scaled(GetPadding(mask, pivot, ratio), scale));
}

platform::Vector4 UIBehaviourExtensions::FillPadding(const platform::RectMask2D& mask, FillOrigin type,
                                                     float ratio) {
    const platform::Vector2 size = MaskSize(mask);
    const float hidden = 1.0f - platform::Mathf::Clamp01(ratio);
    const FillShares& shares = Mask2DJob[static_cast<std::size_t>(type)];
    // For Left at ratio 0.25 on a mask 200 wide, 0.75 is hidden and the right edge moves in by
    // 150. Corner origins apply the ratio to both axes: LeftTop on a 200 by 100 mask also moves
    // the bottom in by 75, leaving 50 by 25 revealed.
    return shares.ofWidth * (hidden * size.x) + shares.ofHeight * (hidden * size.y);
}

platform::Vector4 UIBehaviourExtensions::Scaled(platform::Vector4 padding, platform::Vector2 scale) {
    return {padding.x * scale.x, padding.y * scale.y, padding.z * scale.y, padding.w * scale.x};
}

platform::Vector2 UIBehaviourExtensions::MaskSize(const platform::RectMask2D& mask) {
    const platform::RectTransform* rect = mask.gameObject().GetComponent<platform::RectTransform>();
    // A zero size makes every computed padding zero, whatever the ratio.
    if (rect == nullptr) {
        return {0.0f, 0.0f};
    }
    const platform::Rect area = rect->rect();
    return {area.width, area.height};
}

}  // namespace Orrivane::Util
