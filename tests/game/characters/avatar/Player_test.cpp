#include "game/characters/avatar/Player.h"

#include <gtest/gtest.h>

#include "game/characters/CharacterTypes.h"
#include "game/characters/avatar/UIJoystick.h"
#include "platform/PlatformTypes.h"
#include "tests/support/EngineFixture.h"

namespace {

using TALMERIX::Component::Players::Player;

// A stage with the avatar and the joystick, whose knob sits off centre as if dragged.
class PlayerMoveTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::PlatformTypes::Register();
        CharacterTypes::Register();
        Player::moveQueue.clear();
        Player::isProcessing = false;
        WriteAsset("Scenes/Stage1.json", R"({"name": "Stage1", "objects": [
            {"id": 1, "name": "Player", "components": [{"type": "TALMERIX.Component.Players.Player"}]},
            {"id": 2, "name": "Joystick", "components": [
                {"id": 3, "type": "platform.RectTransform"}, {"id": 4, "type": "platform.Image"},
                {"type": "UIJoystick", "fields": {"bgGroundRect": {"ref": 3}, "handle": {"ref": 6}}}],
             "children": [{"id": 5, "name": "Knob", "components": [
                {"id": 6, "type": "platform.RectTransform", "fields": {"anchoredPosition": [40, 30]}}]}]}]})");
        ASSERT_TRUE(engine().scenes().LoadNow("Stage1"));
    }
    static Player& avatar() { return Player::Instance(); }
    static UIJoystick& stick() { return UIJoystick::Instance(); }
};

TEST_F(PlayerMoveTest, RequestsOfOneFrameAreServedInArrivalOrderAndTheLastOneDecides) {
    avatar().PlayerMove(false);
    avatar().PlayerMove(true);
    engine().RunFrames(1);
    EXPECT_TRUE(stick().isjoyStickMove);
    EXPECT_TRUE(stick().image->enabled());

    avatar().PlayerMove(true);
    avatar().PlayerMove(false);
    engine().RunFrames(1);
    EXPECT_FALSE(stick().isjoyStickMove);
    EXPECT_FALSE(stick().image->enabled());
    EXPECT_TRUE(Player::moveQueue.empty());
    EXPECT_FALSE(Player::isProcessing);
}

TEST_F(PlayerMoveTest, DisablingTheStickEndsADragAndRecentresTheKnob) {
    stick().isDragging = true;
    avatar().moving = true;
    avatar().PlayerMove(false);
    EXPECT_FALSE(stick().isDragging);
    EXPECT_FALSE(avatar().moving);
    EXPECT_EQ(stick().handle->anchoredPosition(), platform::Vector2(0.0f, 0.0f));
}

TEST_F(PlayerMoveTest, RequestsWaitWhileTheAvatarIsOnAnAttractionAndNoneIsLost) {
    avatar().playerAllStop = true;
    avatar().PlayerMove(false);
    avatar().PlayerMove(true);
    avatar().PlayerMove(false);
    engine().RunFrames(10);
    EXPECT_TRUE(stick().isjoyStickMove);
    EXPECT_TRUE(Player::isProcessing);

    avatar().playerAllStop = false;
    engine().RunFrames(2);
    EXPECT_FALSE(stick().isjoyStickMove);
    EXPECT_TRUE(Player::moveQueue.empty());
    EXPECT_FALSE(Player::isProcessing);
}

TEST_F(PlayerMoveTest, AWaitingQueueGoesOnWhenItsAvatarEndsWithTheScene) {
    avatar().playerAllStop = true;
    avatar().PlayerMove(false);
    engine().RunFrames(2);
    platform::Object::Destroy(&avatar().gameObject());
    engine().RunFrames(2);
    EXPECT_FALSE(stick().isjoyStickMove);
    EXPECT_FALSE(Player::isProcessing);
}

}  // namespace
