/*
 * Checks the amount formatter, the flights that carry items to a place or a moving target, and the
 * planar vector conversion. The flight tests start a move, step the engine's frames until the
 * returned handle completes, then look at where the item ended: under its holder, without a
 * parent, or resting in the pool. Some interfere midway by cancelling, destroying the target or
 * reloading the pool, to pin down what a late landing may still do.
 */
#include "game/data/helpers/ExtensionMethods.h"

#include <gtest/gtest.h>

#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/Vibration.h"
#include "platform/core/objects/Object.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/storage/Journal.h"
#include "tests/support/PoolFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using TALMERIX::ExtensionMethods;

// Decimals are cut, not rounded: 1999 is 1.999 thousand and gives 1.9k, where rounding would give
// 2.0k. There is no larger unit than k, and a negative amount counts as below a thousand, so -1500
// stays plain.
TEST(ExtensionMethodsConvert, AmountsBelowAThousandArePlainAndLargerOnesCutToOneDecimal) {
    EXPECT_EQ(ExtensionMethods::Convert(999), "999");
    EXPECT_EQ(ExtensionMethods::Convert(1000), "1.0k");
    EXPECT_EQ(ExtensionMethods::Convert(1099), "1.0k");
    EXPECT_EQ(ExtensionMethods::Convert(1100), "1.1k");
    EXPECT_EQ(ExtensionMethods::Convert(1999), "1.9k");
    EXPECT_EQ(ExtensionMethods::Convert(12345), "12.3k");
    EXPECT_EQ(ExtensionMethods::Convert(15250), "15.2k");
    EXPECT_EQ(ExtensionMethods::Convert(1234567), "1234.5k");
    EXPECT_EQ(ExtensionMethods::Convert(-1500), "-1500");
}

// The fraction is dropped first, so -0.9 becomes 0 without a sign. 1e12 does not fit an int and is
// held at 2147483647, which is then cut to 2147483.6k.
TEST(ExtensionMethodsConvert, FloatAmountsAreCutTowardZeroAndHeldAtTheIntegerLimits) {
    EXPECT_EQ(ExtensionMethods::Convert(999.99f), "999");
    EXPECT_EQ(ExtensionMethods::Convert(1000.5f), "1.0k");
    EXPECT_EQ(ExtensionMethods::Convert(-0.9f), "0");
    EXPECT_EQ(ExtensionMethods::Convert(1e12f), "2147483.6k");
}

class FlightTest : public testing_support::PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        Vibration::set_IsHapticOff(false);
        // Clearing last drops whatever the set-up recorded, so Taps counts only what the test
        // itself causes.
        platform::Journal::Clear();
    }
    static std::size_t Taps() { return platform::Journal::EntriesFor("Haptics").size(); }
};

TEST_F(FlightTest, AnItemWithoutHolderOrPoolIsPlacedAtOnce) {
    GameObject* item = GameObject::Create("Box");
    // Gives the item a parent to lose, so the null parent checked below proves that the move
    // detached it.
    item->transform().SetParent(&Pad());
    const auto flight = ExtensionMethods::MoveObject(item->transform(), Vector3(1, 2, 3), nullptr, false);
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_EQ(item->transform().parent(), nullptr);
    EXPECT_EQ(item->transform().position(), Vector3(1, 2, 3));
}

TEST_F(FlightTest, AnItemFliesIntoItsHolderAtTheDestinationHeight) {
    GameObject* item = GameObject::Create("Box");
    GameObject* holder = GameObject::Create("Stack");
    holder->transform().set_position(Vector3(4, 0, 0));
    const auto flight =
        ExtensionMethods::MoveObject(item->transform(), Vector3(4, 0.6f, 0), &holder->transform(), false);
    // The flight must still be under way after six frames, which tells it apart from the immediate
    // placement without a holder.
    engine().RunFrames(6);
    EXPECT_FALSE(flight.IsCompleted());
    Await(flight);
    EXPECT_EQ(item->transform().parent(), &holder->transform());
    // The destination is in world space: (4, 0.6, 0) less the holder's (4, 0, 0) leaves (0, 0.6,
    // 0) locally.
    EXPECT_EQ(item->transform().localPosition(), Vector3(0, 0.6f, 0));
}

TEST_F(FlightTest, APooledItemLandsAndGoesBackToThePool) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = TakeInUse(pool, "Coin");
    const auto flight = ExtensionMethods::MoveObject(coin->transform(), Vector3(0, 0, 5), nullptr, true);
    Await(flight);
    EXPECT_TRUE(Resting(*coin));
    // Going back to the pool leaves the coin's world position at the landing point.
    EXPECT_EQ(coin->transform().position(), Vector3(0, 0, 5));
}

TEST_F(FlightTest, AFlightCutByTheStageChangeDoesNotLand) {
    GameObject* item = GameObject::Create("Box");
    GameObject* holder = GameObject::Create("Stack");
    const auto flight =
        ExtensionMethods::MoveObject(item->transform(), Vector3(0, 1, 0), &holder->transform(), false);
    // The flag is static, not tied to one flight. Raised during the move, it still lets the handle
    // complete, but the holder must not receive the item.
    ExtensionMethods::isCancel = true;
    Await(flight);
    EXPECT_EQ(item->transform().parent(), nullptr);
}

TEST_F(FlightTest, ARandomArcReachesItsMovingTargetTapsAndGoesBackToThePool) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = TakeInUse(pool, "Coin");
    GameObject* avatar = GameObject::Create("Avatar");
    const auto flight = ExtensionMethods::MoveInRandomArc(coin->transform(), avatar->transform(), true);
    engine().RunFrames(3);
    // Moving the target in mid-flight shows that the arc follows it instead of aiming at the
    // position it had at the start.
    avatar->transform().set_position(Vector3(3, 0, 3));
    Vector3 last;
    ASSERT_TRUE(engine().RunUntil(60, [&] {
        // Sampled only while the flight runs, so the distance check sees the arc's own last
        // position and not one set after completion.
        if (!flight.IsCompleted()) {
            last = coin->transform().position();
        }
        return flight.IsCompleted();
    }));
    // The arc ends half a unit above the target's origin, hence 0.5 for a target at height 0.
    EXPECT_LT(Vector3::Distance(last, Vector3(3, 0.5f, 3)), 0.01f);
    EXPECT_EQ(Taps(), 1u);
    EXPECT_TRUE(Resting(*coin));
}

TEST_F(FlightTest, ARandomArcWhoseTargetIsDestroyedGivesTheItemBackWithoutTapOrSound) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = TakeInUse(pool, "Coin");
    GameObject* avatar = GameObject::Create("Avatar");
    const auto flight = ExtensionMethods::MoveInRandomArc(coin->transform(), avatar->transform(), false);
    engine().RunFrames(5);
    platform::Object::Destroy(avatar);
    Await(flight);
    EXPECT_TRUE(Resting(*coin));
    EXPECT_EQ(Taps(), 0u);
    // A sound player still resting in the pool stands for no sound having been started.
    EXPECT_TRUE(Resting(*pool.GetObjectFromPool("SoundPlayer")));
}

TEST_F(FlightTest, ALateEndOfAnArcNeverTakesBackACopyHandedOutAgain) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = TakeInUse(pool, "Coin");
    GameObject* avatar = GameObject::Create("Avatar");
    const auto flight = ExtensionMethods::MoveInRandomArc(coin->transform(), avatar->transform(), true);
    engine().RunFrames(2);
    // Reloading takes the coin back while its flight is still running, so the same object can be
    // handed out a second time.
    Await(pool.LoadPool());
    // The case only means something if the very same object comes back; with another copy the
    // checks below would prove nothing.
    ASSERT_EQ(TakeInUse(pool, "Coin"), coin);
    Await(flight);
    EXPECT_TRUE(coin->activeSelf());
    // The old flight's end must leave the new user's coin active and under the parent it was
    // given.
    EXPECT_EQ(coin->transform().parent(), &Pad());
}

TEST(ExtensionMethodsHelpers, ToXZPutsAPlanarVectorOnTheGround) {
    EXPECT_EQ(ExtensionMethods::ToXZ(platform::Vector2(2, -3)), Vector3(2, 0, -3));
}

}  // namespace
