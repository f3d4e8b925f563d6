/*
 * Checks how a flip component rewrites the four-corner mesh of an image on the same object. Each
 * test sets the flip's switches and reads the corners straight back without running a frame, so
 * the mesh has to be current as soon as it is asked for. Corners are compared in vertex order,
 * which catches a wrong order as well as a wrong place.
 */
#include "framework/ui/mesh/SpriteFlip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/widgets/Image.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::UI::Util {
namespace {

// A 200 x 100 image whose mesh a flip rewrites.
class SpriteFlipTest : public testing_support::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        platform::GameObject& object = Widget("Arrow", canvas(), {0, 0}, {200, 100});
        image = object.AddComponent<platform::Image>();
        flip = object.AddComponent<SpriteFlip>();
    }
    // The mesh's corners as "x,y" texts.
    std::vector<std::string> Corners() {
        std::vector<std::string> corners;
        for (const platform::UIVertex& vertex : image->mesh().vertices()) {
            corners.push_back(std::to_string(static_cast<int>(std::lround(vertex.position.x))) + "," +
                              std::to_string(static_cast<int>(std::lround(vertex.position.y))));
        }
        return corners;
    }
    platform::Image* image = nullptr;
    SpriteFlip* flip = nullptr;
};

TEST_F(SpriteFlipTest, OneMirrorReversesTheTrianglesAndBothKeepThem) {
    struct Case {
        bool horizontal;
        bool vertical;
        std::vector<std::string> corners;
        std::vector<int> indices;
    };
    const std::vector<int> kept{0, 1, 2, 2, 3, 0};
    // This is `kept` read backwards. One mirror turns the winding round, so the indices must turn
    // too for the triangles to face the same way; a second mirror cancels the first and the usual
    // order returns.
    const std::vector<int> reversed{0, 3, 2, 2, 1, 0};
    for (const Case& c : {Case{false, false, {"-100,-50", "-100,50", "100,50", "100,-50"}, kept},
                          Case{true, false, {"100,-50", "100,50", "-100,50", "-100,-50"}, reversed},
                          Case{false, true, {"-100,50", "-100,-50", "100,-50", "100,50"}, reversed},
                          Case{true, true, {"100,50", "100,-50", "-100,-50", "-100,50"}, kept}}) {
        flip->Set(c.horizontal, c.vertical);
        EXPECT_EQ(Corners(), c.corners) << c.horizontal << c.vertical;
        EXPECT_EQ(image->mesh().indices(), c.indices) << c.horizontal << c.vertical;
    }
}

TEST_F(SpriteFlipTest, LayingDownTurnsTheGraphicWithinItsRectangle) {
    // A quarter turn counter-clockwise, stretched to fit: as fractions of the half size, (u, v)
    // becomes (-v, u), so (-100,-50) goes to (100,-50) and no corner leaves the 200 x 100
    // rectangle.
    flip->set_IsLay(true);
    EXPECT_EQ(Corners(), (std::vector<std::string>{"100,-50", "-100,-50", "-100,50", "100,50"}));
}

TEST_F(SpriteFlipTest, AMirrorStaysInsideARectangleWithAnotherPivot) {
    // With the pivot in the lower left corner x runs from 0 to 200, so the mirror must be 200 - x;
    // negating x would throw the image out to -200.
    image->rectTransform().set_pivot({0.0f, 0.0f});
    flip->set_Horizontal(true);
    EXPECT_EQ(Corners(), (std::vector<std::string>{"200,0", "200,100", "0,100", "0,0"}));
}

TEST_F(SpriteFlipTest, ADisabledFlipLeavesTheMeshAlone) {
    flip->set_Vertical(true);
    flip->set_enabled(false);
    image->SetVerticesDirty();
    EXPECT_EQ(Corners(), (std::vector<std::string>{"-100,-50", "-100,50", "100,50", "100,-50"}));
}

}  // namespace
}  // namespace Orrivane::UI::Util
