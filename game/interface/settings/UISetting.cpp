/*
 * Draws the settings popup and turns its button presses into stored settings. A toggle flips the
 * flag held by SoundManager or Vibration, reads it back and passes it to PushOnOffBtn, which sets
 * the preference and swaps the sprite. Start fills the language list and subscribes to it, while
 * InitPopUp redraws switches, follow buttons and texts from the current flags. Toggles only set
 * preferences; the explicit save comes when the popup is closed, or at once after a web-indexing
 * opt-out.
 */
#include "game/interface/settings/UISetting.h"

#include <string>

#include "game/data/language/LanguageManager.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/BrightDataHandler.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/interface/settings/UIPermissions.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/records/Enum.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

using TALMERIX::Sound::SFX;
using TALMERIX::Sound::SoundManager;

namespace {

// Language text ids of the labels.
constexpr int kTitleText = 34;
constexpr int kSfxText = 36;
constexpr int kBgmText = 35;
constexpr int kHapticText = 37;
constexpr int kWebIndexingText = 22;
constexpr int kLearnMoreText = 23;
constexpr int kLessAdsText = 24;
constexpr int kLanguageText = 39;
constexpr int kYoutubeText = 41;
constexpr int kTiktokText = 42;
constexpr int kInstagramText = 43;
constexpr int kVersionText = 38;

void SetLabel(platform::TextMeshProUGUI* label, int id) {
    if (label != nullptr) {
        label->SetText(LanguageManager::GetLanguageData(id));
    }
}

}  // namespace

void UISetting::Start() {
    if (languageDropdown) {
        languageDropdown->ClearOptions();
        std::vector<std::string> names;
        // A language without an entry in LanguageNames gets no option. The code below uses the
        // numeric value of Lang as the list position, so the options must line up with those
        // values: a skipped language would shift each one after it.
        for (const Language language : platform::Enum<Language>::Values()) {
            if (const auto found = LanguageManager::LanguageNames.find(language);
                found != LanguageManager::LanguageNames.end()) {
                names.push_back(found->second);
            }
        }
        languageDropdown->AddOptions(names);
        // Selects the current language without raising the change event, so building the list does
        // not count as a choice by the player.
        languageDropdown->SetValueWithoutNotify(static_cast<int>(LanguageManager::Lang));
        languageDropdown->RefreshShownValue();
        languageDropdown->onValueChanged().AddListener([this](int index) { OnDropdownValueChanged(index); });
    }
    LanguageChange();
}

// Can be called for each opening, as it adds nothing and only redraws. LanguageChange runs before
// the layout rebuild at the end, because new texts change the sizes that the layout is computed
// from.
void UISetting::InitPopUp() {
    DrawFollows();
    SettingOptionOnOff(SoundManager::Instance().IsSFXMute(), _sfxFuncBTNImg.Get(), true);
    SettingOptionOnOff(SoundManager::Instance().IsBGMMute(), _bgmFuncBTNImg.Get(), true);
    SettingOptionOnOff(Vibration::IsHapticOff(), _hapticFuncBTNImg.Get(), true);
    if (_webIndexing) {
        _webIndexing->SetActive(false);
    }
    LanguageChange();
    if (_rebuildRect) {
        TextRebuilder::LayoutRootRebuild(*_rebuildRect);
        platform::Transform& root = _rebuildRect->transform();
        if (root.childCount() > 0) {
            // The first child has a layout of its own and is rebuilt after the root. A child
            // without a RectTransform is left alone.
            if (auto* first = root.GetChild(0)->gameObject().GetComponent<platform::RectTransform>()) {
                TextRebuilder::LayoutRootRebuild(*first);
            }
        }
    }
}

void UISetting::DrawFollows() {
    const std::array<bool, 3> followed = SnsPopUp::followClickBool();
    // Stops at the shorter of the two lists: with only two images assigned, networks 0 and 1 are
    // drawn and 2 is skipped.
    for (std::size_t network = 0; network < followed.size() && network < _snsFollowBTNImg.size(); ++network) {
        SettingOptionOnOff(followed[network], _snsFollowBTNImg[network].Get(), false);
    }
}

void UISetting::PushFollowBtn(int target) {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    // The lambda only creates the task. FollowAndRedraw keeps its own copy of target in its
    // coroutine frame, so the task does not depend on the lambda's captures once it has started.
    StartTask([this, target]() { return FollowAndRedraw(target); }).Forget();
}

platform::Task<void> UISetting::FollowAndRedraw(int target) {
    // An index outside the button list gives a null button rather than an out-of-range access; the
    // social-follow popup is still called with it.
    platform::Button* button = target >= 0 && static_cast<std::size_t>(target) < _snsFollowBTNs.size()
                                   ? _snsFollowBTNs[static_cast<std::size_t>(target)].Get()
                                   : nullptr;
    // The redraw waits for the popup's task to finish, so the follow flags are read after the
    // click has been handled and not before.
    co_await SnsPopUp::Instance().AllSnsPopUpClick_Btn(target, button, false);
    DrawFollows();
}

// Works in two passes: first all the texts, then the layouts of their parents. It serves Start,
// InitPopUp and a language change alike, so a new label has to be added to both passes.
void UISetting::LanguageChange() {
    SetLabel(_titleTxt.Get(), kTitleText);
    SetLabel(_sfxTxt.Get(), kSfxText);
    SetLabel(_bgmTxt.Get(), kBgmText);
    SetLabel(_haptickTxt.Get(), kHapticText);
    SetLabel(_webIndexingTxt.Get(), kWebIndexingText);
    SetLabel(_learnMoreTxt.Get(), kLearnMoreText);
    SetLabel(_enableToSeeLessAdsTxt.Get(), kLessAdsText);
    SetLabel(_localizationTxt.Get(), kLanguageText);
    SetLabel(_youtubeTxt.Get(), kYoutubeText);
    SetLabel(_tiktokTxt.Get(), kTiktokText);
    SetLabel(_instagramTxt.Get(), kInstagramText);
    // The version label is built from two parts, so it does not go through SetLabel: with the text
    // "Version" and application version 1.2.0 it reads "Version 1.2.0".
    if (_versionTxt) {
        _versionTxt->SetText(LanguageManager::GetLanguageData(kVersionText) + " " +
                             platform::Application::version());
    }
    // Runs after every text is set, so that a parent holding several labels ends with a layout
    // that fits them all. Such a parent is rebuilt once for each of its labels.
    for (platform::TextMeshProUGUI* label :
         {_titleTxt.Get(), _sfxTxt.Get(), _bgmTxt.Get(), _haptickTxt.Get(), _webIndexingTxt.Get(),
          _learnMoreTxt.Get(), _enableToSeeLessAdsTxt.Get(), _localizationTxt.Get(), _youtubeTxt.Get(),
          _tiktokTxt.Get(), _instagramTxt.Get(), _versionTxt.Get()}) {
        RebuildParent(label);
    }
}

void UISetting::SettingOptionOnOff(bool isMute, platform::Image* image, bool isOnOff) {
    const auto& sprites = isOnOff ? _soundOnOffSprs : _snsFollowBTNSprs;
    // The flag picks the entry and isOnOff picks the list. A followed network arrives as (true,
    // image, false) and gets _snsFollowBTNSprs[1]; unmuted music arrives as (false, image, true)
    // and gets _soundOnOffSprs[0]. If the list is too short, the image keeps its sprite.
    const std::size_t entry = isMute ? 1 : 0;
    if (image != nullptr && entry < sprites.size()) {
        image->set_sprite(sprites[entry]);
    }
}

// Expects the state after the toggle, so callers flip their flag first. The value is only set
// here; PushCancelBTN makes the explicit save.
void UISetting::PushOnOffBtn(bool isMute, std::string_view prefKey, platform::Image* image) {
    platform::PlayerPrefs::SetInt(prefKey, isMute ? 1 : 0);
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    SettingOptionOnOff(isMute, image, true);
}

void UISetting::PushSFXSoundOnOffBTN() {
    SoundManager& sound = SoundManager::Instance();
    // The flag is flipped in the facade and then read back, so the preference and the sprite
    // follow the state the facade reports.
    sound.set_IsSFXMute(!sound.IsSFXMute());
    PushOnOffBtn(sound.IsSFXMute(), KeyStore::SFX_MUTE, _sfxFuncBTNImg.Get());
}

void UISetting::PushBGMSoundOnOffBTN() {
    SoundManager& sound = SoundManager::Instance();
    sound.set_IsBGMMute(!sound.IsBGMMute());
    PushOnOffBtn(sound.IsBGMMute(), KeyStore::BGM_MUTE, _bgmFuncBTNImg.Get());
}

void UISetting::PushHapticOnOffBTN() {
    // Haptics are stored as "off", the same sense as the two mute flags, so 1 means disabled for
    // all three switches.
    Vibration::set_IsHapticOff(!Vibration::IsHapticOff());
    PushOnOffBtn(Vibration::IsHapticOff(), KeyStore::HAPTIC_OFF, _hapticFuncBTNImg.Get());
}

void UISetting::OnDropdownValueChanged(int index) {
    // The option's position is passed on as the language value, the reverse of the selection made
    // in Start. The language has to change before the relabelling, which looks up its texts
    // through LanguageManager.
    LanguageManager::ChangeLanguageValue(index);
    LanguageChange();
}

void UISetting::WebIndexingOnOff(bool isOn) {
    // The sense is opposite to SettingOptionOnOff: here true means enabled and picks entry 0,
    // there true means muted and picks entry 1.
    const std::size_t entry = isOn ? 0 : 1;
    if (_webIndexingBTNImg && entry < _soundOnOffSprs.size()) {
        _webIndexingBTNImg->set_sprite(_soundOnOffSprs[entry]);
    }
}

void UISetting::PushWebIndexingBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    // Only a stored 1 counts as agreed; a missing preference reads as 0 and leads to the consent
    // popup. That path returns without touching the switch or the preference.
    if (platform::PlayerPrefs::GetInt(KeyStore::WEBINDEXING, 0) != 1) {
        UIPermissions::Open();
        return;
    }
    // The opt-out reports back through a callback, and the popup may be gone by then, so the
    // callback holds a Ref it can test instead of a bare this.
    const platform::Ref<UISetting> self(this);
    BrightDataHandler::OptOut([self] {
        if (self) {
            self->WebIndexingOnOff(false);
        }
        // Cleared whether or not the popup still exists, and only once the callback runs; until
        // then the preference stays 1. It is saved at once, so the withdrawal does not wait for
        // the popup to be closed.
        platform::PlayerPrefs::SetInt(KeyStore::WEBINDEXING, 0);
        platform::PlayerPrefs::Save();
    });
}

void UISetting::PushLearnMoreBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    const auto url = platform::ServiceSettings::Get<std::string>("endpoints/webIndexingUsers", "");
    // With no address set, the press ends in a log entry and nothing is opened.
    if (url.empty()) {
        platform::Log::Error("Error opening URL: no learn-more address is set");
        return;
    }
    platform::Application::OpenURL(url);
}

void UISetting::PushCancelBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Cancel).Forget();
    if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
        hud->PopUpUI_CloseToReturn(&gameObject(), PopUpTrf());
    }
    // Writes out the preferences set by the toggles while the popup was open. It does not depend
    // on the HUD, so they are saved even when there is none.
    platform::PlayerPrefs::Save();
}

void UISetting::RebuildParent(platform::TextMeshProUGUI* label) {
    if (label == nullptr) {
        return;
    }
    // The parent is rebuilt because it arranges the label together with its neighbours. A label at
    // the top of the hierarchy has no parent and is skipped.
    platform::Transform* parent = label->transform().parent();
    if (parent == nullptr) {
        return;
    }
    if (auto* rect = parent->gameObject().GetComponent<platform::RectTransform>()) {
        TextRebuilder::LayoutRootRebuild(*rect);
    }
}

void UISetting::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_popUpTrf", _popUpTrf);
    visitor.Field("_rebuildRect", _rebuildRect);
    visitor.Field("_sfxFuncBTNImg", _sfxFuncBTNImg);
    visitor.Field("_sfxTxt", _sfxTxt);
    visitor.Field("_bgmFuncBTNImg", _bgmFuncBTNImg);
    visitor.Field("_bgmTxt", _bgmTxt);
    visitor.Field("_hapticFuncBTNImg", _hapticFuncBTNImg);
    visitor.Field("_haptickTxt", _haptickTxt);
    visitor.Field("_webIndexing", _webIndexing);
    visitor.Field("_webIndexingBTNImg", _webIndexingBTNImg);
    visitor.Field("_webIndexingTxt", _webIndexingTxt);
    visitor.Field("_titleTxt", _titleTxt);
    visitor.Field("_learnMoreTxt", _learnMoreTxt);
    visitor.Field("_enableToSeeLessAdsTxt", _enableToSeeLessAdsTxt);
    visitor.Field("_localizationTxt", _localizationTxt);
    visitor.Field("_youtubeTxt", _youtubeTxt);
    visitor.Field("_tiktokTxt", _tiktokTxt);
    visitor.Field("_instagramTxt", _instagramTxt);
    visitor.Field("_versionTxt", _versionTxt);
    // The two follow lists are read by the same network index, so their entries must be in the
    // same order.
    visitor.Field("_snsFollowBTNs", _snsFollowBTNs);
    visitor.Field("_snsFollowBTNImg", _snsFollowBTNImg);
    visitor.Field("_soundOnOffSprs", _soundOnOffSprs);
    visitor.Field("_snsFollowBTNSprs", _snsFollowBTNSprs);
    visitor.Field("languageDropdown", languageDropdown);
}
