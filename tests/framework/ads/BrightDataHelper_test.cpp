#include "framework/ads/BrightDataHelper.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Journal.h"
#include "tests/support/ServicesFixture.h"

namespace {

using Orrivane::BrightData::BrightDataHelper;

class BrightDataHelperTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        BrightDataHelper::IsInited = false;
    }
    void TearDown() override {
        // A start still reserved runs here, so that none is left for the next test.
        engine().Tick();
        BrightDataHelper::IsInited = false;
        ServicesFixture::TearDown();
    }
    // Reserves a start whose answer lands in `answer`.
    static void TryInit(std::optional<bool>& answer) {
        BrightDataHelper::TryInit([&answer](bool started) { answer = started; });
    }
};

// Two starts in one frame: the second is refused at once, the first runs the SDK start on the helper
// object's next step and answers true.
TEST_F(BrightDataHelperTest, SecondReservationIsRefusedAndTheFirstAnswersOnTheNextFrame) {
    std::optional<bool> first;
    std::optional<bool> second;
    TryInit(first);
    TryInit(second);
    EXPECT_EQ(second, false);
    EXPECT_FALSE(first.has_value());
    EXPECT_FALSE(BrightDataHelper::IsInited);

    engine().Tick();
    EXPECT_EQ(first, true);
    EXPECT_TRUE(BrightDataHelper::IsInited);
    EXPECT_EQ(JournalCalls("WebIndexing"),
              (std::vector<std::string>{"AuthorizationStatus", "Init", "Uuid", "AuthorizationStatus"}));
    const auto init = platform::Journal::EntriesFor("WebIndexing")[1];
    EXPECT_EQ(init["details"]["consentScreen"]["benefit"], "To support this app");
    EXPECT_EQ(init["details"]["consentScreen"]["skipConsent"], true);
}

// Once started, a start answers true at once and the SDK is not started again; the helper object has
// survived a scene load on the way.
TEST_F(BrightDataHelperTest, StartedSdkAnswersAtOnceAcrossSceneLoads) {
    WriteAsset("Scenes/Stage1.json", R"({"name": "Stage1", "objects": [{"id": 1, "name": "Park"}]})");
    std::optional<bool> first;
    TryInit(first);
    engine().Tick();
    platform::SceneManager::LoadSceneAsync("Stage1");
    engine().RunFrames(2);
    ASSERT_NE(platform::GameObject::Find("BrightDataHelper"), nullptr);

    std::optional<bool> again;
    TryInit(again);
    EXPECT_EQ(again, true);
    engine().Tick();
    EXPECT_EQ(JournalCalls("WebIndexing").size(), 4u);
    EXPECT_FALSE(BrightDataHelper::IsSupportedDevice());
}

}  // namespace

namespace {

using Orrivane::BrightData::BrightDataHelper;

class BrightDataOptTest : public testing_support::ServicesFixture {};

// An opt-in and an opt-out reserved in one frame: on the next frame the opt-in answers false, then the
// opt-out runs the SDK's opt-out and answers true; a second reservation of either is refused at once.
TEST_F(BrightDataOptTest, OptInFailsAndOptOutRunsTheSdkOnTheNextFrame) {
    std::vector<std::string> answers;
    BrightDataHelper::TryOptIn([&](bool ok) { answers.push_back(ok ? "in true" : "in false"); });
    BrightDataHelper::TryOptOut([&](bool ok) { answers.push_back(ok ? "out true" : "out false"); });
    BrightDataHelper::TryOptIn([&](bool ok) { answers.push_back(ok ? "again true" : "again false"); });
    EXPECT_EQ(answers, std::vector<std::string>{"again false"});
    EXPECT_TRUE(JournalCalls("WebIndexing").empty());
    engine().Tick();
    EXPECT_EQ(answers, (std::vector<std::string>{"again false", "in false", "out true"}));
    const std::vector<std::string> calls = JournalCalls("WebIndexing");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "OptOut"), calls.end());
}

// Every device reports itself unsupported.
TEST_F(BrightDataOptTest, EveryDeviceIsUnsupported) {
    EXPECT_EQ(BrightDataHelper::DeviceStatusEnum(), BrightDataHelper::EDeviceStatus::NotSupportedDevice);
    EXPECT_EQ(static_cast<int>(BrightDataHelper::DeviceStatusEnum()), 3);
    EXPECT_FALSE(BrightDataHelper::IsSupportedDevice());
}

}  // namespace
