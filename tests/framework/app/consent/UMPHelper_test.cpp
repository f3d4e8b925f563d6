/*
 * Plays the consent step against a scripted consent platform and compares the funnel steps it
 * reports with the expected road. RunUMPProc updates the consent state, shows a form when one is
 * required and calls back at the end, after errors too; its steps travel through AnalyticsSender
 * to a recording handler. A marker file left by the first run keeps later runs from reporting.
 * IsInited and the marker outlast a run, so the tests reset them by hand.
 */
#include "framework/app/consent/UMPHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/Handlers/IFunnelEventHandler.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/app/ShellTypes.h"
#include "tests/support/ServicesFixture.h"

namespace Orrivane::Ads {
namespace {

using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::Handlers::EFunnelAction;
using Core::AnalyticsV2::Handlers::EFunnelCategory;
using Core::AnalyticsV2::Handlers::IFunnelEventHandler;
using E = UMPHelper::EFunnelType;

// Writes down the funnel steps that reach the analytics hub.
class FunnelRecorder : public IFunnelEventHandler {
public:
    // The hub owns the recorder, but the list belongs to the fixture and must outlive any step
    // sent to it.
    explicit FunnelRecorder(std::vector<std::string>& steps) : steps_(steps) {}
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                         const std::string& eventLog) override {
        // The steps all arrive as Normal and Start, so the text alone tells them apart.
        EXPECT_EQ(category, EFunnelCategory::Normal);
        EXPECT_EQ(action, EFunnelAction::Start);
        steps_.push_back(eventLog);
    }

private:
    std::vector<std::string>& steps_;
};

class UMPHelperTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Core::ShellTypes::Register();
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {"_dev": false}})");
        AnalyticsSender::Init();
        AnalyticsSender::FunnelEvent().AddHandler(std::make_unique<FunnelRecorder>(steps));
    }
    void TearDown() override {
        // The flag is static, so a finished run would make the next test start as initialised.
        UMPHelper::set_IsInited(false);
        ServicesFixture::TearDown();
    }
    void Consent(const nlohmann::json& consent) { ShipSettings({{"ConsentPlatform", consent}}); }
    // Runs the step as a start does and the frames until it called back (and one more for the marker).
    void RunStep() {
        UMPHelper::RunUMPProc([this] { ++done; });
        // The count is taken after the call, so the wait ends on a callback from a later frame;
        // one made inside RunUMPProc would not end it.
        const int before = done;
        RunUntil([&] { return done > before; });
        engine().Tick();
    }
    // The recorder receives the steps as text, so the expected enum values are turned into their
    // names.
    static std::vector<std::string> Names(const std::vector<E>& types) {
        std::vector<std::string> names;
        for (E type : types) {
            names.push_back(platform::Enum<E>::Name(type));
        }
        return names;
    }

    std::vector<std::string> steps;
    int done = 0;
};

// A first run reports each step of its own road; the marker it leaves silences the second run.
TEST_F(UMPHelperTest, AFirstRunReportsItsRoadAndASecondRunNothing) {
    struct Case {
        const char* name;
        nlohmann::json consent;
        std::vector<E> road;
        bool inited;
    };
    // The roads part at 0112 or 0113, by whether the update failed, and again at 0220 or 0300, by
    // whether a form is needed. A failed update ends uninitialised, while a form that fails to
    // load still ends initialised.
    const std::vector<Case> cases = {
        {"not required",
         {{"updateDelay", 0.1}, {"status", "NotRequired"}},
         {E::ump_0100_call_init, E::ump_0110_call_update, E::ump_0111_callback_update,
          E::ump_0113_done_update, E::ump_0200_callback_init, E::ump_0220_canrequestads,
          E::ump_0221_notrequired},
         true},
        {"form obtained",
         {{"updateDelay", 0.1}, {"status", "Required"}, {"formDelay", 0.2}, {"statusAfterForm", "Obtained"}},
         {E::ump_0100_call_init, E::ump_0110_call_update, E::ump_0111_callback_update,
          E::ump_0113_done_update, E::ump_0200_callback_init, E::ump_0300_call_showpopup,
          E::ump_0310_callback_shopopup, E::ump_0330_isok, E::ump_0331_obtained},
         true},
        {"update error",
         {{"updateDelay", 0.1}, {"updateError", "no network"}},
         {E::ump_0100_call_init, E::ump_0110_call_update, E::ump_0111_callback_update,
          E::ump_0112_update_haserror, E::ump_0200_callback_init, E::ump_0210_failed_init},
         false},
        {"form load error",
         {{"updateDelay", 0.1}, {"status", "Required"}, {"formError", "no form"}},
         {E::ump_0100_call_init, E::ump_0110_call_update, E::ump_0111_callback_update,
          E::ump_0113_done_update, E::ump_0200_callback_init, E::ump_0300_call_showpopup,
          E::ump_0310_callback_shopopup, E::ump_0320_haserror},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the marker the next run counts as a first one.
        Core::FileSaveUtil::Delete(UMPHelper::SAVE_FILE_NAME, true);
        UMPHelper::set_IsInited(false);
        steps.clear();
        done = 0;
        Consent(c.consent);
        RunStep();
        EXPECT_EQ(steps, Names(c.road));
        EXPECT_EQ(UMPHelper::IsInited(), c.inited);
        EXPECT_TRUE(Core::FileSaveUtil::Exists(UMPHelper::SAVE_FILE_NAME, true));

        // The flag is cleared but the marker stays, so the silence that follows comes from the
        // file.
        UMPHelper::set_IsInited(false);
        steps.clear();
        RunStep();
        EXPECT_TRUE(steps.empty());
        // The silent run calls back like the first, so a caller waiting on it still goes on.
        EXPECT_EQ(done, 2);
    }
}

TEST_F(UMPHelperTest, TheAccountConfigurationAnswerIsNoError) {
    // This update error is treated as an ordinary answer: nothing is logged as an error, and the
    // callback still comes once.
    Consent({{"updateDelay", 0.1}, {"updateError", "Failed to read publisher's account configuration (3)"}});
    platform::testing::LogRecorder log;
    RunStep();
    EXPECT_EQ(log.count(platform::LogType::Error), 0);
    EXPECT_EQ(done, 1);
}

TEST_F(UMPHelperTest, AskingWhetherAdsMayBeRequestedBeforeAnUpdateIsAnError) {
    platform::testing::LogRecorder log;
    // No update has run, so the answer is false and one error is logged.
    EXPECT_FALSE(UMPHelper::CanRequestAds());
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(
        log.messages()[0].text,
        "[Orrivane.UMPHelper.CanRequestAds] You must first initialize the UMPHelper class and then use the "
        "features.");
}

}  // namespace
}  // namespace Orrivane::Ads
