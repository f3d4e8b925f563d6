#include "game/interface/settings/UIPermissions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/interface/BrightDataHandler.h"
#include "game/interface/settings/UISetting.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/support/ServicesFixture.h"

namespace {

using platform::PlayerPrefs;
using TALMERIX::DB::DataManager;

// The consent popup over a helper double that answers as the test says, and counts what it was asked.
class UIPermissionsTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        saved_ = BrightDataHandler::helper;
        BrightDataHandler::helper = {[this](std::function<void(bool)> done) {
                                         ++optIns;
                                         done(optInAnswer);
                                     },
                                     [this](std::function<void(bool)> done) {
                                         ++optOuts;
                                         done(optOutAnswer);
                                     },
                                     [this] { ++shown; }};
        DataManager::user = TALMERIX::DB::User();
        platform::GameObject* object = platform::GameObject::Create("UIPermission");
        consent_ = object->AddComponent<UIPermissions>();
        platform::GameObject* line = platform::GameObject::Create("Reward");
        line->transform().SetParent(&object->transform());
        consent_->rewardGroup = &line->transform();
        platform::GameObject* text = platform::GameObject::Create("Context");
        text->transform().SetParent(&object->transform());
        consent_->contextText = text->AddComponent<platform::TextMeshProUGUI>();
    }
    void TearDown() override {
        BrightDataHandler::helper = saved_;
        DataManager::user = TALMERIX::DB::User();
        ServicesFixture::TearDown();
    }
    static float SavedTickets() {
        TALMERIX::DB::User saved;
        LocalDatabase::GetData("User", saved);
        return saved.PassTicket();
    }

    bool optInAnswer = true;
    bool optOutAnswer = true;
    int optIns = 0;
    int optOuts = 0;
    int shown = 0;
    UIPermissions* consent_ = nullptr;

private:
    BrightDataHandler::Helper saved_;
};

// A refused opt-in changes no preference and grants nothing; the popup is closed already.
TEST_F(UIPermissionsTest, ARefusedOptInChangesNothing) {
    optInAnswer = false;
    consent_->Init(nullptr);
    consent_->AgreeBTN();
    EXPECT_EQ(optIns, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("WebInexting"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Agreed"));
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 0.0f);
    EXPECT_FALSE(consent_->gameObject().activeSelf());
}

// Two agreements: the first grants the tickets, saved at once, and records the agreement; the second only
// stores the switch again, and the reward line is gone.
TEST_F(UIPermissionsTest, TwoAgreementsGrantOnce) {
    int closes = 0;
    consent_->Init([&closes] { ++closes; });
    EXPECT_TRUE(consent_->rewardGroup->gameObject().activeSelf());
    consent_->AgreeBTN();
    EXPECT_EQ(closes, 1);
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 3.0f);
    EXPECT_FLOAT_EQ(SavedTickets(), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Agreed", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("WebInexting", 0), 1);
    EXPECT_TRUE(BrightDataHandler::IsAgreed());

    consent_->Init(nullptr);
    EXPECT_FALSE(consent_->rewardGroup->gameObject().activeSelf());
    consent_->AgreeBTN();
    EXPECT_EQ(optIns, 2);
    EXPECT_FLOAT_EQ(DataManager::user.PassTicket(), 3.0f);
}

// Declining asks to opt out and closes; a click away from every link opens nothing.
TEST_F(UIPermissionsTest, DecliningOptsOutAndAClickOutsideTheLinksDoesNothing) {
    consent_->contextText->SetText(R"(Read the <link="policy">policy</link>.)");
    consent_->Init(nullptr);
    platform::PointerEventData click;
    click.position = {-5000.0f, -5000.0f};
    consent_->OnPointerClick(click);
    EXPECT_TRUE(platform::Journal::EntriesFor("application").empty());
    consent_->DisagreeBTN();
    EXPECT_EQ(optOuts, 1);
    EXPECT_FALSE(consent_->gameObject().activeSelf());
}

// The settings popup's web-indexing button: on, it opts out, switches the row off and stores 0.
TEST_F(UIPermissionsTest, TheSettingsButtonOptsOutWhenOn) {
    PlayerPrefs::SetInt("WebInexting", 1);
    auto* setting = platform::GameObject::Create("UI_Settings")->AddComponent<UISetting>();
    setting->PushWebIndexingBTN();
    EXPECT_EQ(optOuts, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("WebInexting", -1), 0);

    optOutAnswer = false;
    PlayerPrefs::SetInt("WebInexting", 1);
    setting->PushWebIndexingBTN();
    EXPECT_EQ(PlayerPrefs::GetInt("WebInexting", -1), 1) << "a failed opt-out keeps the switch";
}

}  // namespace
