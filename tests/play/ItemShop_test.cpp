#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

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
#include "platform/ui/widgets/ScrollRect.h"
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
    kCardsTappable,
    kBought,
    kGranted,
    kSaved,
    kSettingsOpen,
    kMuted,
    kRelabelled,
    kCancelAnswered,
    kNothingGranted,
};
constexpr std::array<const char*, 13> kWaitedFor = {
    "",
    "Stage1 to become playable",
    "fifteen notifications in the shell's list after the start",
    "the item shop to open with the store's price on the no-ads pack",
    "every card's buy button to take a tap once the shop's list is swiped to it",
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

// The furthest a single swipe of the shop's list goes, in screen pixels, and the room a button is brought to
// from the list's edge.
constexpr float kLongestSwipe = 600.0f;
constexpr float kEdgeRoom = 40.0f;
constexpr int kMostSwipes = 12;

// The bottom and top screen heights of `rect`.
std::pair<float, float> Heights(const platform::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].y, corners[2].y};
}

// The player drags the list `rise` pixels up (down when negative) from the middle of its window, slowly, and
// holds their finger still a moment before they lift it, so that the list stays where they left it.
void DragList(platform::Engine& engine, const platform::RectTransform& window, float rise) {
    const auto corners = window.GetWorldCorners();
    const platform::Vector2 middle{(corners[0].x + corners[2].x) / 2.0f,
                                   (corners[0].y + corners[2].y) / 2.0f};
    const platform::Vector2 from{middle.x, middle.y - rise / 2.0f};
    constexpr int kSteps = 20;
    platform::Input::PointerDown(from);
    engine.RunFrames(1);
    for (int step = 1; step <= kSteps; ++step) {
        platform::Input::PointerMove({from.x, from.y + rise * static_cast<float>(step) / kSteps});
        engine.RunFrames(1);
    }
    engine.RunFrames(30);
    platform::Input::PointerUp({from.x, from.y + rise});
    engine.RunFrames(10);
}

// The player swipes the list `button` lies in until it shows whole inside the list's window; false when it
// never does. A button in no list is left where it shows.
bool SwipeIntoView(platform::Engine& engine, const platform::Button& button) {
    const auto* list = button.gameObject().GetComponentInParent<platform::ScrollRect>();
    const auto* place = button.gameObject().GetComponent<platform::RectTransform>();
    if (list == nullptr || !list->viewport() || place == nullptr) {
        return true;
    }
    const platform::RectTransform& window = *list->viewport();
    for (int swipe = 0; swipe <= kMostSwipes; ++swipe) {
        const auto [bottom, top] = Heights(*place);
        const auto [windowBottom, windowTop] = Heights(window);
        float rise = 0.0f;
        if (bottom < windowBottom) {
            rise = windowBottom + kEdgeRoom - bottom;
        } else if (top > windowTop) {
            rise = windowTop - kEdgeRoom - top;
        } else {
            return true;
        }
        DragList(engine, window, std::clamp(rise, -kLongestSwipe, kLongestSwipe));
    }
    return false;
}

// The player swipes the shop's list to `button` and taps it; false, saying why, when they cannot.
bool SwipeToAndTap(platform::Engine& engine, platform::Button& button) {
    if (!SwipeIntoView(engine, button)) {
        std::fprintf(stderr, "%s stays outside the shop's list window\n", button.gameObject().name().c_str());
        return false;
    }
    return testing_support::TapOrSayWhy(engine, &button);
}

// Every card the shop shows, offers and ticket tiers alike, has a buy button the player's finger can press
// once they have swiped the list to it.
int EveryCardTappable(platform::Engine& engine) {
    UIItemShop* shop = UIIndicator::Instance().uiItemShop.Get();
    int shown = 0;
    for (const auto& card : shop->contents) {
        if (!card || !card->gameObject().activeInHierarchy()) {
            continue;
        }
        ++shown;
        const platform::Button* buy = card->buyBtn.Get();
        const std::string why = buy == nullptr                 ? "there is none"
                                : !SwipeIntoView(engine, *buy) ? "it stays outside the list's window"
                                                               : testing_support::WhyNotTappable(*buy);
        if (!why.empty()) {
            std::fprintf(stderr, "the buy button of %s cannot be tapped: %s\n",
                         card->gameObject().name().c_str(), why.c_str());
            return kCardsTappable;
        }
    }
    // The no-ads pack and its fellow offers, and the six ticket tiers.
    return shown == 10 ? kPlayed : kCardsTappable;
}

// Buys the pack from its card and waits for the answer.
bool BuyPack(platform::Engine& engine) {
    if (!SwipeToAndTap(engine, *PackCard()->buyBtn)) {
        return false;
    }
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

// On Stage1 the player opens the item shop, finds every card's buy button within reach of a swipe and a tap,
// buys the no-ads pack with the simulated store's success and gets its tickets, money and ad removal, all
// saved; the settings popup mutes the effects and switches the language; the start left fifteen notifications
// in the shell's list.
TEST_F(ItemShopPlay, BuyingTheNoAdsPackGrantsAndSavesAndTheSettingsApply) {
    const int step = RunSteps(
        {Boot, FifteenNotifications, OpenShop, EveryCardTappable, BuyNoAdsPack, MuteAndRelabelInSettings});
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
