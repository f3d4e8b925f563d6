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
// three times after a rewarded video or for pass tickets; the last level of a stage pays into the next
// stage's money.
class LevelUp : public platform::Behaviour {
public:
    // The continue and the rewarded-video buttons' objects.
    platform::Ref<platform::GameObject> _countinueButton;
    platform::Ref<platform::GameObject> _adsButton;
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
    platform::Ref<platform::Button> adsButton;
    int passticketCost = 0;
    // A reward choice has been taken.
    bool isClaimed = false;
    // The title, the coming-soon note, the two reward labels and the rewarded-video button's text.
    platform::Ref<platform::TextMeshProUGUI> _levelupText;
    platform::Ref<platform::TextMeshProUGUI> _comingSoon;
    platform::Ref<platform::TextMeshProUGUI> _reward_1;
    platform::Ref<platform::TextMeshProUGUI> _reward_2;
    platform::Ref<platform::TextMeshProUGUI> _freeButtonText;

    // A shown popup is unclaimed with its continue button usable.
    void OnEnable() override;
    // Fills the popup for the level just reached.
    void Init();
    // The reward once, or only a close at the game's final level.
    void CountinueButton_click();
    // The reward three times after a rewarded video; without a video ready, a message and the popup stays
    // open.
    void AD_Click();
    // The video's answer: earned pays the reward three times, otherwise the buttons work again.
    void AdComplete(bool result);
    // The reward three times for pass tickets.
    void Pass_Click();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The game's final level: the last level of the last stage, which has no reward.
    bool FinalLevel() const;
    platform::Task<void> Reward(int factor);
    void Close();
    // Makes the continue and rewarded-video buttons usable or not.
    void SetButtonsInteractable(bool on);
    // Shows the popup's texts in the selected language.
    void SetTexts();
};

}  // namespace TALMERIX::Azurel
