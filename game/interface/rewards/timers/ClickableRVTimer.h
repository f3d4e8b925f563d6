#pragma once

#include "game/interface/rewards/timers/RVTimer.h"

// A reward timer whose offer the player taps; a tap with a video ready plays it, and a tap always uses
// up the showing.
class ClickableRVTimer : public RVTimer {
public:
    // Taps count only while this is set.
    bool _clickable = true;

    // A chore's advance never leaves less than this many seconds of the respawn limit.
    static constexpr float LIMIT_RESPAWN_TIME = 30.0f;
    // Language text of the "no video ready" toast.
    static constexpr int kNoVideoText = 17;

    // The player tapped the offer: in the shown state it plays a rewarded video when one is ready (else
    // the toast) and hides the offer at once.
    virtual void OnClick();
    // Brings the running respawn wait the row's chore advance closer; only while respawning or in use,
    // and refused whole when under 30 s of the limit would be left.
    void IncreaseTimer();
    // Grants the reward after a rewarded video.
    virtual void GrantRVReward() = 0;

private:
    void OnVideoEnded(bool rewarded);
};
