#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/Handlers/IPaymentEventHandler.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/purchases/IapManager.h"
#include "framework/purchases/PaymentManager.h"
#include "framework/purchases/PurchaseHelper.h"
#include "platform/PlatformTypes.h"
#include "platform/core/objects/Object.h"
#include "platform/services/store/SimulatedStore.h"
#include "tests/support/AppFixture.h"

namespace testing_support {

// Writes down every purchase report as "<token>:<cents>".
class PaymentRecorder : public Orrivane::Core::AnalyticsV2::Handlers::IPaymentEventHandler {
public:
    explicit PaymentRecorder(std::vector<std::string>& sent) : sent_(sent) {}
    void Send(const std::string& productName, const std::string&, int amount, const std::string&,
              const std::string&, const std::string&) override {
        sent_.push_back(productName + ":" + std::to_string(amount));
    }
    void SendSubscription(const std::string&, float, const std::string&) override {}

private:
    std::vector<std::string>& sent_;
};

// The app object over the shipped catalogue, update popup and store products, after the first scene load
// (which collects the catalogue). Each test is one run of the application; `Ship` changes the store's
// settings and `StartStore` starts it as the start-up step does.
class PurchaseFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        platform::PlatformTypes::Register();
        WriteAsset("Resources/Orrivane/ProductCatalogueSettings.json", Catalogue());
        CopyShipped("Resources/AppUpdateNotify/AppUpdateNotifyPopupView.json");
        Ship({});
        WriteAsset("Scenes/Loader.json", R"({"objects": []})");
        platform::Object::DontDestroyOnLoad(&app().gameObject());
        ASSERT_TRUE(engine().scenes().LoadNow("Loader"));
        Orrivane::Core::AnalyticsV2::AnalyticsSender::PaymentEvent().AddHandler(
            std::make_unique<PaymentRecorder>(payments));
    }

    // The catalogue settings the run ships: by default the shipped ones.
    virtual std::string Catalogue() const {
        return Shipped("Resources/Orrivane/ProductCatalogueSettings.json");
    }
    // The shipped services with the store's section changed by `store` (outcomes, delays, failures).
    void Ship(const nlohmann::json& store) {
        nlohmann::json settings = nlohmann::json::parse(Shipped("Settings/services.json"));
        // No country lookup and no error reports to the chat or the database: none of their request threads
        // may be running when a test forks a child run (a child forked while a thread allocates can hang
        // under the sanitizers).
        for (const char* endpoint : {"countryLookup", "chatApi", "realtimeDatabase"}) {
            settings["endpoints"].erase(endpoint);
        }
        settings["Store"]["initializeDelay"] = 0.5;
        settings["Store"]["purchaseDelay"] = 1.0;
        settings["Store"]["deferredDelay"] = 3.0;
        if (store.is_object()) {
            settings["Store"].update(store);
        }
        ShipSettings(settings);
    }
    // Starts the store as the start-up step does and waits until it is ready.
    void StartStore() {
        Orrivane::Core::PaymentManager::Initialize();
        RunUntil(&Orrivane::Core::IapManager::IsInitialized);
    }
    // Buys through the helper and waits for its one answer; answers every answer it got.
    std::vector<Orrivane::LaunchOps::IAP_v2::EBuyResult> Buy(
        Orrivane::LaunchOps::IAP_v2::EProductCategory category,
        Orrivane::LaunchOps::IAP_v2::EProductName name) {
        auto answers = std::make_shared<std::vector<Orrivane::LaunchOps::IAP_v2::EBuyResult>>();
        Orrivane::LaunchOps::IAP_v2::PurchaseHelper::TryBuy(
            category, name,
            [answers](Orrivane::LaunchOps::IAP_v2::EBuyResult result) { answers->push_back(result); });
        EXPECT_TRUE(engine().RunUntil(600, [&answers] { return !answers->empty(); }))
            << "waited for the answer";
        engine().RunFrames(120);
        return *answers;
    }
    // Whether `log` holds the whole line `line`.
    static bool Logged(const platform::testing::LogRecorder& log, const std::string& line) {
        return std::ranges::any_of(log.messages(),
                                   [&line](const auto& message) { return message.text == line; });
    }
    // The owned-items file as text; empty when there is none.
    static std::string OwnedFile() { return Orrivane::Core::FileSaveUtil::Load("iapv2_ph", true, true); }
    // The store's unfinished purchases.
    static nlohmann::json Unfinished() {
        const auto text = platform::Files::ReadAllText(platform::SimulatedStore::transactionsFile());
        return text ? nlohmann::json::parse(*text)["unfinished"] : nlohmann::json::array();
    }
    // A shipped asset's text.
    static std::string Shipped(const std::string& relative) {
        const auto root = std::filesystem::path(JUBILORA_FIXTURES_DIR).parent_path().parent_path() / "assets";
        return platform::Files::ReadAllText(root / relative).value_or("");
    }
    void CopyShipped(const std::string& relative) { WriteAsset(relative, Shipped(relative)); }

    // The purchase reports of the run.
    std::vector<std::string> payments;
};

}  // namespace testing_support
