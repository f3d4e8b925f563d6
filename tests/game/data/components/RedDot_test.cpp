/*
 * Checks that a red dot switches its badge image on and off, and that it logs an error when no
 * image is set. Components are added by C++ type and wired by hand, so no scene or type
 * registration is needed.
 */
#include "game/data/components/RedDot.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Image;
using platform::LogType;

class RedDotTest : public testing_support::EngineFixture {};

TEST_F(RedDotTest, ActivateAndDeActivateShowAndHideTheBadgeImage) {
    GameObject* button = GameObject::Create("UpgradeButton");
    auto* dot = button->AddComponent<RedDot>();
    Image* badge = GameObject::Create("Badge")->AddComponent<Image>();
    // Hidden first, so that the first Activate has a visible effect.
    badge->set_enabled(false);
    dot->redDotImage = badge;

    dot->Activate();
    EXPECT_TRUE(badge->enabled());
    // A repeated call must leave the badge shown, which rules out a toggle.
    dot->Activate();
    EXPECT_TRUE(badge->enabled());
    dot->DeActivate();
    EXPECT_FALSE(badge->enabled());
}

TEST_F(RedDotTest, ABadgeWithoutItsImageIsLogged) {
    auto* dot = GameObject::Create("UpgradeButton")->AddComponent<RedDot>();
    platform::testing::LogRecorder log;
    dot->Activate();
    ASSERT_EQ(log.count(LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text, "RedDot on UpgradeButton: redDotImage is not set");
}

}  // namespace
