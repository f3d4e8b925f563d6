/*
 * Starts the app object from a small loading scene and follows it through start-up, pause, quit
 * and its static helpers. The engine's frames advance virtual time, while the services take their
 * delays and answers from a settings asset and write each call to a journal with its frame and
 * time. The tests therefore ship assets and settings first, start the app, run frames until a
 * condition holds, and then read the journal, the log or the app's static state. Cases that need
 * fresh process-wide state run through RunInChild and report a number, 0 for success.
 */
#include "framework/app/App.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/analytics/Handlers/IAdsEventHandler.h"
#include "framework/analytics/Session/SessionFileManager.h"
#include "framework/analytics/Session/SessionTimeTracker.h"
#include "framework/analytics/Session/TimeTracker.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/app/LogClassPrinter.h"
#include "framework/app/ShellTypes.h"
#include "framework/app/consent/UMPHelper.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/QualitySettings.h"
#include "platform/core/loop/Screen.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/time/Clock.h"
#include "platform/services/Services.h"
#include "platform/services/social/SocialSdk.h"
#include "tests/support/EngineFixture.h"

namespace {

using Orrivane::Analytics::DeviceInfo::DeviceInstallationInfo;
using Orrivane::Analytics::Session::SessionFileManager;
using Orrivane::Analytics::Session::SessionTimeTracker;
using Orrivane::Analytics::Session::TimeTracker;
using Orrivane::Core::App;
using platform::GameObject;
using platform::LogType;
using platform::Routine;
using platform::RoutineHandle;
using platform::SystemLanguage;
using platform::testing::LogRecorder;
using testing::ElementsAre;

// Counts the frames it is resumed in and never ends by itself. The first wait comes before the
// first count, so the frame that starts it adds nothing. The counter is held by reference and has
// to outlive the routine.
Routine CountFrames(int& frames) {
    for (;;) {
        co_await platform::NextFrame{};
        ++frames;
    }
}

// Gives each test a loading scene with the app object, a stage to move on to, release build
// settings and the assets the start-up loads. A test that needs other settings writes them over
// these before it calls StartApp.
class AppTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Orrivane::Core::ShellTypes::Register();
        WriteAsset("Scenes/Loader.json", R"({"name": "Loader", "objects": [
            {"id": 1, "name": "App", "components": [{"id": 2, "type": "Orrivane.Core.App"}]}]})");
        WriteAsset("Scenes/Stage1.json", R"({"name": "Stage1", "objects": [{"id": 1, "name": "Park"}]})");
        WriteBuildSetting(false, false);
        // The tables' list and the live-ops SDK's template, which the start-up loads.
        WriteAsset("Resources/text/statics/versions.json", "{}");
        WriteAsset("Resources/ByteBrew.json", R"({"object": {"id": 1, "name": "ByteBrew"}})");
    }
    void TearDown() override {
        // These flags and the hook are static and would otherwise carry over into the next test in
        // the same process.
        App::startUpHook = nullptr;
        App::IsInitedFirebase = false;
        App::IsWaitingUMPProc = false;
        App::_initFB = false;
        Orrivane::Ads::UMPHelper::set_IsInited(false);
        platform::Clock::Reset();
        platform::Screen::SetResolution(1080, 1920);
        // A release build's wake-up raises the log filter to errors only, which would hide the
        // info lines a later test compares.
        platform::Log::SetFilter(LogType::Info);
        EngineFixture::TearDown();
    }
    void WriteBuildSetting(bool dev, bool releaseLogging) {
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   std::string(R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {"_dev": )") +
                       (dev ? "true" : "false") + R"(, "_isOnDebugLogAtReleaseMode": )" +
                       (releaseLogging ? "true" : "false") + "}}");
    }
    // The lines of `log` that begin with `prefix`, in order.
    static std::vector<std::string> LinesOf(const LogRecorder& log, const std::string& prefix) {
        std::vector<std::string> lines;
        for (const auto& message : log.messages()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            if (message.text.rfind(prefix, 0) == 0) {
                lines.push_back(message.text);
            }
        }
        return lines;
    }
    // The user properties the app-analytics service received, as "name=value".
    static std::vector<std::string> UserProperties() {
        std::vector<std::string> properties;
        for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
            if (entry["call"] == "SetUserProperty") {
                properties.push_back(entry["details"]["name"].get<std::string>() + "=" +
                                     entry["details"]["value"].get<std::string>());
            }
        }
        return properties;
    }
    // Ships `settings` as the services' settings and starts them afresh.
    void ShipServices(const nlohmann::json& settings) {
        WriteAsset("Settings/services.json", settings.dump());
        platform::Services::Reset();
    }
    // Loads the scene "Loader" and runs its first frame.
    App* StartApp() {
        // An EXPECT, because the fatal ASSERT forms cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(engine().scenes().LoadNow("Loader"));
        engine().Tick();
        return App::singleton.Get();
    }
};

// The app wakes in the loading scene; the routines it hosts keep running through the load of a stage,
// and the app object itself goes along into every later scene.
TEST_F(AppTest, RoutinesOnTheHostSurviveASceneLoad) {
    App* app = StartApp();
    ASSERT_NE(app, nullptr);
    int frames = 0;
    RoutineHandle handle = App::Coroutine(CountFrames(frames));
    engine().RunFrames(3);
    platform::SceneManager::LoadSceneAsync("Stage1");
    // Three frames before the load request and three after it make the six counted below, so the
    // routine misses no frame while the scene changes.
    engine().RunFrames(3);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Stage1");
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(App::singleton.Get(), app);
    App::CancelCoroutine(handle);
    EXPECT_FALSE(handle.IsRunning());
}

// The start-up waits for the consent step, then takes one step per frame: the records in the frame of the
// consent answer, attribution, the social SDK, purchases, tables and the audio line, the analytics hub and
// the ad manager one frame each, four idle frames, the second ads SDK, advertiser tracking, the unused
// remote configuration, the A/B values, the notifications, the app-open load and the back-end check.
TEST_F(AppTest, TheStartUpTakesOneStepPerFrameFromTheConsentAnswerOn) {
    // A development build keeps its info lines; with the release settings from SetUp the step
    // lines compared below would be filtered out.
    WriteBuildSetting(true, false);
    ShipServices({{"ConsentPlatform", {{"updateDelay", 0.5}, {"status", "NotRequired"}}},
                  {"LiveOps", {{"readyDelay", 0.0}, {"remoteConfigDelay", 0.0}}},
                  {"AppAnalytics", {{"checkDelay", 0.1}}},
                  {"secrets", {{"attributionAppToken", "test-token"}}}});
    // Recording has to begin before the app starts, or the first step's line would be missed.
    LogRecorder log;
    StartApp();
    ASSERT_TRUE(engine().RunUntil(60, [] { return !App::IsWaitingUMPProc; }))
        << "waited for the consent answer";
    // The frame of the consent answer is the zero point for the offsets below, so they do not
    // depend on how long the consent step took.
    const int consentFrame = platform::Time::frameCount();
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    ASSERT_TRUE(engine().RunUntil(120, &App::IsInitialized)) << "waited for the initialised mark";
    engine().Tick();
    // Gives the frame of the first matching call, or -1 when there was none, so a missing call
    // fails the exact comparisons below.
    const auto frameOf = [](const std::string& service, const std::string& call) {
        for (const auto& entry : platform::Journal::EntriesFor(service)) {
            if (entry["call"] == call) {
                return entry["frame"].get<int>();
            }
        }
        return -1;
    };
    EXPECT_EQ(frameOf("Attribution", "Start"), consentFrame + 1);
    EXPECT_EQ(frameOf("SocialSdk", "Init"), consentFrame + 2);
    EXPECT_EQ(frameOf("AppOpenAds", "Initialize"), consentFrame + 10);
    EXPECT_EQ(frameOf("SocialSdk", "SetAdvertiserTrackingEnabled"), consentFrame + 11);
    // Tracking at 11 is followed by the unused remote configuration at 12, which puts the A/B
    // step's first call at 13.
    EXPECT_EQ(frameOf("LiveOps", "Initialize"), consentFrame + 13);
    const int notifications = frameOf("Notifications", "RegisterNotificationChannel");
    // No registration at all is accepted too; only one that comes too early fails.
    EXPECT_TRUE(notifications == -1 || notifications > consentFrame + 13);
    EXPECT_GT(frameOf("AppOpenAds", "LoadAd"), consentFrame + 13);
    // If no ad had been loaded, the right side would be -1 and this would prove nothing; the line
    // before rules that out.
    EXPECT_GT(frameOf("AppAnalytics", "CheckDependencies"), frameOf("AppOpenAds", "LoadAd"));
    EXPECT_THAT(
        LinesOf(log, "[Orrivane.App.Start]"),
        ElementsAre(
            "[Orrivane.App.Start] Begin", "[Orrivane.App.Start] Proc Facebook. Begin",
            "[Orrivane.App.Start] Proc Facebook. End", "[Orrivane.App.Start] Proc PaymentManager. Begin",
            "[Orrivane.App.Start] Proc PaymentManager. End", "[Orrivane.App.Start] Proc Statics. Begin",
            "[Orrivane.App.Start] Proc Statics. End",
            "[Orrivane.App.Start] Proc AudioManager. Use CustomSoundManager",
            "[Orrivane.App.Start] Proc Analytics v2. Begin", "[Orrivane.App.Start] Proc Analytics v2. End",
            "[Orrivane.App.Start] Proc AdManager. Begin", "[Orrivane.App.Start] Proc AdManager. End",
            "[Orrivane.App.Start] Proc Pangle. Begin", "[Orrivane.App.Start] Proc Pangle. End",
            "[Orrivane.App.Start] Proc Facebook SetAdvertiserTrackingEnabled(True). Begin",
            "[Orrivane.App.Start] Proc Facebook SetAdvertiserTrackingEnabled(True). End",
            "[Orrivane.App.Start] Proc Facebook Audience Network. Not used",
            "[Orrivane.App.Start] Proc RemoteConfig. GameAnalytics remote config is not used",
            "[Orrivane.App.Start] Proc MobileNotification. Begin",
            "[Orrivane.App.Start] Proc MobileNotification. End", "[Orrivane.App.Start] Proc AppOpenAd. Begin",
            "[Orrivane.App.Start] Proc AppOpenAd. End", "[Orrivane.App.Start] Proc Init Firebase. Begin",
            "[Orrivane.App.Start] Proc Init Firebase. End", "[Orrivane.App.Start] Proc. Foot tail",
            "[Orrivane.App.Start] End"));
    EXPECT_EQ(UserProperties(), (std::vector<std::string>{"version=" + platform::Application::version()}));
}

// The A/B step gives the live-ops service 5 s in all: a service that never gets ready, or one ready at 4 s
// that answers 2 s later, lets the start-up go on at 5 s; the late answer still overwrites the sheet.
TEST_F(AppTest, TheABStepGivesUpAfterFiveSecondsAndALateAnswerStillOverwrites) {
    // The sheet ships 60 and the service, where it answers at all, sends 45, so the final value
    // tells whose value won.
    struct Case {
        const char* name;
        nlohmann::json liveOps;
        const char* valueAtTheEnd;
    };
    for (const Case& c :
         {Case{"never ready", {{"readyDelay", 600.0}}, "60"},
          Case{"ready at 4 s, answering 2 s later",
               {{"readyDelay", 4.0}, {"remoteConfigDelay", 2.0}, {"remoteConfig", {{"IS_INTERVAL", "45"}}}},
               "45"}}) {
        // The number returned names the check that failed: 1 for a start-up that did not finish, 2
        // for a wrong waiting time, 3 for a wrong value in the table.
        EXPECT_EQ(
            RunInChild([&] {
                // The version number 1 matches the suffix of the table file written next.
                WriteAsset("Resources/text/statics/versions.json", R"({"RemoteConfig": 1})");
                WriteAsset(
                    "Resources/text/statics/RemoteConfig_1.json",
                    R"([{"id": 0, "key": "", "value": ""}, {"id": 7, "key": "IS_INTERVAL", "value": "60"}])");
                ShipServices({{"ConsentPlatform", {{"updateDelay", 0.0}}},
                              {"LiveOps", c.liveOps},
                              {"AppAnalytics", {{"checkDelay", 0.0}}}});
                StartApp();
                // The step is bracketed by a performance trace, so the distance between the
                // trace's start and stop in the journal is the time the start-up spent waiting.
                const auto timeOf = [](const std::string& call) {
                    for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
                        if (entry["call"] == call && entry["details"]["trace"] == "OV_RemoteConfig_b") {
                            return entry["time"].get<double>();
                        }
                    }
                    return -1.0;
                };
                // 480 frames are 8 s at 60 frames a second, enough for the 5 s wait and the other
                // steps.
                if (!engine().RunUntil(60 * 8, &App::IsInitialized)) {
                    return 1;
                }
                const double traced = timeOf("StopTrace") - timeOf("StartTrace");
                // The narrow band around 5 s leaves room for whole frames. The start is checked by
                // itself because two missing calls would both read -1 and give a difference of
                // zero.
                if (timeOf("StartTrace") < 0.0 || traced < 4.95 || traced > 5.1) {
                    return 2;
                }
                // Three more seconds let the late answer in: ready at 4 s plus 2 s makes 6 s,
                // about one second after the step gave up.
                engine().RunFrames(60 * 3);
                // The lookup gives a pointer that is null for an unknown key, so it is tested
                // before the value is read.
                const auto* row =
                    Orrivane::Statics::DataBase::Get<Orrivane::Statics::RemoteConfig>("IS_INTERVAL");
                return row != nullptr && row->value == c.valueAtTheEnd ? 0 : 3;
            }),
            0)
            << c.name;
    }
}

// Release builds take only versions "x.y.0"; another is reported as "invalid_ver" and quits the
// application. Development builds never check.
TEST_F(AppTest, ReleaseBuildsRefuseAVersionThatIsNotXY0) {
    struct Case {
        const char* version;
        bool dev;
        bool refused;
    };
    for (const Case& c : {Case{"1.4.0", false, false}, Case{"1.4.1", false, true}, Case{"1.4", false, true},
                          Case{"1.4.0.1", false, true}, Case{"1.4.1", true, false}}) {
        EXPECT_EQ(RunInChild([&] {
                      // Only the version differs between the cases; identifier and product name
                      // are passed back unchanged.
                      platform::Application::SetIdentity(c.version, platform::Application::identifier(),
                                                         platform::Application::productName());
                      // The bundle id has to be the running application's own, because the
                      // analytics hub registers its services' handlers only then, and without them
                      // the event would not reach the journal.
                      WriteAsset("Resources/Orrivane/BuildSetting.json",
                                 R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {"_dev": )" +
                                     std::string(c.dev ? "true" : "false") + R"(, "_bundleId": ")" +
                                     platform::Application::identifier() + R"("}})");
                      ShipServices({{"ConsentPlatform", {{"updateDelay", 0.0}}},
                                    {"LiveOps", {{"readyDelay", 0.0}, {"remoteConfigDelay", 0.0}}},
                                    {"AppAnalytics", {{"checkDelay", 0.0}}}});
                      StartApp();
                      if (!engine().RunUntil(600, &App::IsInitialized)) {
                          return 1;
                      }
                      engine().RunFrames(2);
                      bool reported = false;
                      for (const auto& entry : platform::Journal::EntriesFor("AppAnalytics")) {
                          reported = reported || (entry["call"] == "LogEvent" &&
                                                  entry["details"]["name"] == "invalid_ver");
                      }
                      // Both signs have to agree with the case: a refused version is reported and
                      // quits, and an accepted one that does either also fails.
                      return reported == c.refused && engine().quitRequested() == c.refused ? 0 : 2;
                  }),
                  0)
            << c.version << (c.dev ? " (development)" : "");
    }
}

// A back end that answers "not available" is logged and stays unmarked; one that never answers is given up
// after 15 s. Either way the start-up completes.
TEST_F(AppTest, TheStartUpCompletesWithoutTheAppAnalyticsBackEnd) {
    struct Case {
        const char* settings;
        // The frames between which the start-up has to finish; 0 means there is no lower bound.
        // For the silent back end, 14 s to 16 s are frames 840 to 960, on either side of the 15 s
        // limit at frame 900.
        int notBeforeFrame;
        int byFrame;
        bool errorLogged;
    };
    for (const Case& c :
         {Case{R"({"AppAnalytics": {"dependencyStatus": "UnavailableMissing"}})", 0, 30, true},
          Case{R"({"AppAnalytics": {"checkDelay": 60}})", 60 * 14, 60 * 16, false}}) {
        EXPECT_EQ(RunInChild([&] {
                      WriteAsset("Settings/services.json", c.settings);
                      platform::Services::Reset();
                      LogRecorder log;
                      StartApp();
                      // Finishing within the lower bound counts as too early. With a bound of 0
                      // this run is skipped and the next one gets all the frames.
                      const bool early =
                          c.notBeforeFrame > 0 && engine().RunUntil(c.notBeforeFrame, &App::IsInitialized);
                      // Only the rest of the allowance is run here, 960 - 840 = 120 frames for the
                      // silent back end, because the first run has already used the others.
                      const bool initialised =
                          engine().RunUntil(c.byFrame - c.notBeforeFrame, &App::IsInitialized);
                      const bool logged =
                          !LinesOf(log,
                                   "[Orrivane.App.InitFirebase] Could not resolve all dependencies: "
                                   "UnavailableMissing")
                               .empty();
                      // The version property must be missing as well, since it goes to the back
                      // end that did not come up.
                      return !early && initialised && !App::IsInitedFirebase && logged == c.errorLogged &&
                                     UserProperties().empty()
                                 ? 0
                                 : 1;
                  }),
                  0)
            << c.settings;
    }
}

// In the background the session does not count; quitting stamps the session's end (UTC) and saves it.
TEST_F(AppTest, PauseAndQuitReachTheSessionTracker) {
    // The tracker ticks every 10 ms here, so that the pause is seen to hold over several ticks at once.
    struct FastTicks {
        FastTicks() { TimeTracker::SetTickInterval(std::chrono::milliseconds(10)); }
        // The interval is static, and restoring it in a destructor also covers an ASSERT that
        // leaves the test early.
        ~FastTicks() { TimeTracker::SetTickInterval(std::chrono::milliseconds(1000)); }
    } fastTicks;
    // Waits in real time for further ticks and gives up after about 1.5 s, 300 rounds of 5 ms.
    // Paused ticks have to raise this counter too, or the waits made during the pause below would
    // time out.
    const auto waitTicks = [](std::uint64_t ticks) {
        const std::uint64_t until = TimeTracker::TicksMade() + ticks;
        for (int i = 0; i < 300 && TimeTracker::TicksMade() < until; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return TimeTracker::TicksMade() >= until;
    };
    WriteBuildSetting(true, false);
    // The tracker counts its ticks in real time but takes its dates from this clock, so pinning it
    // makes the saved end time exact.
    platform::Clock::PinUtcTicks(
        platform::DateTime(2024, 5, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc).Ticks());
    ShipServices({{"ConsentPlatform", {{"updateDelay", 0.0}}},
                  {"LiveOps", {{"readyDelay", 0.0}, {"remoteConfigDelay", 0.0}}},
                  {"AppAnalytics", {{"checkDelay", 0.0}}}});
    StartApp();
    ASSERT_TRUE(engine().RunUntil(120, &App::IsInitialized));
    // Engine frames do not drive the counting thread, so the test sleeps until a first second is
    // counted. Without it, an unchanged total during the pause could simply mean that nothing had
    // ever been counted.
    for (int i = 0; i < 300 && SessionTimeTracker::GetTotalPlayTimeSeconds() < 1.0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    LogRecorder log;
    engine().SetPaused(true);
    // A tick that began before the pause may still be writing; the next one sees the pause.
    ASSERT_TRUE(waitTicks(2)) << "the tracker stopped ticking";
    const double counted = SessionTimeTracker::GetTotalPlayTimeSeconds();
    ASSERT_TRUE(waitTicks(5)) << "the tracker stopped ticking";
    EXPECT_EQ(SessionTimeTracker::GetTotalPlayTimeSeconds(), counted);
    engine().SetPaused(false);
    EXPECT_THAT(LinesOf(log, "[Orrivane.App.OnApplicationPause]"),
                ElementsAre("[Orrivane.App.OnApplicationPause] Begin. pauseStatus: True",
                            "[Orrivane.App.OnApplicationPause] End",
                            "[Orrivane.App.OnApplicationPause] Begin. pauseStatus: False",
                            "[Orrivane.App.OnApplicationPause] End"));
    // One minute after the pinned noon, which gives the 12:01:00 expected in the file.
    platform::Clock::Advance(platform::TimeSpan(0, 0, 1, 0));
    engine().Quit();
    // Read straight after quitting, with no wait: the save has to be finished when Quit returns.
    const auto stored =
        nlohmann::json::parse(platform::Files::ReadAllText(SessionFileManager::FilePath()).value());
    EXPECT_EQ(stored["lastSessionEndTime"], "2024-05-01T12:01:00.0000000Z");
}

// Records the placements of interstitial prompts.
class PromptRecorder : public Orrivane::Core::AnalyticsV2::Handlers::IAdsEventHandler {
public:
    explicit PromptRecorder(std::vector<std::string>& prompts) : prompts_(prompts) {}
    void Prompt(const std::string& placement) override { prompts_.push_back(placement); }

private:
    std::vector<std::string>& prompts_;
};

// A resume after more than 5 s reports an activation; after more than 90 s, and only with the resume-ad
// switch on, it also asks for an interstitial "paused".
TEST_F(AppTest, AResumeAfterALongAbsenceActivatesAndMayAskForThePausedInterstitial) {
    struct Case {
        int awaySeconds;
        bool pauseAd;
        int activations;
        std::vector<std::string> prompts;
    };
    WriteBuildSetting(true, false);
    platform::Clock::PinUtcTicks(
        platform::DateTime(2024, 5, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc).Ticks());
    ShipServices({{"ConsentPlatform", {{"updateDelay", 0.0}}},
                  {"SocialSdk", {{"initializeDelay", 0.0}}},
                  {"LiveOps", {{"readyDelay", 0.0}, {"remoteConfigDelay", 0.0}}},
                  {"AppAnalytics", {{"checkDelay", 0.0}}}});
    StartApp();
    // The social SDK has to be up as well, because the activations counted below are calls to it.
    ASSERT_TRUE(engine().RunUntil(120, [] {
        return App::IsInitialized() && platform::Services::Get<platform::SocialSdk>().IsInitialized();
    }));
    std::vector<std::string> prompts;
    Orrivane::Core::AnalyticsV2::AnalyticsSender::AdsInterstitialEvent().AddHandler(
        std::make_unique<PromptRecorder>(prompts));
    const auto activations = [] {
        int count = 0;
        for (const auto& entry : platform::Journal::EntriesFor("SocialSdk")) {
            count += entry["call"] == "ActivateApp" ? 1 : 0;
        }
        return count;
    };
    // The pairs sit on the limits: 5 s is not yet more than 5 and 90 s is not yet more than 90, so
    // neither triggers its step. At 91 s with the switch off only the activation remains.
    for (const Case& c : {Case{5, true, 0, {}}, Case{6, true, 1, {}}, Case{90, true, 1, {}},
                          Case{91, false, 1, {}}, Case{91, true, 1, {"paused"}}}) {
        SCOPED_TRACE(std::to_string(c.awaySeconds) + (c.pauseAd ? "s, switch on" : "s, switch off"));
        Orrivane::Ads::AdManager::EnablePauseAd = c.pauseAd;
        prompts.clear();
        // The journal keeps growing over the cases, so each one compares against the count it
        // started from.
        const int before = activations();
        engine().SetPaused(true);
        // Moving the pinned clock makes the absence exact and costs no real time.
        platform::Clock::Advance(platform::TimeSpan(0, 0, 0, c.awaySeconds));
        engine().SetPaused(false);
        EXPECT_EQ(activations() - before, c.activations);
        EXPECT_EQ(prompts, c.prompts);
    }
    // The switch is static and TearDown does not reset it.
    Orrivane::Ads::AdManager::EnablePauseAd = false;
}

// The short side comes down to the asked size with the aspect kept; a smaller screen stays native, and a
// type SetResolution does not know means 540.
TEST_F(AppTest, SetResolutionKeepsTheAspectAndNeverRaisesTheScreen) {
    struct Case {
        int width, height;
        int resShort;
        int wantWidth, wantHeight;
    };
    // The first case scales the long side by the same factor, 2400 x 720 / 1080 = 1600. The second
    // has a short side of 600, already under 720, and stays as it is. The last two are the same
    // screens turned to landscape, where the height is the short side.
    for (const Case& c : {Case{1080, 2400, 720, 720, 1600}, Case{600, 1280, 720, 600, 1280},
                          Case{2400, 1080, 720, 1600, 720}, Case{1280, 600, 720, 1280, 600}}) {
        platform::Screen::SetResolution(c.width, c.height);
        App::SetResolution(c.resShort);
        EXPECT_EQ(platform::Screen::width(), c.wantWidth) << c.width << "x" << c.height;
        EXPECT_EQ(platform::Screen::height(), c.wantHeight) << c.width << "x" << c.height;
    }
    // The value 9 matches no known type and takes the 540 path, where 1920 x 540 / 1080 gives a
    // height of 960.
    for (const auto type : {App::ResolutionType::_540, static_cast<App::ResolutionType>(9)}) {
        platform::Screen::SetResolution(1080, 1920);
        App::SetResolution(type);
        EXPECT_EQ(platform::Screen::width(), 540);
        EXPECT_EQ(platform::Screen::height(), 960);
    }
    // The loop left the screen at 540 by 960, so it is put back first; otherwise the native case
    // would start from a reduced screen.
    platform::Screen::SetResolution(1080, 1920);
    App::SetResolution(App::ResolutionType::Native);
    EXPECT_EQ(platform::Screen::width(), 1080);
}

TEST_F(AppTest, SwapStopsTheOldRoutineAndReleaseEmptiesTheSlot) {
    StartApp();
    int first = 0;
    int second = 0;
    RoutineHandle slot;
    App::SwapCoroutine(slot, CountFrames(first));
    // The next swap overwrites the slot, so this copy is the only way left to ask whether the
    // first routine was stopped.
    RoutineHandle old = slot;
    engine().RunFrames(2);
    App::SwapCoroutine(slot, CountFrames(second));
    engine().RunFrames(2);
    EXPECT_FALSE(old.IsRunning());
    EXPECT_TRUE(slot.IsRunning());
    // Two frames ran before the swap and two after it; the first counter stayed at 2 because its
    // routine was stopped, not merely dropped from the slot.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    // An empty routine stops the one in the slot and starts nothing, which leaves a handle without
    // state.
    App::SwapCoroutine(slot, Routine());
    EXPECT_FALSE(slot.IsRunning());
    EXPECT_EQ(slot.state(), nullptr);
    App::SwapCoroutine(slot, CountFrames(first));
    // Released before a frame has passed, the routine never gets beyond its first wait, so the
    // counter is still 2 after the next frame.
    App::ReleaseCoroutine(slot);
    engine().RunFrames(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(slot.state(), nullptr);
}

TEST_F(AppTest, WithoutAnAppObjectTheHostRefusesAndIsNotInitialised) {
    LogRecorder log;
    int frames = 0;
    EXPECT_FALSE(App::IsInitialized());
    // No scene was loaded, so there is no host. The call logs an error and hands back a handle
    // that is not running, so callers need no check of their own beforehand.
    EXPECT_FALSE(App::Coroutine(CountFrames(frames)).IsRunning());
    ASSERT_EQ(log.count(LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text, "[Orrivane.App.Coroutine] STOP | No app object is registered");
}

TEST_F(AppTest, WakeUpLoadsTheProfileFixesTheFrameRateAndRegistersOnce) {
    App* app = StartApp();
    EXPECT_TRUE(Orrivane::Core::FileSaveUtil::Exists("UserData", true));
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    EXPECT_EQ(platform::QualitySettings::vSyncCount(), 0);
    // One frame after loading, the app is registered but its start-up is still under way, so being
    // registered does not mean being initialised.
    EXPECT_FALSE(App::IsInitialized());
    const platform::Ref<GameObject> second = GameObject::Create("Second App");
    second->AddComponent<App>();
    // The duplicate's object is checked after a frame has run; the first app must still be the
    // registered one.
    engine().RunFrames(1);
    EXPECT_EQ(App::singleton.Get(), app);
    EXPECT_TRUE(second.IsDestroyed());
}

TEST_F(AppTest, TheGamesStartUpHookRunsAtEveryWakeUpAfterTheAppIsRegistered) {
    std::vector<App*> registeredAtCall;
    App::startUpHook = [&registeredAtCall] { registeredAtCall.push_back(App::singleton.Get()); };
    App* app = StartApp();
    ASSERT_EQ(registeredAtCall.size(), 1u);
    EXPECT_EQ(registeredAtCall[0], app);
    // The second app is turned away as a duplicate, yet its wake-up still runs the hook, which
    // then sees the first app. A hook therefore has to cope with being called more than once.
    GameObject::Create("Second App")->AddComponent<App>();
    EXPECT_EQ(registeredAtCall.size(), 2u);
    EXPECT_EQ(registeredAtCall[1], app);
}

TEST_F(AppTest, ReleaseBuildsKeepOnlyErrorsFromWakeUpOn) {
    Orrivane::Util::LogClassPrinter printer("UMPHelper", "#9932cc");
    StartApp();
    // Recording starts after the wake-up has set the filter, so the only lines that can appear
    // come from the two printer calls; the begin line is dropped and the error passes.
    LogRecorder log;
    printer.GetFuncPrinter("RunUMPProc").Begin();
    printer.GetFuncPrinter("RunUMPProc").Error("failed");
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, "[Orrivane.UMPHelper.RunUMPProc] failed");
}

TEST_F(AppTest, DevelopmentOrReleaseLoggingBuildsKeepEveryLine) {
    // Each pair turns on just one of the two flags, to show that either is enough by itself.
    for (const auto& [dev, releaseLogging] : {std::pair{true, false}, std::pair{false, true}}) {
        EXPECT_EQ(RunInChild([&] {
                      WriteBuildSetting(dev, releaseLogging);
                      StartApp();
                      return platform::Log::filter() == LogType::Info ? 0 : 1;
                  }),
                  0);
    }
}

TEST_F(AppTest, LanguageComesFromThePreferenceOnceAndAChangeIsTheUsersChoice) {
    // The language is kept after its first read, so each scenario goes through its own RunInChild
    // to begin with nothing read yet.
    EXPECT_EQ(RunInChild([] {
                  platform::PlayerPrefs::SetInt("sa_l", 23);
                  const bool read = App::Language() == SystemLanguage::Korean && !App::IsChangedLanguage();
                  // Changing the stored number behind the app's back must not show: 23 was read as
                  // Korean and stays in force although 22 now stands for Japanese.
                  platform::PlayerPrefs::SetInt("sa_l", 22);
                  const bool cached = App::Language() == SystemLanguage::Korean;
                  App::set_Language(SystemLanguage::Japanese);
                  const bool stored = platform::PlayerPrefs::GetInt("sa_l") == 22 && App::IsChangedLanguage();
                  return read && cached && stored ? 0 : 1;
              }),
              0);
    EXPECT_EQ(RunInChild([] {
                  // A stored number that names no known language falls back to English.
                  platform::PlayerPrefs::SetInt("sa_l", 99);
                  return App::Language() == SystemLanguage::English ? 0 : 1;
              }),
              0);
    EXPECT_EQ(RunInChild([] {
                  // Choosing English, which is also the fallback, still has to count as the user's
                  // choice.
                  App::set_Language(SystemLanguage::English);
                  return App::Language() == SystemLanguage::English && App::IsChangedLanguage() ? 0 : 1;
              }),
              0);
}

}  // namespace
