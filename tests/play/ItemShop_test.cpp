#include <array>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/app/FileSaveUtil.h"
#include "framework/app/User.h"
#include "framework/app/notifications/MobileNotificationRegister.h"
#include "framework/ui/UiKitTypes.h"
#include "framework/ui/loading/SimpleLoading.h"
#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/settings/UISetting.h"
#include "game/interface/shop/UIItemShop.h"
#include "game/interface/shop/UIItemShopContents.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/services/ServiceSettings.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"

namespace {

using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::DB::DataManager;

// What each failed step of a run waited for.
enum Step {
    kPlayed = 0,
    kBoot,
    kNotifications,
    kShopOpen,
    kBought,
    kGranted,
    kSaved,
    kSettingsOpen,
    kMuted,
    kRelabelled,
    kCancelAnswered,
    kNothingGranted,
};
constexpr std::array<const char*, 12> kWaitedFor = {
    "",
    "Stage1 to become playable",
    "fifteen notifications in the shell's list after the start",
    "the item shop to open with the store's price on the no-ads pack",
    "the no-ads pack's purchase to end and the overlay to go",
    "300 tickets, 20000 money, ads removed, the no-ads entry hidden and the card sold out",
    "the player record and the profile saved with the pack's grants",
    "the settings popup to open",
    "the effects switch to mute and store \"SFXMute\"",
    "the language list to relabel the popup",
    "the cancelled purchase to end and the overlay to go",
    "nothing granted, and the record saved still",
};

// The index of the no-ads pack's card: product value minus one.
constexpr std::size_t kPackCard = 8;

// The player taps the button called `name`; false when there is none or their finger could not press it.
bool Press(platform::Engine& engine, const char* name) {
    platform::GameObject* object = platform::GameObject::Find(name);
    return testing_support::TapOrSayWhy(
        engine, object != nullptr ? object->GetComponent<platform::Button>() : nullptr);
}

UIItemShopContents* PackCard() {
    UIItemShop* shop = UIIndicator::Instance().uiItemShop.Get();
    if (shop == nullptr || !shop->gameObject().activeInHierarchy() || shop->contents.size() <= kPackCard) {
        return nullptr;
    }
    return shop->contents[kPackCard].Get();
}

float Stage1Money() {
    return DataManager::user.stageMoney().at(0);
}

int Boot(platform::Engine& engine) {
    // The executable registers the interface kit's types with the others; the run does as it does.
    Orrivane::UI::UiKitTypes::Register();
    return testing_support::BootIntoStage1(engine) ? kPlayed : kBoot;
}

int FifteenNotifications(platform::Engine&) {
    return Orrivane::Core::MobileNotificationRegister::notificationMessageList.size() == 15 ? kPlayed
                                                                                            : kNotifications;
}

int OpenShop(platform::Engine& engine) {
    if (!Press(engine, "ItemShopBtn")) {
        return kShopOpen;
    }
    return engine.RunUntil(60 * 3,
                           [] { return PackCard() != nullptr && PackCard()->costText->text() == "$ 6.99"; })
               ? kPlayed
               : kShopOpen;
}

// Buys the pack from its card and waits for the answer.
bool BuyPack(platform::Engine& engine) {
    PackCard()->buyBtn->onClick().Invoke();
    engine.RunFrames(1);
    if (!Orrivane::Util::SimpleLoading::IsVisiblePartsOfScreen()) {
        return false;
    }
    return engine.RunUntil(60 * 10, [] { return !Orrivane::Util::SimpleLoading::IsVisiblePartsOfScreen(); });
}

int BuyNoAdsPack(platform::Engine& engine) {
    const float money = Stage1Money();
    const float tickets = DataManager::user.PassTicket();
    if (!BuyPack(engine)) {
        return kBought;
    }
    platform::GameObject* noAds = platform::GameObject::Find("NoAdsBtn");
    if (DataManager::user.PassTicket() != tickets + 300 || Stage1Money() != money + 20000 ||
        !Orrivane::Core::User::NoAds() || (noAds != nullptr && noAds->activeSelf()) ||
        PackCard()->costText->text() != UIItemShopContents::kSoldOut) {
        return kGranted;
    }
    TALMERIX::DB::User saved;
    LocalDatabase::GetData("User", saved);
    const auto profile = Orrivane::Core::FileSaveUtil::Load("UserData", true, true);
    return saved.PassTicket() == tickets + 300 && nlohmann::json::parse(profile).value("no_ads", false)
               ? kPlayed
               : kSaved;
}

int MuteAndRelabelInSettings(platform::Engine& engine) {
    // The shop keeps the effects quiet while it is open; closing it brings them back.
    if (platform::Transform* close = UIIndicator::Instance().uiItemShop->transform().Find("Close")) {
        if (!testing_support::TapOrSayWhy(engine, close->gameObject().GetComponent<platform::Button>())) {
            return kSettingsOpen;
        }
    }
    if (!Press(engine, "SettingsBtn")) {
        return kSettingsOpen;
    }
    engine.RunFrames(30);
    UISetting* setting = UISetting::Existing();
    if (setting == nullptr || !setting->gameObject().activeInHierarchy()) {
        return kSettingsOpen;
    }
    if (!testing_support::TapOrSayWhy(
            engine, setting->_sfxFuncBTNImg->gameObject().GetComponent<platform::Button>())) {
        return kMuted;
    }
    if (platform::PlayerPrefs::GetInt("SFXMute", 0) != 1) {
        return kMuted;
    }
    const std::string before = setting->_titleTxt->text();
    const int other = LanguageManager::Lang == Language::_KOR ? 1 : 0;
    setting->languageDropdown->set_value(other);
    engine.RunFrames(1);
    const bool relabelled = setting->_titleTxt->text() != before &&
                            setting->_titleTxt->text() == LanguageManager::GetLanguageData(34) &&
                            static_cast<int>(LanguageManager::Lang) == other;
    return relabelled ? kPlayed : kRelabelled;
}

int CancelNoAdsPack(platform::Engine& engine) {
    // Held in the record only, so that a save of the record shows in its file.
    DataManager::user.passTicket = 7;
    if (!BuyPack(engine)) {
        return kCancelAnswered;
    }
    TALMERIX::DB::User saved;
    LocalDatabase::GetData("User", saved);
    return DataManager::user.PassTicket() == 7 && !Orrivane::Core::User::NoAds() && saved.PassTicket() == 7 &&
                   PackCard()->costText->text() == "$ 6.99"
               ? kPlayed
               : kNothingGranted;
}

class ItemShopPlay : public testing_support::GameTest {};

// On Stage1 the player opens the item shop, buys the no-ads pack with the simulated store's success and
// gets its tickets, money and ad removal, all saved; the settings popup mutes the effects and switches
// the language; the start left fifteen notifications in the shell's list.
TEST_F(ItemShopPlay, BuyingTheNoAdsPackGrantsAndSavesAndTheSettingsApply) {
    const int step = RunSteps({Boot, FifteenNotifications, OpenShop, BuyNoAdsPack, MuteAndRelabelInSettings});
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kPlayed) << "waited for " << kWaitedFor.at(static_cast<std::size_t>(step));
}

// With the store answering cancel, the pack grants nothing and the shop still saves the record.
TEST_F(ItemShopPlay, ACancelledPurchaseGrantsNothingAndStillSaves) {
    ASSERT_TRUE(platform::Files::WriteAllText(
        platform::ServiceSettings::overrideFile(),
        R"({"Store": {"outcomes": {"jubilora.non.usd.noadspack_6.99": "cancel"}}})"));
    const int step = RunSteps({Boot, OpenShop, CancelNoAdsPack});
    ASSERT_GE(step, 0) << "the boot failed";
    EXPECT_EQ(step, kPlayed) << "waited for " << kWaitedFor.at(static_cast<std::size_t>(step));
}

}  // namespace
