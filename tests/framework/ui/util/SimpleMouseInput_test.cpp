/*
 * Feeds simulated pointer events to a mouse tracker and checks the callbacks and getters that
 * result. A Tracker component owns the input, hands it three callbacks in Awake and steps it in
 * Update, so a test places a pointer event, ticks the engine and then reads the recorded strings.
 * The order matters: an event placed before a tick is what that tick's Update sees.
 */
#include "framework/ui/util/SimpleMouseInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/input/Input.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using platform::Vector3;

// The owner that steps the tracker every frame and writes down what it heard.
struct Tracker : platform::Behaviour {
    SimpleMouseInput input;
    std::vector<std::string> heard;

    void Awake() override {
        input.Init([this](Vector3 p) { heard.push_back("down " + Text(p)); },
                   [this](Vector3 p) { heard.push_back("move " + Text(p)); },
                   [this](Vector3 p) { heard.push_back("up " + Text(p)); });
    }
    void Update() override { input.Update(); }
    // The casts drop any fraction and z is left out, so the recorded strings compare exactly.
    static std::string Text(Vector3 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

class SimpleMouseInputTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tracker = platform::GameObject::Create("Tracker")->AddComponent<Tracker>();
    }
    Tracker* tracker = nullptr;
};

TEST_F(SimpleMouseInputTest, APressAndAReleaseInTheNextFrameGiveOneDownAndOneUp) {
    platform::Input::PointerDown({100, 200});
    engine().Tick();
    platform::Input::PointerUp({130, 240});
    engine().Tick();
    EXPECT_EQ(tracker->heard, (std::vector<std::string>{"down 100,200", "up 130,240"}));
    // The pointer went from 100,200 to 130,240, so both getters give 30,40 although no move
    // callback was recorded.
    EXPECT_EQ(tracker->input.Delta(), Vector3(30, 40, 0));
    EXPECT_EQ(tracker->input.MoveDistance(), Vector3(30, 40, 0));
    EXPECT_FALSE(tracker->input.IsPressed());
}

TEST_F(SimpleMouseInputTest, ADragReportsEachMoveAndReleasingItSilencesTheUp) {
    platform::Input::PointerDown({100, 100});
    engine().Tick();
    platform::Input::PointerMove({110, 100});
    engine().Tick();
    platform::Input::PointerMove({125, 100});
    engine().Tick();
    // Delta covers the last step, 125 - 110 = 15, and not the 25 since the press; the first
    // position stays at 100,100 during the drag.
    EXPECT_EQ(tracker->input.Delta(), Vector3(15, 0, 0));
    EXPECT_EQ(tracker->input.FirstDownPosition(), Vector3(100, 100, 0));
    // Letting go in code ends the press early, so the real pointer-up that follows adds no "up"
    // entry.
    tracker->input.ReleaseMouse();
    platform::Input::PointerUp({125, 100});
    engine().RunFrames(2);
    EXPECT_EQ(tracker->heard, (std::vector<std::string>{"down 100,100", "move 110,100", "move 125,100"}));
}

TEST_F(SimpleMouseInputTest, MissingCallbacksAreSkipped) {
    SimpleMouseInput input;
    input.Init(nullptr, nullptr, nullptr);
    platform::Input::PointerDown({10, 10});
    engine().Tick();
    // This local input belongs to no component, so it is stepped by hand after the tick that takes
    // in the press.
    input.Update();
    EXPECT_TRUE(input.IsPressed());
}

}  // namespace
}  // namespace Orrivane::Util
