/*
 * Plays a visit to the skin shop through taps on its buttons, in two runs of the game. The first
 * run boots, edits the user record and saves it; the second boots from that save and goes through
 * the shop step by step. Each step answers kPlayed or the Step that failed, which picks the text
 * of the failure message. The steps share the open shop and the user record and lean on the ones
 * before them: all those after OpenTheShop use the shop without checking that it is there.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/skins/shop/UIShop.h"
#include "game/interface/skins/shop/UIShopContents.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StageBoot.h"

namespace {

using TALMERIX::GameInfo;
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::UI::UIIndicator;
using TALMERIX::DB::DataManager;
using TALMERIX::UI::UIShop;
using TALMERIX::UI::UIShopContents;

// Skin 3 of the shipped table: 40 pass tickets from Stage2 on, +10 avatar speed.
constexpr int kMagician = 3;
constexpr int kTickets = 40;

// The values after kPlayed follow the order of the waits list in the test: kBoot is 1 and stands
// for its first text, kClosed is 10 and stands for its tenth. A new step needs its text at the
// same place in that list, or failures are reported under the wrong words.
enum Step {
    kPlayed = 0,
    kBoot,
    kButton,
    kCards,
    kFitted,
    kArrows,
    kCentred,
    kBought,
    kWorn,
    kSpeed,
    kClosed
};

// A previous session's record: Stage2 reached, Stage1 at level 2 (its shops open) and 40 pass tickets.
int SaveAReturningPlayer(platform::Engine& engine) {
    if (!testing_support::BootIntoStage1(engine)) {
        return kBoot;
    }
    TALMERIX::DB::User& user = DataManager::user;
    user.progressStage = Enums::Stage::Stage2;
    user.stageStarData[Enums::Stage::Stage1].StarLevel = 2;
    // This is exactly the skin's price, so that the purchase has to bring the balance to 0.
    user.set_PassTicket(static_cast<float>(kTickets));
    DataManager::SaveUser_Data(false);
    return kPlayed;
}

// Answers the shop only while it is shown, and null when the HUD or the shop is missing or hidden.
// This lets the same call serve as the condition of a wait and as the way to reach the shop.
UIShop* OpenShop() {
    UIIndicator* hub = UIIndicator::Existing();
    return hub != nullptr && hub->uiShop && hub->uiShop->gameObject().activeInHierarchy() ? hub->uiShop.Get()
                                                                                          : nullptr;
}

int OpenTheShop(platform::Engine& engine) {
    UIIndicator* hub = UIIndicator::Existing();
    if (hub == nullptr || !hub->uiSkinShop) {
        return kButton;
    }
    if (!testing_support::TapOrSayWhy(engine,
                                      hub->uiSkinShop->gameObject().GetComponent<platform::Button>())) {
        return kButton;
    }
    if (!engine.RunUntil(60, [] { return OpenShop() != nullptr; })) {
        return kButton;
    }
    // The shop counts as open as soon as its object is active; three more frames run before its
    // cards are looked at.
    engine.RunFrames(3);
    const UIShop& shop = *OpenShop();
    if (shop.contentsList.size() != GameInfo::skinPackageDatas.size()) {
        return kCards;
    }
    // The count alone would also be right with empty references or hidden cards, so each card is
    // checked too.
    for (const platform::Ref<UIShopContents>& card : shop.contentsList) {
        if (!card || !card->gameObject().activeInHierarchy()) {
            return kCards;
        }
    }
    return kPlayed;
}

// Takes the first button of that name under the shop, or null when there is none.
// CardsFitTheCarousel checks for null itself; TurnWithTheArrows hands the result straight on,
// after that step has found both arrows.
platform::Button* ButtonNamed(UIShop& shop, const std::string& name) {
    for (platform::Button* button : shop.gameObject().GetComponentsInChildren<platform::Button>()) {
        if (button->gameObject().name() == name) {
            return button;
        }
    }
    return nullptr;
}

// Every card stands as high as the carousel and a third as wide; the arrows split the carousel in two.
int CardsFitTheCarousel(platform::Engine& /*engine*/) {
    // The width is measured against the carousel's height, not its own width: in a carousel 900
    // high each card has to be 900 high and 300 wide, within 0.01.
    UIShop& shop = *OpenShop();
    const float height = shop.scrollRect->gameObject().GetComponent<platform::RectTransform>()->rect().height;
    for (const platform::Ref<UIShopContents>& card : shop.contentsList) {
        const platform::Rect rect = card->gameObject().GetComponent<platform::RectTransform>()->rect();
        if (std::abs(rect.height - height) > 0.01f || std::abs(rect.width - height / 3.0f) > 0.01f) {
            return kFitted;
        }
    }
    platform::Button* prev = ButtonNamed(shop, "Prev");
    platform::Button* next = ButtonNamed(shop, "Next");
    if (prev == nullptr || next == nullptr) {
        return kArrows;
    }
    // In a carousel 1080 wide each arrow has to be 540 wide. Only the widths are compared, not
    // where the arrows stand.
    const platform::Rect left = prev->gameObject().GetComponent<platform::RectTransform>()->rect();
    const platform::Rect right = next->gameObject().GetComponent<platform::RectTransform>()->rect();
    const float width = shop.scrollRect->gameObject().GetComponent<platform::RectTransform>()->rect().width;
    return std::abs(left.width - width / 2.0f) < 0.01f && std::abs(right.width - width / 2.0f) < 0.01f
               ? kPlayed
               : kArrows;
}

// The next arrow brings the following card to the middle, the previous arrow the one before again.
int TurnWithTheArrows(platform::Engine& engine) {
    // The turn is measured from whichever card the shop opened on: from 1 the centre has to reach
    // 2 and then come back to 1, with up to 120 frames for each move. The step ends on the card it
    // began with.
    UIShop& shop = *OpenShop();
    const int first = shop.center;
    if (!testing_support::TapOrSayWhy(engine, ButtonNamed(shop, "Next")) ||
        !engine.RunUntil(120, [first] { return OpenShop() != nullptr && OpenShop()->center == first + 1; })) {
        return kArrows;
    }
    if (!testing_support::TapOrSayWhy(engine, ButtonNamed(shop, "Prev")) ||
        !engine.RunUntil(120, [first] { return OpenShop() != nullptr && OpenShop()->center == first; })) {
        return kArrows;
    }
    return kPlayed;
}

// The first press on the buy button of a card off the centre brings it to the middle, the second buys.
int BuyWithPassTickets(platform::Engine& engine) {
    // The wait compares the centre's index with the skin's number, so it counts on the card of
    // skin 3 standing at index 3 of the carousel.
    UIShopContents& card = *OpenShop()->uiShopContentsDic.at(kMagician);
    if (!testing_support::TapOrSayWhy(engine, card.buyPassTicketBTN.Get()) ||
        !engine.RunUntil(120, [] { return OpenShop() != nullptr && OpenShop()->center == kMagician; })) {
        return kCentred;
    }
    if (!testing_support::TapOrSayWhy(engine, card.buyPassTicketBTN.Get())) {
        return kBought;
    }
    engine.RunFrames(1);
    // The purchase has to show in three places: the skin is unlocked in the user record, the 40
    // tickets are down to 0, and the card now shows its select button, which WearIt taps next.
    const bool owned = !DataManager::user.userHasSkinList.at(kMagician).isLocked;
    const bool paid = DataManager::user.PassTicket() == 0.0f;
    return owned && paid && card.selectBTNTrf->activeInHierarchy() ? kPlayed : kBought;
}

int WearIt(platform::Engine& engine) {
    Player& avatar = Player::Instance();
    // Read before the tap, since the last check compares the speed with and without the outfit.
    const float before = avatar.movingSpeed();
    const platform::Ref<UIShopContents> card = OpenShop()->uiShopContentsDic.at(kMagician);
    if (!card->selectBTNTrf) {
        return kWorn;
    }
    if (!testing_support::TapOrSayWhy(engine, card->selectBTNTrf->GetComponent<platform::Button>())) {
        return kWorn;
    }
    engine.RunFrames(2);
    // Both the record and the model have to change: the current skin's number is 3, and the
    // avatar's animated object bears the skin code from the table.
    if (DataManager::user.currentSkinNum != kMagician || !avatar.anim ||
        avatar.anim->gameObject().name() != GameInfo::skinPackageDatas.at(kMagician).skinCode) {
        return kWorn;
    }
    // The rise is an absolute 0.1 on the speed value, within 0.001: from 1.0 it has to reach 1.1.
    return std::abs(avatar.movingSpeed() - before - 0.1f) < 1e-3f ? kPlayed : kSpeed;
}

int CloseTheShop(platform::Engine& engine) {
    UIShop* shop = OpenShop();
    platform::GameObject* close = nullptr;
    // The search goes on past a match, so among several buttons named Close the last one is
    // tapped.
    for (platform::Button* button : shop->gameObject().GetComponentsInChildren<platform::Button>()) {
        if (button->gameObject().name() == "Close") {
            close = &button->gameObject();
        }
    }
    if (close == nullptr || !testing_support::TapOrSayWhy(engine, close->GetComponent<platform::Button>())) {
        return kClosed;
    }
    // A hidden shop is not enough: the joystick has to accept movement again within the same 120
    // frames.
    return engine.RunUntil(120, [] { return OpenShop() == nullptr && UIJoystick::Instance().isjoyStickMove; })
               ? kPlayed
               : kClosed;
}

class SkinShopPlay : public testing_support::GameTest {};

// A player who reached Stage2 opens the skin shop from the Stage1 HUD, finds one card per skin fitted to
// the carousel, turns the carousel with its arrows, buys the
// magician's outfit with 40 pass tickets, wears it (the avatar is dressed in it and walks a tenth faster)
// and closes the shop with the avatar free again.
TEST_F(SkinShopPlay, BuyingAndWearingASkinWithPassTicketsOnStage1) {
    const std::initializer_list<const char*> waits = {
        "Stage1 to become playable",
        "the skin-shop button on the HUD to open the shop",
        "one shown card per skin",
        "every card to fit the carousel's height",
        "the arrows to cover the carousel's halves and turn it",
        "the magician's card to come to the middle",
        "the magician's skin to be owned for 40 pass tickets",
        "the avatar to wear the magician's model",
        "the avatar's speed to rise by a tenth",
        "the shop to close and free the avatar",
    };
    // The save is made in a run of its own so that the next run boots from it as a returning
    // player would. If it fails the test stops here, since the shop steps need the tickets and the
    // stage reached.
    const int saved = RunSteps({SaveAReturningPlayer});
    ASSERT_EQ(saved, kPlayed) << FailedWait(saved, waits);
    const int step = RunSteps(
        {[](platform::Engine& engine) { return testing_support::BootIntoStage1(engine) ? kPlayed : kBoot; },
         OpenTheShop, CardsFitTheCarousel, TurnWithTheArrows, BuyWithPassTickets, WearIt, CloseTheShop});
    EXPECT_EQ(step, kPlayed) << FailedWait(step, waits);
}

}  // namespace
