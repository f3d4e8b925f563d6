#include "framework/app/Loader.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ads/AdManager.h"
#include "framework/ads/Adapter/EditorAdapter.h"
#include "framework/ads/AppOpenAdManager.h"
#include "framework/ads/AppOpenAdapter/AdmobAdapter.h"
#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/Handlers/ICustomEventHandler.h"
#include "framework/app/App.h"
#include "framework/app/ShellTypes.h"
#include "framework/app/User.h"
#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/app/update/AppUpdateNotifyManager.h"
#include "framework/app/update/AppUpdateNotifyPopupView.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using Orrivane::Ads::AppOpenAdManager;
using Orrivane::Core::App;
using Orrivane::Core::Loader;
using Orrivane::Core::User;
using platform::GameObject;
using platform::Ref;
using platform::Sprite;
using platform::SystemLanguage;
using platform::Time;
using platform::Vector2;
using platform::testing::LogRecorder;

// An app-open adapter whose availability the test sets; it counts the shows it is asked for.
class FakeAdapter : public Orrivane::Ads::AppOpenAdapter::IAppOpenAdapter {
public:
    bool available = false;
    int shows = 0;

    bool IsAdAvailable() const override { return available; }
    bool IsShowingAd() const override { return false; }
    void LoadAd() override {}
    void ShowAdIfAvailable() override { ++shows; }
};

// Writes down the custom events that reach the analytics hub, as "name:parameter=value".
class CustomEventRecorder : public Orrivane::Core::AnalyticsV2::Handlers::ICustomEventHandler {
public:
    explicit CustomEventRecorder(std::vector<std::string>& sent) : sent_(sent) {}
    void SendCustomEvent(
        const std::string& name,
        const std::vector<Orrivane::Core::AnalyticsV2::CustomEventStringParam>& strings,
        const std::vector<Orrivane::Core::AnalyticsV2::CustomEventLongParam>& /*longs*/,
        const std::vector<Orrivane::Core::AnalyticsV2::CustomEventDoubleParam>& /*doubles*/) override {
        std::string line = name;
        for (const auto& parameter : strings) {
            line += ":" + parameter.Name + "=" + parameter.Value;
        }
        sent_.push_back(line);
    }

private:
    std::vector<std::string>& sent_;
};

std::shared_ptr<const Sprite> Picture(const std::string& path) {
    return std::make_shared<const Sprite>(path, Vector2(600, 200), 100.0f, Vector2(0.5f, 0.5f),
                                          platform::Vector4());
}

// The loading screen over a game whose first stage load the test plays: the hooks note the change of
// scene and the ready-to-move mark, and the test says when the stage load is ready.
class LoaderTest : public testing_support::EngineFixture {
protected:
    static constexpr float kFullWidth = 1015.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        Loader::IsDone = false;
        Loader::OnLoadComplete.emplace();
        Loader::stageLoad = {
            .changeScene = [this] { ++changeScenes; },
            .isReadyChangeScene = [this] { return readyToChange; },
            .setReadyMove = [this] { readyToMoveAt = Time::time(); },
        };
        auto adapter = std::make_unique<FakeAdapter>();
        adapter_ = adapter.get();
        AppOpenAdManager::Instance().SetAdapter(std::move(adapter));
        app_ = GameObject::Create("App")->AddComponent<App>();
        // A release build's app keeps only errors; the tests read the loading screen's info lines.
        platform::Log::SetFilter(platform::LogType::Info);
        eventSystem_ = GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    }
    void TearDown() override {
        Loader::stageLoad = {};
        Loader::IsDone = false;
        Loader::OnLoadComplete.emplace();
        AppOpenAdManager::Instance().SetAdapter(
            std::make_unique<Orrivane::Ads::AppOpenAdapter::AdmobAdapter>());
        Time::set_timeScale(1.0f);
        User::Save();
        EngineFixture::TearDown();
    }

    // A loading screen with a gauge, a hidden bar and the publisher's logo group; without its loading
    // picture unless asked, since choosing a picture fixes the app language for the rest of the process.
    Loader& MakeLoader(bool withPicture = false) {
        loader_ = GameObject::Create("Loader")->AddComponent<Loader>();
        platform::RectTransform& gauge = platform::RectTransform::Of(*GameObject::Create("Gauge"));
        gauge.set_sizeDelta(Vector2(kFullWidth, 30));
        loader_->_loadingGauge = &gauge;
        gauge_ = &gauge;
        bar_ = GameObject::Create("Bar");
        bar_->SetActive(false);
        loader_->_bar = bar_;
        if (withPicture) {
            picture_ = GameObject::Create("Picture")->AddComponent<platform::Image>();
            loader_->_loadingMessage = picture_;
        }
        logo_ = GameObject::Create("Logo")->AddComponent<platform::CanvasGroup>();
        loader_->_logoOrrivaneOnly._canvasGroup = logo_;
        return *loader_;
    }
    // The stage load and the start-up are both done: the loading screen runs straight to its end.
    void RunToTheEnd() {
        readyToChange = true;
        app_->_isInitialized = true;
        ASSERT_TRUE(engine().RunUntil(600, [] { return Loader::IsDone; }));
        engine().Tick();
    }
    // Runs until the stage load is asked for; fails after ten seconds.
    void RunToChangeScene() {
        ASSERT_TRUE(engine().RunUntil(600, [this] { return changeScenes > 0; }));
    }
    // Seconds from now until the loading screen lets the player move.
    float SecondsToReadyMove() {
        const float from = Time::time();
        EXPECT_TRUE(engine().RunUntil(600, [this] { return readyToMoveAt.has_value(); }));
        return readyToMoveAt.value_or(from) - from;
    }
    float GaugeWidth() const { return gauge_->sizeDelta().x; }

    int changeScenes = 0;
    bool readyToChange = false;
    std::optional<float> readyToMoveAt;
    FakeAdapter* adapter_ = nullptr;
    Ref<App> app_;
    Ref<platform::EventSystem> eventSystem_;
    Ref<Loader> loader_;
    Ref<platform::RectTransform> gauge_;
    Ref<GameObject> bar_;
    Ref<platform::Image> picture_;
    Ref<platform::CanvasGroup> logo_;
};

// The logo shows for a second and fades over the next; then the bar shows, the loading scene's input goes
// and the stage load is asked for once. The gauge stands still until the stage load is ready and runs
// while the start-up goes on: a start-up that ends 2 s later leaves 3 s on the clock, which the wait for
// an app-open ad uses up, so the player may move 3 s after the start-up with the gauge full.
TEST_F(LoaderTest, StageLoadThenStartUpThenTheAdWaitRunTheGaugeDown) {
    MakeLoader();
    RunToChangeScene();
    EXPECT_NEAR(Time::time(), 2.0f, 0.1f);
    EXPECT_TRUE(bar_->activeSelf());
    EXPECT_FLOAT_EQ(logo_->alpha(), 0.0f);
    EXPECT_TRUE(eventSystem_.IsDestroyed());
    EXPECT_FLOAT_EQ(GaugeWidth(), 0.0f);

    engine().RunFrames(120);
    EXPECT_EQ(changeScenes, 1);
    EXPECT_FLOAT_EQ(GaugeWidth(), 0.0f);

    readyToChange = true;
    engine().RunFor(2.0);
    EXPECT_NEAR(GaugeWidth(), 415.0f, 10.0f);
    EXPECT_FALSE(readyToMoveAt.has_value());

    app_->_isInitialized = true;
    EXPECT_NEAR(SecondsToReadyMove(), 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(GaugeWidth(), kFullWidth);
    EXPECT_EQ(changeScenes, 1);
}

// The loading screen reports each of its steps, in order, from its start to its removal.
TEST_F(LoaderTest, LogsEachStepInOrder) {
    LogRecorder log;
    MakeLoader();
    RunToTheEnd();
    std::vector<std::string> lines;
    for (const auto& message : log.messages()) {
        const bool loaderLine =
            message.text.starts_with("[Orrivane.Loader") || message.text.starts_with("[TALMER");
        if (loaderLine && message.type == platform::LogType::Info) {
            lines.push_back(message.text);
        }
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "[Orrivane.Loader.OnEnable]",
                  "[Orrivane.Loader.Start] Begin",
                  "[Orrivane.Loader.Start] Proc Co_Loading",
                  "[Orrivane.Loader.CO_Loading] Proc. UI Directing",
                  "[Orrivane.Loader.CO_Loading] Proc. UI Alpha Directing",
                  "[Orrivane.Loader.Co_Loading.DirectingWhile] timescale: 1",
                  "[Orrivane.Loader.CO_Loading] Proc. Bar Show",
                  "[TALMER.SceneChanger.ChangeScene] Begin",
                  "[TALMER.SceneChanger.ChangeScene] End",
                  "[Orrivane.Loader.CO_Loading] Proc. APP_OPEN_ADS",
                  "[Orrivane.Loader.CO_Loading] Proc. AD_MONETIZATION",
                  "[Orrivane.Loader.CO_Loading] Proc. finish timer",
                  "[Orrivane.Loader.CO_Loading] End.",
                  "[Orrivane.Loader.Start] Invoke onload complete",
                  "[Orrivane.Loader.Start] isDone TRUE",
                  "[Orrivane.Loader.ShowAppOpenAdIfAvailable] return. Invalid stage or Off open app ads",
                  "[Orrivane.Loader.OnDisable]",
                  "[Orrivane.Loader.OnDestroy] Begin",
                  "[Orrivane.Loader.OnDestroy] End",
              }));
}

// A time scale of 0 holds the logo fade; every 5 s of real time the fade says so.
TEST_F(LoaderTest, StalledFadeLogsTheTimeScaleEveryFiveSeconds) {
    MakeLoader();
    engine().RunFor(1.5);
    LogRecorder log;
    Time::set_timeScale(0.0f);
    engine().RunFrames(11 * 60);
    Time::set_timeScale(1.0f);
    EXPECT_EQ(log.messages().size(), 2u);
    for (const auto& message : log.messages()) {
        EXPECT_EQ(message.text, "[Orrivane.Loader.Co_Loading.DirectingWhile] timescale: 0");
    }
    EXPECT_GT(logo_->alpha(), 0.0f);
    EXPECT_EQ(changeScenes, 0);
}

// A start-up that outlasts the gauge leaves no time for ads: both waits are skipped and the drain ends at
// once, whether or not an ad is loaded.
TEST_F(LoaderTest, StartUpLongerThanTheGaugeSkipsTheAdWait) {
    MakeLoader();
    RunToChangeScene();
    readyToChange = true;
    engine().RunFor(6.0);
    EXPECT_FLOAT_EQ(GaugeWidth(), kFullWidth);
    app_->_isInitialized = true;
    EXPECT_LE(SecondsToReadyMove(), 3.0f / 60.0f);
}

// An app-open ad that loads during its wait ends the wait (the interstitial is ready already), and the
// drain takes the rest of the clock at five times speed: 1 s of start-up and 0.5 s of ad wait leave 3.5 s,
// drained in 0.7 s.
TEST_F(LoaderTest, LoadedAdEndsTheWaitAndTheDrainRunsAtFiveTimesSpeed) {
    Orrivane::Ads::AdManager::Init(nullptr);
    Orrivane::Ads::AdManager::SetAdapter(std::make_unique<Orrivane::Ads::Adapter::EditorAdapter>());
    MakeLoader();
    RunToChangeScene();
    readyToChange = true;
    engine().RunFor(1.0);
    app_->_isInitialized = true;
    const float initialisedAt = Time::time();
    engine().RunFor(0.5);
    adapter_->available = true;
    EXPECT_NEAR(Time::time() - initialisedAt + SecondsToReadyMove(), 1.2f, 0.05f);
}

// At the end the loading screen completes once, removes its object and, on a first start, shows no
// app-open ad but marks the saved profile so that later starts may.
TEST_F(LoaderTest, FirstStartCompletesRemovesItselfAndMarksTheProfile) {
    int completions = 0;
    Loader::OnLoadComplete->AddListener([&completions] { ++completions; });
    adapter_->available = true;
    MakeLoader();
    RunToTheEnd();

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Loader::OnLoadComplete.has_value());
    EXPECT_TRUE(loader_.IsDestroyed());
    EXPECT_EQ(adapter_->shows, 0);
    User::Init(true);
    EXPECT_TRUE(User::IsOnOpenAppAds());
}

// Whether the closing steps show the app-open ad: never with ads removed, never on a first start, never
// while the A/B value switches it off; otherwise they ask for it.
TEST_F(LoaderTest, ClosingStepsShowTheAppOpenAdOnlyWhenAllowed) {
    struct Case {
        bool noAds;
        bool appOpenFlag;
        const char* abValue;
        const char* line;
        int shows;
    };
    const Case cases[] = {
        {true, true, "1", "return. Has NoAds", 0},
        {false, false, "1", "return. Invalid stage or Off open app ads", 0},
        {false, true, "0", "return. Disabled A/B value", 0},
        {false, true, "1", "Try show.", 1},
    };
    for (const Case& c : cases) {
        // The remote configuration lives for the process, so each case runs in a child of its own.
        EXPECT_EQ(
            RunInChild([&] {
                Orrivane::Statics::DataBase::Parse<Orrivane::Statics::RemoteConfig>(
                    std::string(R"([{"id":0,"key":"","value":""},{"id":1,"key":"AOA_ENABLE","value":")") +
                    c.abValue + R"("}])");
                User::set_NoAds(c.noAds);
                User::set_IsOnOpenAppAds(c.appOpenFlag);
                adapter_->available = true;
                LogRecorder log;
                MakeLoader();
                RunToTheEnd();
                bool logged = false;
                for (const auto& message : log.messages()) {
                    logged |=
                        message.text == std::string("[Orrivane.Loader.ShowAppOpenAdIfAvailable] ") + c.line;
                }
                return logged && adapter_->shows == c.shows ? 0 : 1;
            }),
            0)
            << c.line;
    }
}

// An application older than "AO_MV" (part by part, as numbers) asks for the update popup before the
// closing steps; its Update answer opens the store page of "USPATH_A". Equal or newer versions, a missing
// or "0" minimum and a minimum with another number of parts go straight on.
TEST_F(LoaderTest, AnOlderApplicationIsAskedToUpdateBeforeTheClosingSteps) {
    struct Case {
        const char* version;
        const char* minimum;
        bool asked;
    };
    const Case cases[] = {{"1.2.9", "1.3.0", true}, {"1.4.0", "1.3.0", false}, {"1.2.10", "1.2.9", false},
                          {"1.2.9", "1.2", false},  {"1.2.9", "0", false},     {"1.3.0", "1.3.0", false},
                          {"1.2.9", "1.2.10", true}};
    const auto shipped = std::filesystem::path(JUBILORA_FIXTURES_DIR).parent_path().parent_path() /
                         "assets/Resources/AppUpdateNotify/AppUpdateNotifyPopupView.json";
    for (const Case& c : cases) {
        EXPECT_EQ(
            RunInChild([&] {
                platform::UiTypes::Register();
                Orrivane::Core::ShellTypes::Register();
                WriteAsset("Resources/AppUpdateNotify/AppUpdateNotifyPopupView.json",
                           platform::Files::ReadAllText(shipped).value_or(""));
                platform::Application::SetIdentity(c.version, platform::Application::identifier(),
                                                   platform::Application::productName());
                Orrivane::Statics::DataBase::Parse<Orrivane::Statics::RemoteConfig>(
                    std::string(R"([{"id":0,"key":"","value":""},{"id":1,"key":"AO_MV","value":")") +
                    c.minimum + R"("},{"id":2,"key":"USPATH_A","value":"https://store.example/jubilora"}])");
                const Ref<Loader> loader = &MakeLoader();
                RunToTheEnd();
                const bool asked = Orrivane::Core::AppUpdateNotify::AppUpdateNotifyManager::IsVisiblePopup();
                if (asked != c.asked || loader.IsDestroyed() == c.asked) {
                    return 1;
                }
                if (!asked) {
                    return 0;
                }
                auto* view = platform::Object::FindObjectOfType<
                    Orrivane::Core::AppUpdateNotify::AppUpdateNotifyPopupView>();
                view->BTN_Update->onClick().Invoke();
                engine().Tick();
                const auto opened = platform::Journal::EntriesFor("application");
                return loader.IsDestroyed() && opened.size() == 1 &&
                               opened[0]["details"]["url"] == "https://store.example/jubilora"
                           ? 0
                           : 2;
            }),
            0)
            << c.version << " against " << c.minimum;
    }
}

// A release build whose version does not end in ".0" reports "last_promo_fail" when the loading screen
// goes; development builds and x.y.0 releases send nothing.
TEST_F(LoaderTest, AReleaseBuildNotEndingInZeroReportsItsVersionOnDestruction) {
    struct Case {
        const char* version;
        bool dev;
        bool reported;
    };
    const Case cases[] = {
        {"1.2.0", false, false}, {"1.2.3", false, true}, {"1.2.x", false, true}, {"1.2.3", true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(RunInChild([&] {
                      // The build setting is read as its own settings type.
                      Orrivane::Core::ShellTypes::Register();
                      platform::Application::SetIdentity(c.version, platform::Application::identifier(),
                                                         platform::Application::productName());
                      WriteAsset("Resources/Orrivane/BuildSetting.json",
                                 R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {"_dev": )" +
                                     std::string(c.dev ? "true" : "false") + R"(, "_bundleId": ")" +
                                     platform::Application::identifier() + R"("}})");
                      std::vector<std::string> sent;
                      Orrivane::Core::AnalyticsV2::AnalyticsSender::CustomEvent().AddHandler(
                          std::make_unique<CustomEventRecorder>(sent));
                      MakeLoader();
                      RunToTheEnd();
                      // The app's own start-up reports the version its way; only the loading screen's
                      // report counts here.
                      const bool reported =
                          std::count(sent.begin(), sent.end(),
                                     "last_promo_fail:version=" + std::string(c.version)) == 1 &&
                          std::count_if(sent.begin(), sent.end(), [](const std::string& line) {
                              return line.starts_with("last_promo_fail");
                          }) == 1;
                      return reported == c.reported ? 0 : 1;
                  }),
                  0)
            << c.version << (c.dev ? " (development)" : "");
    }
}

// The loading picture comes from the list of the app language: Japanese and Korean have their own; an
// empty list shows none.
TEST_F(LoaderTest, LoadingPictureComesFromTheListOfTheLanguage) {
    struct Case {
        SystemLanguage language;
        const char* shown;
    };
    for (const Case& c :
         {Case{SystemLanguage::English, "Loading/en"}, Case{SystemLanguage::Japanese, "Loading/jp"},
          Case{SystemLanguage::Korean, nullptr}}) {
        EXPECT_EQ(RunInChild([&] {
                      App::set_Language(c.language);
                      Loader& loader = MakeLoader(true);
                      loader._loadingMessageSprites = {Picture("Loading/en")};
                      loader._loadingMessageSprites_jp = {Picture("Loading/jp")};
                      RunToChangeScene();
                      const bool active = picture_->gameObject().activeSelf();
                      if (c.shown == nullptr) {
                          return active ? 1 : 0;
                      }
                      return active && picture_->sprite()->path() == c.shown ? 0 : 1;
                  }),
                  0)
            << static_cast<int>(c.language);
    }
}

// A game that installed no stage-load hooks is a build error: each missing hook is logged and its step
// skipped, and the loading screen still finishes.
TEST_F(LoaderTest, MissingHooksAreLoggedAndTheLoadingScreenStillFinishes) {
    Loader::stageLoad = {};
    LogRecorder log;
    MakeLoader();
    app_->_isInitialized = true;
    ASSERT_TRUE(engine().RunUntil(600, [] { return Loader::IsDone; }));
    int hookErrors = 0;
    for (const auto& message : log.messages()) {
        hookErrors +=
            message.type == platform::LogType::Error && message.text.find("hook") != std::string::npos;
    }
    EXPECT_EQ(hookErrors, 3);
}

// The scene "Loader" sets the loading screen's references by its serialized fields.
TEST_F(LoaderTest, SceneFieldsSetTheReferences) {
    platform::UiTypes::Register();
    Orrivane::Core::ShellTypes::Register();
    WriteAsset("Scenes/Loader.json", R"({"name": "Loader", "objects": [
        {"id": 1, "name": "Loader", "components": [{"id": 2, "type": "Orrivane.Core.Loader", "fields": {
            "_loadingGauge": {"ref": 4}, "_bar": {"ref": 5}, "_loadingMessage": {"ref": 7},
            "_logoOrrivaneOnly": {"_canvasGroup": {"ref": 9}}}}]},
        {"id": 3, "name": "Gauge", "components": [
            {"id": 4, "type": "platform.RectTransform", "fields": {"sizeDelta": [1015, 30]}}]},
        {"id": 5, "name": "Bar", "active": false},
        {"id": 6, "name": "Picture", "components": [{"id": 7, "type": "platform.Image"}]},
        {"id": 8, "name": "Logo", "components": [{"id": 9, "type": "platform.CanvasGroup"}]}]})");
    // The app's start-up reads the analytics settings the build ships.
    WriteAsset("Resources/Orrivane/AnalyticsV2Settings.json",
               R"({"type": "Orrivane.Core.AnalyticsV2.AnalyticsV2Settings", "fields": {}})");
    WriteAsset("Resources/Orrivane/AdjustEventSettings.json",
               R"({"type": "Orrivane.Core.AnalyticsCommon.AdjustEventSettings", "fields": {}})");
    // So do the static tables' list and the live-ops SDK's template.
    WriteAsset("Resources/text/statics/versions.json", "{}");
    WriteAsset("Resources/ByteBrew.json", R"({"object": {"id": 1, "name": "ByteBrew"}})");
    // The loading picture fixes the app language for the process, so the scene runs in a child.
    EXPECT_EQ(RunInChild([this] {
                  if (!engine().scenes().LoadNow("Loader")) {
                      return 1;
                  }
                  app_ = GameObject::Create("App")->AddComponent<App>();
                  LogRecorder log;
                  RunToTheEnd();
                  const bool filled =
                      platform::RectTransform::Of(*GameObject::Find("Gauge")).sizeDelta().x == kFullWidth;
                  const bool faded =
                      GameObject::Find("Logo")->GetComponent<platform::CanvasGroup>()->alpha() == 0;
                  return log.count(platform::LogType::Error) == 0 && filled && faded &&
                                 GameObject::Find("Bar")->activeSelf()
                             ? 0
                             : 1;
              }),
              0);
}

}  // namespace
