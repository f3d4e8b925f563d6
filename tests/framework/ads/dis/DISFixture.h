#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ads/dis/DISContext.h"
#include "framework/ads/dis/DISManager.h"
#include "framework/ads/dis/DynamicIntervalManager.h"
#include "framework/app/App.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/app/statics/DISWPData.h"
#include "framework/app/statics/DataBase.h"
#include "framework/ui/UiKitTypes.h"
#include "platform/core/input/Input.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/storage/Files.h"
#include "platform/runtime/time/Clock.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/framework/ads/AdsFixture.h"
#include "tests/support/PinnedClock.h"

namespace testing_support {

// The host game as the dynamic-interval manager sees it: interstitials that show (their done callback a
// second later), that do not show (done at once) or that never finish, a readiness and an ads-removed
// switch, and every reward it was asked to grant.
class DISHost {
public:
    enum class Answer { Shown, NotShown, Never };

    Answer answer = Answer::Shown;
    bool ready = true;
    bool enabled = true;
    std::string popupPath = "DISWPSampleView";
    int shows = 0;
    std::vector<int> rewards;
    // The done callback a "never" interstitial keeps.
    std::function<void()> pending;

    // A context whose callbacks reach this host.
    std::shared_ptr<Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DISContext> Context(bool isAuto) {
        return std::make_shared<Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DISContext>(
            [this] { return enabled; }, [this](std::function<void()> done) { Show(std::move(done)); },
            [this] { return ready; }, [this](std::int32_t amount) { rewards.push_back(amount); },
            [this] { return popupPath; }, isAuto);
    }

private:
    void Show(std::function<void()> done) {
        ++shows;
        switch (answer) {
            case Answer::Shown:
                Orrivane::Core::App::Coroutine(FinishLater(std::move(done)));
                break;
            case Answer::NotShown:
                done();
                break;
            case Answer::Never:
                pending = std::move(done);
                break;
        }
    }
    static platform::Routine FinishLater(std::function<void()> done) {
        co_await platform::WaitSeconds{1.0f};
        done();
    }
};

// The app object as routine host, the shipped "DISWPData" sheet, the remote group 1 with popups on, the
// sample popup template and an event system for its buttons, on a wall clock pinned at 2024-05-01 12:00
// local time. The manager's state starts afresh in every test.
class DISFixture : public PinnedClock<AdsFixture> {
protected:
    using DISManager = Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DISManager;
    using Schedule = Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DynamicIntervalManager;

    void SetUp() override {
        PinnedClock<AdsFixture>::SetUp();
        platform::UiTypes::Register();
        Orrivane::UI::UiKitTypes::Register();
        platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        ShipAsset("Resources/DISWPSampleView.json");
        ShipAsset("Resources/text/statics/DISWPData_1.json");
        Orrivane::Statics::DataBase::Parse<Orrivane::Statics::DISWPData>(
            platform::Files::ReadAllText(folder() / "assets/Resources/text/statics/DISWPData_1.json")
                .value_or(""));
        Remote({{"DISWP_G_ID", "1"}, {"DISWP_P_A", "1"}});
        Forget();
        screenWasOn_ = Orrivane::Util::ScreenLogPrinter::Instance().UseDebugLogScreen();
    }
    void TearDown() override {
        DISManager::Stop();
        Schedule::StopUpdate();
        Forget();
        // The screen switch is global to the process; later tests find it as it was.
        Orrivane::Util::ScreenLogPrinter::Instance().set_UseDebugLogScreen(screenWasOn_);
        PinnedClock<AdsFixture>::TearDown();
    }

    // Sets the manager and the schedule up with the host's context.
    bool Init(bool isAuto) { return DISManager::Init(host.Context(isAuto), false); }
    // Replaces the sheet (after Init) by one group whose day runs ten intervals of `seconds`, `popups` of
    // them with a popup for `reward`.
    static void TodayRuns(int seconds, int popups, int reward) {
        Orrivane::Statics::DISWPData row;
        row.group = 1;
        row.day = 1;
        row.count = 10;
        row.interval = seconds;
        row.number_of_popup_shown = popups;
        row.reward_amount = reward;
        ASSERT_TRUE(Schedule::CollectStaticsData({&row}));
        ASSERT_TRUE(Schedule::LoadTodayData());
    }
    // Writes the day file as the schedule writes it.
    static void WriteDayFile(const std::string& text) {
        Orrivane::Core::FileSaveUtil::Save(Schedule::FILE_PATH, text, true, true);
    }
    // The day file's members, or null when there is none.
    static nlohmann::json DayFile() {
        const std::string text = Orrivane::Core::FileSaveUtil::Load(Schedule::FILE_PATH, true, true);
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }
    // Whether a logged line holds `text`.
    static bool Logged(const platform::testing::LogRecorder& log, const std::string& text) {
        for (const auto& message : log.messages()) {
            if (message.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Runs `seconds` of game time.
    void Run(double seconds) { engine().RunFor(seconds); }
    // A press and release at a canvas point of the 1080 x 1920 screen (origin at its centre).
    void Click(platform::Vector2 canvasPoint) {
        const platform::Vector2 screenPoint = canvasPoint + platform::Vector2(540, 960);
        platform::Input::PointerDown(screenPoint);
        engine().Tick();
        platform::Input::PointerUp(screenPoint);
        engine().Tick();
    }

    DISHost host;

private:
    bool screenWasOn_ = true;

    // Back to the state of a fresh process.
    static void Forget() {
        DISManager::IsInited = false;
        DISManager::EnablePopup = false;
        DISManager::IsWaitingForCommandToShow = false;
        Schedule::IsInited = false;
        Schedule::IsIntervalOver = false;
        Schedule::Paused = false;
        Schedule::CurrentIntervalData.reset();
    }
};

}  // namespace testing_support
