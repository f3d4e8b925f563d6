#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ads/AdManager.h"
#include "framework/ads/Adapter/IAdapter.h"
#include "framework/app/App.h"
#include "framework/app/User.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "tests/framework/analytics/OwnApplication.h"
#include "tests/support/AppFixture.h"

namespace testing_support {

// The app object as the host of the ads' routines (its start-up held back), the simulated ad SDKs, the
// analytics back end available so that every report reaches the journal, and the publisher's remote
// configuration as each test writes it.
class AdsFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        HoldStartUp();
        MakeTheBuildsOwnApplication();
        Orrivane::Core::App::IsInitedFirebase = true;
        Orrivane::Core::User::LastAdTime = 0.0;
    }
    void TearDown() override {
        Orrivane::Core::App::IsInitedFirebase = false;
        Orrivane::Ads::AdManager::Enable = false;
        AppFixture::TearDown();
    }

    // Sets remote-configuration values; they stay for the process, so a test sets every key it reads.
    static void Remote(const std::vector<std::pair<std::string, std::string>>& values) {
        nlohmann::json table = nlohmann::json::array({{{"id", 0}, {"key", ""}, {"value", ""}}});
        int id = 1;
        for (const auto& [key, value] : values) {
            table.push_back({{"id", id++}, {"key", key}, {"value", value}});
        }
        Orrivane::Statics::DataBase::Parse<Orrivane::Statics::RemoteConfig>(table.dump());
    }
    // Copies the shipped asset at `relative` (under assets/) into the test's assets folder.
    void ShipAsset(const std::string& relative) {
        const auto shipped =
            std::filesystem::path(JUBILORA_FIXTURES_DIR).parent_path().parent_path() / "assets" / relative;
        WriteAsset(relative, platform::Files::ReadAllText(shipped).value_or(""));
    }
    // Starts the manager and puts `adapter` in place of the live one.
    static void StartManager(std::unique_ptr<Orrivane::Ads::Adapter::IAdapter> adapter) {
        Orrivane::Ads::AdManager::Init(nullptr);
        Orrivane::Ads::AdManager::SetAdapter(std::move(adapter));
    }
    // The names of the events the app-analytics service logged, in order.
    static std::vector<std::string> LoggedEvents() {
        std::vector<std::string> names;
        for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
            if (entry["call"] == "LogEvent") {
                names.push_back(entry["details"]["name"].get<std::string>());
            }
        }
        return names;
    }
    // How many times the app-analytics service logged `name`.
    static int Logged(const std::string& name) {
        int count = 0;
        for (const std::string& logged : LoggedEvents()) {
            count += logged == name ? 1 : 0;
        }
        return count;
    }
};

}  // namespace testing_support
