/*
 * Drives the event system with simulated pointer input and checks which object hears of it. A
 * press or move is posted to Input and takes effect when a frame is ticked; the hits are then
 * ordered front to back and the event goes to the object in front or to a parent that handles it.
 * Clicks are counted by button listeners, drags and hovers by a probe that keeps them in order.
 */
#include "platform/ui/events/EventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/cameras/Camera.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::Button;
using platform::CanvasGroup;
using platform::GameObject;
using platform::Input;
using platform::PointerEventData;
using platform::Vector2;
using testing::ElementsAre;

// Writes down the drag and hover events it hears, with where the pointer was.
class DragProbe : public platform::Behaviour,
                  public platform::IBeginDragHandler,
                  public platform::IDragHandler,
                  public platform::IEndDragHandler,
                  public platform::IPointerEnterHandler,
                  public platform::IPointerExitHandler {
public:
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data); }
    void OnDrag(PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("end", data); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }

private:
    // Keeps only the y coordinate, cut to a whole number, so the drags in these tests move
    // vertically. A pointer 40 above the centre is at y = 960 + 40 and is noted as "begin@1000".
    void Note(const std::string& what, const PointerEventData& data) {
        events.push_back(what + "@" + std::to_string(static_cast<int>(data.position.y)));
    }
};

class EventSystemTest : public testing_support::UiFixture {
protected:
    // A button at the canvas centre that counts its clicks.
    Button* CountingButton(const std::string& name, GameObject& parent, int& clicks) {
        // Add also gives the object an Image, which is what catches the hit. The listener holds
        // the caller's counter by reference, so the counter must live as long as clicks can
        // arrive.
        auto* button = Add<Button>(name, parent, {0, 0}, {200, 100});
        button->onClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
    const Vector2 centre = Screen({0, 0});
};

TEST_F(EventSystemTest, AClickReachesTheTopButtonOnly) {
    int below = 0;
    int above = 0;
    // Both buttons fill the same rectangle, so only their order under the canvas decides: the
    // later sibling is in front.
    CountingButton("Below", canvas(), below);
    CountingButton("Above", canvas(), above);

    Click(centre);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    // A canvas of a higher sorting order is in front even when it comes first in the scene.
    int front = 0;
    CountingButton("Front", MakeCanvas("Popup", 5)->gameObject(), front);
    Click(centre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(above, 1);
}

// A sign over a ride carries a button in the world, 10 m ahead of the camera: a tap on the sign presses
// it through the canvas's camera, a tap beside it does not, and without any camera nothing is hit.
TEST_F(EventSystemTest, AButtonOnAWorldSpaceCanvasIsHitThroughItsCamera) {
    GameObject* view = GameObject::Create("View");
    auto* camera = view->AddComponent<platform::Camera>();
    // At 10 m a 60 degree view is 10 x tan 30 = 5.77 m from centre to top edge, spread over 960
    // pixels, or about 166 pixels a metre. The sign, 200 units at scale 0.01, reaches 1 m to each
    // side, so about 166 pixels.
    camera->set_fieldOfView(60.0f);
    platform::Canvas* sign = MakeCanvas("Sign", 0);
    sign->set_renderMode(platform::RenderMode::WorldSpace);
    platform::RectTransform::Of(sign->gameObject()).set_sizeDelta({200, 100});
    sign->transform().set_position({0, 0, 10});
    sign->transform().set_localScale({0.01f, 0.01f, 0.01f});
    int clicks = 0;
    CountingButton("Open", sign->gameObject(), clicks);

    sign->set_worldCamera(camera);
    Click(centre);
    EXPECT_EQ(clicks, 1);
    // 300 pixels aside is some 1.8 m aside at 10 m, off the 2 m wide sign's edge.
    Click(Screen({300, 0}));
    EXPECT_EQ(clicks, 1);

    sign->set_worldCamera(nullptr);
    // The camera goes as well as the canvas's link to it, and at once, so that the next click
    // finds none in the scene.
    platform::Object::DestroyImmediate(camera);
    Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, RaycastAllAnswersEveryHitFrontFirst) {
    Widget("Back", canvas(), {0, 0}, {400, 400}).AddComponent<platform::Image>();
    Widget("Middle", canvas(), {0, 0}, {300, 300}).AddComponent<platform::Image>();
    Widget("Aside", canvas(), {300, 0}, {100, 100}).AddComponent<platform::Image>();
    Widget("Top", MakeCanvas("Overlay", 2)->gameObject(), {0, 0}, {50, 50}).AddComponent<platform::Image>();

    std::vector<std::string> names;
    for (const auto& hit : eventSystem().RaycastAll(centre)) {
        names.push_back(hit.gameObject->name());
    }
    // Top leads by its canvas's sorting order, Middle beats Back as the later sibling, and Aside,
    // which starts 250 to the right of the centre, is not hit.
    EXPECT_THAT(names, ElementsAre("Top", "Middle", "Back"));
    EXPECT_TRUE(eventSystem().RaycastAll(Screen({500, 900})).empty());
}

TEST_F(EventSystemTest, ABlockingCanvasGroupStopsTheClickAndANonBlockingOneLetsItThrough) {
    int clicks = 0;
    CountingButton("Button", canvas(), clicks);
    // The veil covers the whole screen and comes after the button, so it takes the hit as long as
    // its group blocks raycasts, which it does by default.
    GameObject& veil = Widget("Veil", canvas(), {0, 0}, {1080, 1920});
    veil.AddComponent<platform::Image>();
    auto* group = veil.AddComponent<CanvasGroup>();

    Click(centre);
    EXPECT_EQ(clicks, 0);

    group->set_blocksRaycasts(false);
    Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonUnderANonInteractableGroupTakesNoClick) {
    int clicks = 0;
    GameObject& panel = Widget("Panel", canvas(), {0, 0}, {600, 600});
    auto* group = panel.AddComponent<CanvasGroup>();
    group->set_interactable(false);
    Button* button = CountingButton("Button", panel, clicks);

    Click(centre);
    EXPECT_EQ(clicks, 0);
    // The button's own flag was never touched: the answer includes the groups above it. Further
    // down the group allows clicks again and the button's own flag alone refuses them.
    EXPECT_FALSE(button->IsInteractable());

    group->set_interactable(true);
    Click(centre);
    EXPECT_EQ(clicks, 1);

    button->set_interactable(false);
    Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NothingIsDeliveredWhileTheEventSystemIsDisabled) {
    int clicks = 0;
    CountingButton("Button", canvas(), clicks);
    eventSystem().set_enabled(false);
    EXPECT_EQ(platform::EventSystem::current(), nullptr);

    Click(centre);
    EXPECT_EQ(clicks, 0);

    eventSystem().set_enabled(true);
    EXPECT_EQ(platform::EventSystem::current(), &eventSystem());
    Click(centre);
    // One and not two: the click made while the system was disabled is lost, not delivered late.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ADragSequenceReachesTheDraggedObjectAndTakesTheClickAway) {
    auto* probe = Add<DragProbe>("Stick", canvas(), {0, 0}, {600, 600});
    int clicks = 0;
    CountingButton("Knob", probe->gameObject(), clicks);

    Input::PointerDown(centre);
    engine().Tick();
    Input::PointerMove(centre + Vector2(0, 5));  // within the drag threshold
    engine().Tick();
    Input::PointerMove(centre + Vector2(0, 40));
    engine().Tick();
    Input::PointerMove(centre + Vector2(0, 80));
    engine().Tick();
    Input::PointerUp(centre + Vector2(0, 80));
    engine().Tick();

    // The press lands on the knob, yet the drag goes to its parent, which has the drag handlers.
    // The 5 pixel move leaves no entry; the move to 1000 gives both begin and drag in one frame.
    // The exit comes from the release, as 1040 is still inside the stick, which reaches up to
    // 1260.
    EXPECT_THAT(probe->events,
                ElementsAre("enter", "begin@1000", "drag@1000", "drag@1040", "end@1040", "exit"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, DisablingTheEventSystemMidDragEndsTheDrag) {
    auto* probe = Add<DragProbe>("Stick", canvas(), {0, 0}, {600, 600});
    Input::PointerDown(centre);
    engine().Tick();
    Input::PointerMove(centre + Vector2(0, 50));
    engine().Tick();

    // No tick follows, so the end and the exit must be sent from within set_enabled, with the last
    // pointer position.
    eventSystem().set_enabled(false);
    EXPECT_THAT(probe->events, ElementsAre("enter", "begin@1010", "drag@1010", "end@1010", "exit"));
}

TEST_F(EventSystemTest, IsPointerOverGameObjectLooksAtThePointerNow) {
    Add<Button>("Button", canvas(), {0, 0}, {200, 100});
    Input::PointerDown(centre);
    // BeginFrame brings the input up to date without running an engine frame, so the answer cannot
    // come from hits the event system stored during a tick.
    Input::BeginFrame();
    EXPECT_TRUE(eventSystem().IsPointerOverGameObject());
    Input::PointerMove(Screen({400, 800}));
    Input::BeginFrame();
    EXPECT_FALSE(eventSystem().IsPointerOverGameObject());
}

}  // namespace
