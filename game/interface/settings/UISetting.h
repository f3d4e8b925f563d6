#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"

// The settings popup: sound effects, music and haptics switches, the language list, the social-follow
// buttons, the version and the web-indexing row. It keeps no state of its own: every opening draws from
// the sound facade, the haptics flag, the player's follow flags and the preferences.
class UISetting : public TALMERIX::Singleton<UISetting> {
public:
    // The popup panel the open and close animations scale, and the root of its layout.
    platform::Ref<platform::Transform> _popUpTrf;
    platform::Ref<platform::RectTransform> _rebuildRect;
    // The three switches: button image and label.
    platform::Ref<platform::Image> _sfxFuncBTNImg;
    platform::Ref<platform::TextMeshProUGUI> _sfxTxt;
    platform::Ref<platform::Image> _bgmFuncBTNImg;
    platform::Ref<platform::TextMeshProUGUI> _bgmTxt;
    platform::Ref<platform::Image> _hapticFuncBTNImg;
    platform::Ref<platform::TextMeshProUGUI> _haptickTxt;
    // The web-indexing row, its switch image and its label.
    platform::Ref<platform::GameObject> _webIndexing;
    platform::Ref<platform::Image> _webIndexingBTNImg;
    platform::Ref<platform::TextMeshProUGUI> _webIndexingTxt;
    // Labels.
    platform::Ref<platform::TextMeshProUGUI> _titleTxt;
    platform::Ref<platform::TextMeshProUGUI> _learnMoreTxt;
    platform::Ref<platform::TextMeshProUGUI> _enableToSeeLessAdsTxt;
    platform::Ref<platform::TextMeshProUGUI> _localizationTxt;
    platform::Ref<platform::TextMeshProUGUI> _youtubeTxt;
    platform::Ref<platform::TextMeshProUGUI> _tiktokTxt;
    platform::Ref<platform::TextMeshProUGUI> _instagramTxt;
    platform::Ref<platform::TextMeshProUGUI> _versionTxt;
    // The follow buttons and their images: 0 YouTube, 1 TikTok, 2 Instagram.
    std::vector<platform::Ref<platform::Button>> _snsFollowBTNs;
    std::vector<platform::Ref<platform::Image>> _snsFollowBTNImg;
    // Switch looks: 0 on, 1 off.
    std::vector<std::shared_ptr<const platform::Sprite>> _soundOnOffSprs;
    // Follow looks: 0 not yet followed, 1 followed.
    std::vector<std::shared_ptr<const platform::Sprite>> _snsFollowBTNSprs;
    // The language list.
    platform::Ref<platform::Dropdown> languageDropdown;

    // The popup panel.
    platform::Transform* PopUpTrf() const { return _popUpTrf.Get(); }
    // The web-indexing row.
    platform::GameObject* WebIndexing() const { return _webIndexing.Get(); }

    // Draws the popup from the present settings; the web-indexing row is hidden.
    void InitPopUp();
    // Sets every label in the selected language.
    void LanguageChange();
    // Gives `image` the switch look (`isOnOff`) or the follow look: the second entry when `isMute`.
    void SettingOptionOnOff(bool isMute, platform::Image* image, bool isOnOff);
    // Stores 1 or 0 under `prefKey` and redraws the switch.
    void PushOnOffBtn(bool isMute, std::string_view prefKey, platform::Image* image);
    void PushSFXSoundOnOffBTN();
    void PushBGMSoundOnOffBTN();
    void PushHapticOnOffBTN();
    // Sets the game language from the list's option and relabels the popup.
    void OnDropdownValueChanged(int index);
    // The follow buttons: open the network's page through the social-follow popup, which pays the first
    // follow; the buttons are redrawn after.
    void PushYoutubeBTN() { PushFollowBtn(0); }
    void PushTiktokBTN() { PushFollowBtn(1); }
    void PushInstaBTN() { PushFollowBtn(2); }
    void PushFollowBtn(int target);
    // Redraws the web-indexing switch.
    void WebIndexingOnOff(bool isOn);
    // Opens the consent popup until the player agreed, else opts out and switches the row off.
    void PushWebIndexingBTN();
    // Opens the web-indexing vendor's page for users.
    void PushLearnMoreBTN();
    // Closes the popup and writes the preferences to storage.
    void PushCancelBTN();

    void Start() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Draws each follow button from the player's follow flags.
    void DrawFollows();
    platform::Task<void> FollowAndRedraw(int target);
    // Rebuilds the layout of the label's parent.
    static void RebuildParent(platform::TextMeshProUGUI* label);
};
