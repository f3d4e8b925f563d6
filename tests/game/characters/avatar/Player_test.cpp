/*
 * Checks the avatar's movement requests, speed and skin through the engine fixture. PlayerMove
 * puts requests in a static queue that switches the joystick on or off and waits while the avatar
 * rides; speed is recomputed by PlayerSpeedSetting, and the skin is chosen by ModelingInit from
 * the selected stage and the worn skin. The queue, its `isProcessing` flag and DataManager::user
 * are static, so tests set the user's fields first and then call the method that reads them.
 */
#include "game/characters/avatar/Player.h"

#include <gtest/gtest.h>

#include "game/data/tables/GameInfo.h"
#include "game/interface/IAPManager.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::DB::DataManager;

class PlayerMoveTest : public testing_support::AvatarTest {};

TEST_F(PlayerMoveTest, RequestsOfOneFrameAreServedInArrivalOrderAndTheLastOneDecides) {
    Player::PlayerMove(false);
    Player::PlayerMove(true);
    engine().RunFrames(1);
    EXPECT_TRUE(stick().isjoyStickMove);
    EXPECT_TRUE(stick().image->enabled());

    // The same pair in reverse order, so the result cannot come from a default state or from one
    // kind of request always winning.
    Player::PlayerMove(true);
    Player::PlayerMove(false);
    engine().RunFrames(1);
    EXPECT_FALSE(stick().isjoyStickMove);
    EXPECT_FALSE(stick().image->enabled());
    EXPECT_TRUE(Player::moveQueue.empty());
    EXPECT_FALSE(Player::isProcessing);
}

TEST_F(PlayerMoveTest, DisablingTheStickEndsADragAndRecentresTheKnob) {
    stick().isDragging = true;
    stick().handle->set_anchoredPosition({40.0f, 30.0f});
    avatar().StartMoving();
    // Read back without running a frame: with nothing waiting, the request is served inside the
    // call. Switching the stick off has to undo the drag itself, as no release of the knob will
    // follow.
    Player::PlayerMove(false);
    EXPECT_FALSE(stick().isDragging);
    EXPECT_FALSE(avatar().moving);
    EXPECT_FLOAT_EQ(animator().GetFloat("AnimState"), 0.0f);
    EXPECT_EQ(stick().handle->anchoredPosition(), platform::Vector2(0.0f, 0.0f));
}

TEST_F(PlayerMoveTest, ARequestMadeOnARideWaitsForTheRideToEndAndLaterOnesFollowAtOnce) {
    // Starting the ride queues a disable of its own, so two requests wait behind the ride while
    // the stick still reads as on.
    avatar().PlayerRideAttraction(true);
    Player::PlayerMove(false);
    engine().RunFrames(10);
    EXPECT_TRUE(stick().isjoyStickMove) << "nothing is served while the avatar rides";
    EXPECT_TRUE(Player::isProcessing);
    EXPECT_FALSE(avatar()._playermovement->_agent->enabled());

    avatar().PlayerRideAttraction(false);
    // The queue now holds off, off, on. Served in that order the last one leaves the stick on,
    // even though the request made during the ride asked for off.
    engine().RunFrames(2);
    // The ride's own disable, the request made during the ride, then the ride's enable.
    EXPECT_TRUE(stick().isjoyStickMove);
    EXPECT_TRUE(Player::moveQueue.empty());
    EXPECT_FALSE(Player::isProcessing);
    EXPECT_TRUE(avatar()._playermovement->_agent->enabled());

    Player::PlayerMove(false);
    EXPECT_FALSE(stick().isjoyStickMove) << "off the ride a request is served at once";
}

TEST_F(PlayerMoveTest, AQueueThatWaitedOnAnAvatarEndedWithItsSceneServesTheNextAvatar) {
    avatar().PlayerRideAttraction(true);
    engine().RunFrames(2);
    platform::Object::Destroy(&avatar().gameObject());
    // One frame lets the destruction take effect while the queue is still waiting on the old
    // avatar. If `isProcessing` stayed set from that wait, the next avatar's request would only
    // join the queue and the stick would stay on.
    engine().RunFrames(1);
    platform::GameObject* next = platform::GameObject::Create("Player");
    next->AddComponent<Player>();
    Player::PlayerMove(false);
    engine().RunFrames(2);
    EXPECT_FALSE(stick().isjoyStickMove);
    EXPECT_FALSE(Player::isProcessing);
}

class PlayerSpeedTest : public testing_support::AvatarTest {};

// The arguments are ride factor, upgrade factor and two bonuses in hundredths. The base is 2, and
// a bonus of 20 adds a flat 0.2, not a fifth of the base. The upgrade scales only the base while
// the ride scales the sum: 1.5 * (2.2 + 0.2 + 0.1) = 3.75.
TEST_F(PlayerSpeedTest, TheSpeedIsTheBaseTimesTheUpgradePlusTheSkinBonusesTimesTheRide) {
    EXPECT_FLOAT_EQ(Player::SpeedOf(1.0f, 1.0f, 0.0f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(Player::SpeedOf(1.0f, 1.1f, 0.0f, 0.0f), 2.2f);
    EXPECT_FLOAT_EQ(Player::SpeedOf(1.0f, 1.0f, 20.0f, 0.0f), 2.2f);
    EXPECT_FLOAT_EQ(Player::SpeedOf(1.5f, 1.1f, 20.0f, 10.0f), 1.5f * (2.2f + 0.2f + 0.1f));
}

TEST_F(PlayerSpeedTest, AFreshAvatarWalksAtTwoAndItsAgentFollows) {
    EXPECT_FLOAT_EQ(avatar().movingSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(avatar()._playermovement->_agent->speed(), 2.0f);
}

TEST_F(PlayerSpeedTest, ThePremiumRideKeepsTheUnicornFactorThroughASpeedBuffAndAfterIt) {
    const float unicorn = GameInfo::RvItemSetting.at("Unicorn").Speedmultiplier;
    // With a factor of 1 the checks below would pass even if the ride were ignored.
    ASSERT_NE(unicorn, 1.0f);
    DataManager::user.premiumIAP = true;
    TALMERIX::IAPManager::Ride();
    EXPECT_EQ(avatar().rideState, RideState::Unicorn);
    EXPECT_FLOAT_EQ(avatar().movingSpeed(), unicorn * 2.0f);

    // An item speed of 3 neither replaces the ride's factor nor multiplies it. PlayerSpeedSetting
    // has to be called after the change, as the field alone does not alter the speed.
    avatar().itemSpeed = 3.0f;
    avatar().PlayerSpeedSetting();
    EXPECT_FLOAT_EQ(avatar().movingSpeed(), unicorn * 2.0f) << "during a speed buff";
    avatar().itemSpeed = 1.0f;
    avatar().PlayerSpeedSetting();
    EXPECT_FLOAT_EQ(avatar().movingSpeed(), unicorn * 2.0f) << "after the buff";
}

TEST_F(PlayerSpeedTest, TheWornSkinsBonusAddsToTheSpeed) {
    const auto& skins = GameInfo::skinPackageDatas;
    // Looks for a skin that has a speed bonus and also a price. A free one would be swapped for
    // the stage's own by ModelingInit, and its bonus would never be seen.
    const auto fast = std::find_if(skins.begin(), skins.end(), [](const auto& skin) {
        return skin.second.playerSpeedUp > 0 && (skin.second.costPassTicket > 0 || skin.second.costVideo > 0);
    });
    ASSERT_NE(fast, skins.end());
    DataManager::user.currentSkinNum = fast->first;
    avatar().ModelingInit();
    avatar().PlayerSpeedSetting();
    // The bonus is in hundredths, so 20 would give 2.2.
    EXPECT_FLOAT_EQ(avatar().movingSpeed(), 2.0f + fast->second.playerSpeedUp / 100.0f);
}

// `worn` is the skin number before ModelingInit and `expected` the number after it.
struct SkinCase {
    Enums::Stage stage;
    int worn;
    int expected;
};

class PlayerSkinTest : public testing_support::AvatarTest, public testing::WithParamInterface<SkinCase> {};

TEST_P(PlayerSkinTest, AFreeSkinGivesWayToTheStagesOwnAndABoughtOneStays) {
    const SkinCase& skin = GetParam();
    DataManager::user.SelectedStage = skin.stage;
    DataManager::user.currentSkinNum = skin.worn;
    avatar().ModelingInit();
    EXPECT_EQ(DataManager::user.currentSkinNum, skin.expected);
    ASSERT_TRUE(avatar().anim);
    // The saved number alone would not show that the model changed, so the object carrying the
    // animator must bear the skin's code and hang directly under the avatar.
    EXPECT_EQ(avatar().anim->gameObject().name(), GameInfo::skinPackageDatas.at(skin.expected).skinCode);
    EXPECT_EQ(&avatar().anim->transform().parent()->gameObject(), &avatar().gameObject());
}

// In the first four rows a free skin, 0 or 1, becomes the stage's own: on Stage6 a worn 1 turns
// into 5. In the last row skin 3 is worn on Stage1 and stays.
INSTANTIATE_TEST_SUITE_P(Stages, PlayerSkinTest,
                         testing::Values(SkinCase{Enums::Stage::Stage1, 0, 0},
                                         SkinCase{Enums::Stage::Stage2, 0, 2},
                                         SkinCase{Enums::Stage::Stage6, 1, 5},
                                         SkinCase{Enums::Stage::Stage7, 0, 8},
                                         SkinCase{Enums::Stage::Stage1, 3, 3}));

// Stage6 brings skin 5. Putting it on must also unlock it in the user's list, or the avatar would
// wear a skin listed as locked.
TEST_F(PlayerSpeedTest, TheStagesOwnSkinIsMarkedOwned) {
    DataManager::user.SelectedStage = Enums::Stage::Stage6;
    avatar().ModelingInit();
    EXPECT_FALSE(DataManager::user.userHasSkinList.at(5).isLocked);
}

}  // namespace
