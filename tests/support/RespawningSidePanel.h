#pragma once

#include "game/interface/UIIndicator.h"
#include "game/interface/rewards/side/SideRVUI.h"
#include "platform/core/objects/GameObject.h"

namespace testing_support {

// The HUD with its side panel in the middle of a long idle respawn wait, where each of the avatar's
// chores takes `kAdvance` seconds off. Made inside a test's engine.
class RespawningSidePanel {
public:
    static constexpr float kAdvance = 100.0f;

    RespawningSidePanel() {
        platform::GameObject::Create("HUD")->AddComponent<TALMERIX::Component::UI::UIIndicator>();
        side_ = platform::GameObject::Create("SideRV")->AddComponent<SideRVUI>();
        TALMERIX::DB::RvItemSettingData row;
        row.IdleRespawnTime = 10000;
        row.SpecialChance = kAdvance;
        side_->_data = row;
        side_->CallTimerCoroutine(
            static_cast<float>(row.IdleRespawnTime), [] {}, false);
        side_->_state = RVTimer::TimerState::Respawn;
        side_->_time = 0.0f;
    }

    // The chores counted so far (a test runs far less than `kAdvance` seconds).
    int Advances() const { return static_cast<int>(side_->_time / kAdvance); }

private:
    platform::Ref<SideRVUI> side_;
};

}  // namespace testing_support
