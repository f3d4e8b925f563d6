#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX {

// The HUD's social-follow button with its red dot, shown until every network is followed; it runs the
// daily single-network popup.
class SnsBtn : public platform::Behaviour {
public:
    // Seconds the daily routine waits before it offers a network.
    static constexpr float kDailyDelay = 90.0f;

    platform::Ref<platform::GameObject> reddotIcon;

    // The daily routine: at most once per day of the month, 90 s after it starts and once no screen holds
    // the popup back, the single-network popup opens. The first run ever only remembers the day.
    static void SetSpawnSnsUI();
    // Opens the single-network popup and lets the avatar move.
    static void SetSnspopup();

    void Awake() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    static platform::Task<void> DailyPopup(int today);
};

}  // namespace TALMERIX
