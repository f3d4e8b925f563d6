#pragma once

#include <functional>
#include <string>

#include "game/interface/rewards/timers/ClickableRVTimer.h"
#include "platform/tween/Ease.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

// The HUD's side panel: it slides in with a candy (or money) amount scaled by the stage's level reward,
// counts down on its gauge and grants the amount after a rewarded video when tapped.
class SideRVUI : public ClickableRVTimer {
public:
    // Shows the amount.
    platform::Ref<platform::TextMeshProUGUI> costText;
    // The sliding panel, the reward icon and the seconds of one slide.
    platform::Ref<platform::RectTransform> panel;
    platform::Ref<platform::Image> iconImage;
    float duration = 0.5f;
    // The panel's anchored x when hidden and when shown.
    float _hiddenX = 265.0f;
    float _visibleX = 25.0f;

    float GrantCost() const { return _grantCost; }
    // Sets the amount and writes it, with its fraction when it has one, into the label.
    void set_GrantCost(float value);
    // The icon's sprite name for the row's kind.
    std::string GetSpriteKey() const;

    // An avatar's chore is done: the HUD's side panel, when there is one, brings its next offer closer.
    static void IncreaseHubTimer();

    // Takes the gauge and, when the hub holds no side panel yet, registers with it.
    void Awake() override;
    // Looks up the stage's row and sets the amount and the icon; false, logged, without the row.
    bool SetRVData() override;
    // Slides in; taps count from the end of the slide, when the count-down starts.
    void ShowProduction() override;
    // Slides out; at its end the next wait starts.
    void HideProduction() override;
    void GrantRVReward() override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The amount of the present showing.
    float _grantCost = 0.0f;

    void Slide(float x, platform::Ease ease, std::function<void()> done);
};
