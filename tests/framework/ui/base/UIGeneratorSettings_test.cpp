/*
 * Checks that the generator settings are loaded from a JSON asset on demand, and that a failed
 * load is not remembered. The single test asks for the instance before the asset exists, writes
 * the asset, and asks again within the same run.
 */
#include "framework/ui/base/UIGeneratorSettings.h"

#include <gtest/gtest.h>

#include "framework/ui/UiKitTypes.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::UIv2 {
namespace {

class UIGeneratorSettingsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UI::UiKitTypes::Register();
    }
};

TEST_F(UIGeneratorSettingsTest, TheAssetIsReadWithItsRulesAndLookedForAgainWhileMissing) {
    platform::testing::LogRecorder log;
    EXPECT_EQ(UIGeneratorSettings::Instance(), nullptr);
    EXPECT_EQ(log.messages().back().text, "[SkinSettings] .");
    WriteAsset("Resources/UIv2/UIGeneratorSettings.json",
               R"({"type": "Orrivane.UIv2.UIGeneratorSettings", "fields": {
                   "_tokenDataList": [{"Key": "BTN_", "ClassName": "Button", "Namespace": "platform"}],
                   "_ignoreTokenList": ["IGNORE_"]}})");
    // The earlier null was not cached, so this call looks again and finds the new asset.
    const UIGeneratorSettings* settings = UIGeneratorSettings::Instance();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->TokenDataList().size(), 1u);
    EXPECT_EQ(settings->TokenDataList()[0].Key, "BTN_");
    EXPECT_EQ(settings->TokenDataList()[0].ClassName, "Button");
    EXPECT_EQ(settings->TokenDataList()[0].Namespace, "platform");
    EXPECT_EQ(settings->IgnoreTokenList(), std::vector<std::string>{"IGNORE_"});
    // Once found, the same object is returned.
    EXPECT_EQ(UIGeneratorSettings::Instance(), settings);
    // Still the one error from the first call; the two successful calls add none.
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace
}  // namespace Orrivane::UIv2
