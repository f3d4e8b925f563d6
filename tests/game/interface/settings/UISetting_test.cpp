/*
 * Builds a settings popup by hand and checks that its buttons, opening and language list keep
 * sprites, labels, stored preferences and the owners of each state in step. SetUp first puts the
 * shared state into a known form, then creates the child objects, wires them into the popup's
 * fields and ticks the engine once. The sound, vibration, language and user state is shared across
 * tests, so TearDown puts it back. Sprites are compared with the ones the fixture holds, which
 * tells which look was chosen.
 */
#include "game/interface/settings/UISetting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "game/data/tables/GameInfo.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::PlayerPrefs;
using TALMERIX::Sound::SoundManager;

// Makes a new sprite at each call. The tests compare shared pointers, so two sprites of the same
// name would not be equal; the fixture keeps one of each and hands that same one to the popup.
std::shared_ptr<const platform::Sprite> Look(const std::string& name) {
    return std::make_shared<platform::Sprite>("UI/" + name, platform::Vector2(10, 10), 100.0f,
                                              platform::Vector2(0.5f, 0.5f), platform::Vector4());
}

// A settings popup with its switches, labels, follow buttons, language list and web-indexing row, over
// texts "k<id>" in Korean and "e<id>" in English.
class UISettingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The version given here comes back in the version label, as in "k38 1.2.0".
        platform::Application::SetIdentity("1.2.0", "com.orrivane.jubilora", "Jubilora");
        // Each text carries its own id, so a label shows which row was read as well as in which
        // language: "e34" is row 34 in English. The range must reach the ids the popup asks for,
        // 34 and 38 among them.
        for (int id = 0; id <= 50; ++id) {
            TALMERIX::GameInfo::localizationDatas.push_back(
                {id, {"k" + std::to_string(id), "e" + std::to_string(id)}});
        }
        LanguageManager::Lang = Language::_KOR;
        SoundManager::Instance().set_IsSFXMute(false);
        SoundManager::Instance().set_IsBGMMute(false);
        Vibration::set_IsHapticOff(false);
        TALMERIX::DB::DataManager::user = TALMERIX::DB::User();

        platform::GameObject* popup = platform::GameObject::Create("UI_Settings");
        setting_ = popup->AddComponent<UISetting>();
        setting_->_sfxFuncBTNImg = Child(popup, "SFX")->AddComponent<platform::Image>();
        setting_->_bgmFuncBTNImg = Child(popup, "BGM")->AddComponent<platform::Image>();
        setting_->_hapticFuncBTNImg = Child(popup, "Haptic")->AddComponent<platform::Image>();
        setting_->_titleTxt = Child(popup, "Title")->AddComponent<platform::TextMeshProUGUI>();
        setting_->_versionTxt = Child(popup, "Version")->AddComponent<platform::TextMeshProUGUI>();
        setting_->_webIndexing = Child(popup, "WebIndexing");
        setting_->_webIndexingBTNImg = Child(popup, "WebIndexingBtn")->AddComponent<platform::Image>();
        setting_->languageDropdown = Child(popup, "Language")->AddComponent<platform::Dropdown>();
        // The order matters: the opening test finds Tiktok at index 1.
        for (const char* network : {"Youtube", "Tiktok", "Instagram"}) {
            setting_->_snsFollowBTNImg.emplace_back(Child(popup, network)->AddComponent<platform::Image>());
        }
        // Index 0 is the look for on and index 1 the look for off. The mute flags run the other
        // way, so a muted sound shows index 1.
        setting_->_soundOnOffSprs = {on_, off_};
        // Index 0 is the look before following and index 1 the look after.
        setting_->_snsFollowBTNSprs = {notFollowed_, followed_};
        // All fields have to be wired before this tick. The language test finds the options and
        // labels already filled without calling InitPopUp.
        engine().Tick();
    }
    void TearDown() override {
        SoundManager::Instance().set_IsSFXMute(false);
        SoundManager::Instance().set_IsBGMMute(false);
        Vibration::set_IsHapticOff(false);
        LanguageManager::Lang = Language::_KOR;
        // The event is static and outlives the popup, so listeners left on it would still be
        // called when a later test changes the language.
        LanguageManager::OnChangedLanguage.RemoveAllListeners();
        // SetUp appends its 51 rows, so the table has to be emptied or the next test would add to
        // the old ones.
        TALMERIX::GameInfo::Clear();
        TALMERIX::DB::DataManager::user = TALMERIX::DB::User();
        EngineFixture::TearDown();
    }
    // Attaches the new object under the parent and returns it, so that a component can be added in
    // the same expression.
    static platform::GameObject* Child(platform::GameObject* parent, const std::string& name) {
        platform::GameObject* child = platform::GameObject::Create(name);
        child->transform().SetParent(&parent->transform());
        return child;
    }

    std::shared_ptr<const platform::Sprite> on_ = Look("On");
    std::shared_ptr<const platform::Sprite> off_ = Look("Off");
    std::shared_ptr<const platform::Sprite> notFollowed_ = Look("Follow");
    std::shared_ptr<const platform::Sprite> followed_ = Look("Followed");
    UISetting* setting_ = nullptr;
};

// Each switch flips its own state, stores 1 or 0 under its key at once and shows its look.
TEST_F(UISettingTest, SwitchesFlipStoreAndShowTheirState) {
    setting_->PushSFXSoundOnOffBTN();
    EXPECT_TRUE(SoundManager::Instance().IsSFXMute());
    // The default of -1 tells a missing key from a stored 0, which matters most after the second
    // press, where 0 is the expected value.
    EXPECT_EQ(PlayerPrefs::GetInt("SFXMute", -1), 1);
    EXPECT_EQ(setting_->_sfxFuncBTNImg->sprite(), off_);
    setting_->PushSFXSoundOnOffBTN();
    EXPECT_FALSE(SoundManager::Instance().IsSFXMute());
    EXPECT_EQ(PlayerPrefs::GetInt("SFXMute", -1), 0);
    EXPECT_EQ(setting_->_sfxFuncBTNImg->sprite(), on_);

    setting_->PushBGMSoundOnOffBTN();
    EXPECT_TRUE(SoundManager::Instance().IsBGMMute());
    EXPECT_EQ(PlayerPrefs::GetInt("BGMMute", -1), 1);
    EXPECT_EQ(setting_->_bgmFuncBTNImg->sprite(), off_);

    setting_->PushHapticOnOffBTN();
    EXPECT_TRUE(Vibration::IsHapticOff());
    EXPECT_EQ(PlayerPrefs::GetInt("HapticOff", -1), 1);
    EXPECT_EQ(setting_->_hapticFuncBTNImg->sprite(), off_);
}

// Opening draws every state from its owner and hides the web-indexing row.
TEST_F(UISettingTest, OpeningDrawsThePresentStateAndHidesTheWebIndexingRow) {
    // Only one network is marked and only one sound is muted, so a popup that drew the same look
    // everywhere would fail.
    TALMERIX::DB::DataManager::user.TikTokClick = true;
    SoundManager::Instance().set_IsBGMMute(true);
    // Switched on first, so that the row being inactive at the end is the work of InitPopUp.
    setting_->_webIndexing->SetActive(true);
    setting_->InitPopUp();
    EXPECT_EQ(setting_->_snsFollowBTNImg[0]->sprite(), notFollowed_);
    EXPECT_EQ(setting_->_snsFollowBTNImg[1]->sprite(), followed_);
    EXPECT_EQ(setting_->_snsFollowBTNImg[2]->sprite(), notFollowed_);
    EXPECT_EQ(setting_->_sfxFuncBTNImg->sprite(), on_);
    EXPECT_EQ(setting_->_bgmFuncBTNImg->sprite(), off_);
    EXPECT_EQ(setting_->_hapticFuncBTNImg->sprite(), on_);
    EXPECT_FALSE(setting_->_webIndexing->activeSelf());
}

// The list offers every language by name; choosing one stores it and relabels the popup at once.
TEST_F(UISettingTest, ChoosingALanguageRelabelsThePopupAtOnce) {
    ASSERT_EQ(setting_->languageDropdown->options().size(), 2u);
    EXPECT_EQ(setting_->languageDropdown->options()[1].text, "English");
    EXPECT_EQ(setting_->languageDropdown->value(), 0);
    EXPECT_EQ(setting_->_titleTxt->text(), "k34");
    // The label joins text 38, a space and the application's version.
    EXPECT_EQ(setting_->_versionTxt->text(), "k38 1.2.0");

    // Setting the value is enough to trigger the change: language, stored preference and both
    // labels are checked without another tick.
    setting_->languageDropdown->set_value(1);
    EXPECT_EQ(LanguageManager::Lang, Language::_ENG);
    EXPECT_EQ(PlayerPrefs::GetInt("Language", -1), 1);
    EXPECT_EQ(setting_->_titleTxt->text(), "e34");
    EXPECT_EQ(setting_->_versionTxt->text(), "e38 1.2.0");
}

// The web-indexing switch shows on for an agreement and off for a refusal.
TEST_F(UISettingTest, TheWebIndexingSwitchShowsTheAnswer) {
    setting_->WebIndexingOnOff(true);
    EXPECT_EQ(setting_->_webIndexingBTNImg->sprite(), on_);
    // Going from on to off on the same popup shows that the second answer replaces the first look.
    setting_->WebIndexingOnOff(false);
    EXPECT_EQ(setting_->_webIndexingBTNImg->sprite(), off_);
}

}  // namespace
