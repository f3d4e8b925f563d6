#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Azurel {

// The level-up popup: the level just reached and its reward in money and candy, paid once for free or
// three times for pass tickets; the last level of a stage pays into the next stage's money.
class LevelUp : public platform::Behaviour {
public:
    // The continue button's object.
    platform::Ref<platform::GameObject> _countinueButton;
    // The level, the two rewards, the pass-ticket price and the continue label.
    platform::Ref<platform::TextMeshProUGUI> _level_txt;
    platform::Ref<platform::TextMeshProUGUI> _moneyRewardText;
    platform::Ref<platform::TextMeshProUGUI> _candyRewardText;
    platform::Ref<platform::TextMeshProUGUI> passTicketText;
    platform::Ref<platform::TextMeshProUGUI> _continueText;
    // The next attraction's picture, the money and candy icons, the pass button and its icon.
    platform::Ref<platform::Image> nextAttractionImg;
    platform::Ref<platform::Image> moneyimg;
    platform::Ref<platform::Image> candyImg;
    platform::Ref<platform::Image> passTicketBTNImg;
    platform::Ref<platform::Image> passTicketIconImg;
    // The reward texts and the reward block.
    platform::Ref<platform::GameObject> RewardTextObject;
    platform::Ref<platform::GameObject> RewardObject;
    // The paid rewards multiply by this for pass tickets.
    static constexpr int REWARD_FACTOR = 3;
    int _rewardMoney = 0;
    int _rewardCandy = 0;
    int _level = 0;
    platform::Ref<platform::Button> continueButton;
    int passticketCost = 0;
    // A reward choice has been taken.
    bool isClaimed = false;

    // A shown popup is unclaimed with its continue button usable.
    void OnEnable() override;
    // Fills the popup for the level just reached.
    void Init();
    // The reward once, or only a close at the game's final level.
    void CountinueButton_click();
    // The reward three times for pass tickets.
    void Pass_Click();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The game's final level: the last level of the last stage, which has no reward.
    bool FinalLevel() const;
    platform::Task<void> Reward(int factor);
    void Close();
};

}  // namespace TALMERIX::Azurel
