/*
 * Checks headings around the vertical axis and the anchor and pivot presets of UI rectangles.
 * Heading tests place objects in the world and expect height to play no part. Preset tests share a
 * child of known size and offset inside a 200 by 100 panel, which makes it visible what a preset
 * changes and what it leaves alone.
 */
#include "framework/util/layout/TransformExtensions.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using platform::Vector2;
using platform::Vector3;

class TransformExtensionsTest : public testing_support::EngineFixture {
protected:
    // Builds a new panel and child at each call. The offset and size are non-zero on purpose: a
    // preset that reset them would show.
    platform::RectTransform& Rect() {
        platform::GameObject* parent = platform::GameObject::Create("Panel");
        platform::RectTransform::Of(*parent).set_sizeDelta({200, 100});
        platform::GameObject* child = platform::GameObject::Create("Item");
        platform::RectTransform& rect = platform::RectTransform::Of(*child);
        child->transform().SetParent(&parent->transform());
        rect.set_sizeDelta({30, 20});
        rect.set_anchoredPosition({5, 6});
        return rect;
    }
};

TEST_F(TransformExtensionsTest, TheHeadingIgnoresHeight) {
    platform::GameObject* self = platform::GameObject::Create("Self");
    platform::Transform& tf = self->transform();
    // The argument is a point to look at, and the angle runs from +z towards +x: an offset of (1,
    // 0) in x and z gives 90.
    EXPECT_FLOAT_EQ(TransformExtensions::LookAngle_OnlyYAxis(tf, Vector3(1, 5, 0)), 90.0f);
    EXPECT_FLOAT_EQ(TransformExtensions::LookAngle_OnlyYAxis(tf, Vector3(0, -3, -1)), 180.0f);
    tf.set_position({1, 0, 1});
    // From (1, 1) to (0, 0) the offset is (-1, -1), a heading of -135 rather than 225.
    EXPECT_FLOAT_EQ(TransformExtensions::LookAngle_OnlyYAxis(tf, Vector3(0, 9, 0)), -135.0f);
}

TEST_F(TransformExtensionsTest, LookAtTurnsAboutTheVerticalAxisOnly) {
    platform::GameObject* self = platform::GameObject::Create("Self");
    platform::GameObject* target = platform::GameObject::Create("Target");
    target->transform().set_position({3, 10, 3});
    // The tilt is there to be removed: looking at the target leaves x and z at 0, not at their old
    // values.
    self->transform().set_eulerAngles({30, 0, 20});
    TransformExtensions::LookAt_OnlyYAxis(self->transform(), target->transform());
    const Vector3 angles = self->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    // The target lies 3 along x and 3 along z, hence 45; its height of 10 does not count.
    EXPECT_NEAR(angles.y, 45.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
}

TEST_F(TransformExtensionsTest, AnAnchorPresetChangesOnlyTheAnchors) {
    platform::RectTransform& rect = Rect();
    TransformExtensions::SetAnchor(rect, TransformExtensions::AnchorType::FullStretch);
    EXPECT_EQ(rect.anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect.anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect.sizeDelta(), Vector2(30, 20));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(5, 6));
    // Unlike SetAnchor with FullStretch, this also clears the size delta and the offset, so the
    // child fills the panel's width of 200.
    TransformExtensions::SetFullStretch(rect);
    EXPECT_EQ(rect.sizeDelta(), Vector2(0, 0));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(rect.rect().width, 200.0f);
}

TEST_F(TransformExtensionsTest, PresetsSetTheirAnchorsAndPivots) {
    using Anchor = TransformExtensions::AnchorType;
    using Pivot = TransformExtensions::PivotType;
    platform::RectTransform& rect = Rect();
    // Y grows upwards, so Top is 1 and Bottom is 0. Equal corners pin to a point, while a Stretch
    // preset spans one axis: CenterStretch runs vertically, TopStretch horizontally.
    const struct {
        Anchor type;
        Vector2 min;
        Vector2 max;
    } anchors[] = {
        {Anchor::LeftTop, {0, 1}, {0, 1}},           {Anchor::CenterBottom, {0.5f, 0}, {0.5f, 0}},
        {Anchor::RightMiddle, {1, 0.5f}, {1, 0.5f}}, {Anchor::CenterStretch, {0.5f, 0}, {0.5f, 1}},
        {Anchor::TopStretch, {0, 1}, {1, 1}},        {Anchor::MiddleStretch, {0, 0.5f}, {1, 0.5f}},
    };
    // One rectangle serves all cases, so a preset must write both corners in full or values from
    // the case before would remain.
    for (const auto& c : anchors) {
        TransformExtensions::SetAnchor(rect, c.type);
        EXPECT_EQ(rect.anchorMin(), c.min) << static_cast<int>(c.type);
        EXPECT_EQ(rect.anchorMax(), c.max) << static_cast<int>(c.type);
    }
    // The rectangle is given as x, y, width and height, so the far corner is (0.25 + 0.5, 0.5 +
    // 0.25).
    TransformExtensions::SetAnchor(rect, platform::Rect(0.25f, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(rect.anchorMin(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(rect.anchorMax(), Vector2(0.75f, 0.75f));
    TransformExtensions::SetPivot(rect, Pivot::RightBottom);
    EXPECT_EQ(rect.pivot(), Vector2(1, 0));
    TransformExtensions::SetPivot(rect, Pivot::CenterTop);
    EXPECT_EQ(rect.pivot(), Vector2(0.5f, 1));
}

}  // namespace
}  // namespace Orrivane::Util
