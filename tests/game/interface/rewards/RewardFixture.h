#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ads/AdManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/currency/MoneyUI.h"
#include "tests/framework/ads/ScriptedAdapter.h"
#include "tests/support/AvatarFixture.h"

namespace testing_support {

// The avatar's world with the shipped pool and tables, a hub with its flight holder and counters, and an
// ad network the test answers by hand once `Network` was called (without it no video is ready).
class RewardTest : public AvatarTest {
protected:
    using AdManager = Orrivane::Ads::AdManager;
    using UIIndicator = TALMERIX::Component::UI::UIIndicator;

    void SetUp() override {
        AvatarTest::SetUp();
        platform::GameObject* hud = platform::GameObject::Create("HUD");
        hub_ = hud->AddComponent<UIIndicator>();
        hud->AddComponent<TALMERIX::Component::UI::MoneyUI>();
        hub_->moneyUITrf = &platform::GameObject::Create("MoneyUI")->transform();
        hub_->moneyBarUITrf = &platform::GameObject::Create("MoneyBar")->transform();
        hub_->passTicketBarUITrf = &platform::GameObject::Create("TicketBar")->transform();
        hub_->candyBarUITrf = &platform::GameObject::Create("CandyBar")->transform();
        engine().RunFrames(1);
    }
    void TearDown() override {
        AdManager::Enable = false;
        AdManager::singleton = {};
        AvatarTest::TearDown();
    }
    ScriptedAdapter& Network() {
        AdManager::singleton = platform::GameObject::Create("AdManager")->AddComponent<AdManager>();
        auto adapter = std::make_unique<ScriptedAdapter>();
        ScriptedAdapter& network = *adapter;
        AdManager::SetAdapter(std::move(adapter));
        AdManager::Enable = true;
        return network;
    }
    UIIndicator& hub() { return *hub_; }
    // The most icons that were in flight at once while `frames` ran.
    int IconsInFlight(int frames) {
        int most = 0;
        for (int i = 0; i < frames; ++i) {
            engine().RunFrames(1);
            most = std::max(most, hub_->moneyUITrf->childCount());
        }
        return most;
    }

    platform::Ref<UIIndicator> hub_;
};

}  // namespace testing_support
