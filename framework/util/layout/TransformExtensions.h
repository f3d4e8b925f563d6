#pragma once

#include <array>

#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Rect.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/layout/RectTransform.h"

namespace Orrivane::Util {

// Turning objects about the vertical axis, and rect-transform anchors and pivots from named presets.
class TransformExtensions {
public:
    // Anchor presets: a corner or edge middle, or a stretch along an edge or over the whole parent.
    enum class AnchorType : int {
        LeftTop = 0,
        LeftMiddle = 1,
        LeftBottom = 2,
        CenterTop = 3,
        CenterMiddle = 4,
        CenterBottom = 5,
        RightTop = 6,
        RightMiddle = 7,
        RightBottom = 8,
        LeftStretch = 9,
        CenterStretch = 10,
        RightStretch = 11,
        TopStretch = 12,
        MiddleStretch = 13,
        BottomStretch = 14,
        FullStretch = 15,
    };
    // Pivot presets.
    enum class PivotType : int {
        LeftTop = 0,
        LeftMiddle = 1,
        LeftBottom = 2,
        CenterTop = 3,
        CenterMiddle = 4,
        CenterBottom = 5,
        RightTop = 6,
        RightMiddle = 7,
        RightBottom = 8,
    };
    // An anchor pair in normalised parent coordinates.
    struct Anchors {
        platform::Vector2 min;
        platform::Vector2 max;
    };

    static constexpr platform::Vector2 ZeroHalf{0.0f, 0.5f};
    static constexpr platform::Vector2 HalfOne{0.5f, 1.0f};
    static constexpr platform::Vector2 Half{0.5f, 0.5f};
    static constexpr platform::Vector2 HalfZero{0.5f, 0.0f};
    static constexpr platform::Vector2 OneHalf{1.0f, 0.5f};
    // The anchors of each AnchorType, by its number.
    static constexpr std::array<Anchors, 16> AnchorJob{{
        {{0, 1}, {0, 1}},
        {ZeroHalf, ZeroHalf},
        {{0, 0}, {0, 0}},
        {HalfOne, HalfOne},
        {Half, Half},
        {HalfZero, HalfZero},
        {{1, 1}, {1, 1}},
        {OneHalf, OneHalf},
        {{1, 0}, {1, 0}},
        {{0, 0}, {0, 1}},
        {HalfZero, HalfOne},
        {{1, 0}, {1, 1}},
        {{0, 1}, {1, 1}},
        {ZeroHalf, OneHalf},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 1}},
    }};
    // The pivot of each PivotType, by its number.
    static constexpr std::array<platform::Vector2, 9> PivotJob{{
        {0, 1},
        ZeroHalf,
        {0, 0},
        HalfOne,
        Half,
        HalfZero,
        {1, 1},
        OneHalf,
        {1, 0},
    }};

    // The heading in degrees from the transform's world position to the target in the horizontal plane
    // (0 along +z, 90 along +x); the height difference does not count.
    static float LookAngle_OnlyYAxis(const platform::Transform& tf, const platform::Transform& lookTarget);
    static float LookAngle_OnlyYAxis(const platform::Transform& tf, platform::Vector3 lookTarget);
    // Turns the transform to that heading about the vertical axis only (no tilt, no roll).
    static void LookAt_OnlyYAxis(platform::Transform& tf, const platform::Transform& lookTarget);
    static void LookAt_OnlyYAxis(platform::Transform& tf, platform::Vector3 lookTarget);
    // Fills the parent exactly: full anchors, no size delta, no offset.
    static void SetFullStretch(platform::RectTransform& src);
    // Sets only the anchors of the preset.
    static void SetAnchor(platform::RectTransform& src, AnchorType type);
    // Anchors from a rectangle in normalised parent coordinates: its corner and its far corner.
    static void SetAnchor(platform::RectTransform& src, platform::Rect rect);
    // Sets the pivot of the preset.
    static void SetPivot(platform::RectTransform& src, PivotType type);
};

}  // namespace Orrivane::Util
