// Every stage after the first plays its chain to "End": a save selects the stage with more money than its
// chain costs, and a driver that acts as a player walks onto the armed pads one after the other.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/ui/UiKitTypes.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/data/boot/DataManager.h"
#include "game/data/loading/SceneChanger.h"
#include "game/interface/upgrade/FacilityUpgradeUI.h"
#include "game/park/TriggerManager.h"
#include "game/park/pads/MoneyTrigger.h"
#include "game/park/rides/PlayerRideAttractionTrigger.h"
#include "game/park/stars/LevelUp.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StickSteering.h"
#include "tests/support/UpgradeSelector.h"

namespace {

using TALMERIX::Azurel::TriggerManager;
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::Trigger::MoneyTrigger;
using TALMERIX::Component::UI::FacilityUpgradeUI;
using TALMERIX::DB::DataManager;

constexpr const char* kEnd = "End";
// More than any stage's chain costs in all.
constexpr float kAmpleMoney = 100'000'000.0f;
// How long a pad may take to be reached and paid before the chain counts as stalled.
constexpr int kPadFrames = 60 * 120;
constexpr int kBootFrames = 60 * 30;
// How long a player waits for a popup's button to take their finger.
constexpr int kTapFrames = 60 * 3;
// The buttons that close the popups showing over the park on the way (the ad-break notice, with or without
// its reward), and the stick's own picture.
constexpr std::array<const char*, 2> kPopupOk = {"Frame/BTN_OK", "Frame/BTN_GetReward"};
constexpr const char* kStickName = "Joystick";
// How far the avatar keeps from the ride pads it does not mean to board.
constexpr float kRideClearance = 1.6f;
// Where the avatar steps to, off a pad that showed under it: one way after the other, as someone stands in
// the way of one.
constexpr std::array<platform::Vector3, 4> kStepOff = {
    platform::Vector3{0.0f, 0.0f, -2.5f}, platform::Vector3{2.5f, 0.0f, 0.0f},
    platform::Vector3{-2.5f, 0.0f, 0.0f}, platform::Vector3{0.0f, 0.0f, 2.5f}};
// Where the kill falls: about half of every stage's chain.
constexpr int kHalfway = 20;

enum Step { kPlayed = 0, kBoot, kLogged, kStalled, kPopup, kKilledAt, kResumed };
constexpr std::array<const char*, 6> kWaitedFor = {
    "the stage to become playable",
    "a load and a chain without any warning or error in the log",
    "the next armed pad to be reached and paid",
    "a popup's button to take the finger where it shows (not covered, hidden or dead to taps)",
    "the chain to reach its halfway pad before the kill",
    "the restarted park to show the same armed pads and money as before the kill",
};

// A player who has reached `stage` and selected it, with ample money for it and the tutorial behind them.
std::string UserSelecting(int stage) {
    nlohmann::json moneys = nlohmann::json::array();
    for (int i = 1; i <= 7; ++i) {
        moneys.push_back(i == stage ? kAmpleMoney : 0.0f);
    }
    return nlohmann::json{{"stageMoneys", moneys},
                          {"progressStage", stage - 1},
                          {"SelectedStage", stage - 1},
                          {"StarLevel", -1},
                          {"Version", platform::Application::version()}}
        .dump();
}

std::string SceneOf(int stage) {
    return "Stage" + std::to_string(stage);
}

// The pads the trigger file holds armed, "End" aside, that show in the park.
std::vector<MoneyTrigger*> ArmedPads() {
    std::vector<MoneyTrigger*> armed;
    for (const auto& [key, remaining] : TriggerManager::Instance()._triggerSaveData._savetriggerdata) {
        MoneyTrigger* pad = TriggerManager::Instance().FindTrigger(key);
        if (key != kEnd && pad && pad->gameObject().activeInHierarchy()) {
            armed.push_back(pad);
        }
    }
    return armed;
}

bool OnlyEndLeft() {
    const auto& saved = TriggerManager::Instance()._triggerSaveData._savetriggerdata;
    return saved.size() == 1 && saved.find(kEnd) != saved.end();
}

std::vector<std::string> ArmedKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, remaining] : TriggerManager::Instance()._triggerSaveData._savetriggerdata) {
        keys.push_back(key);
    }
    std::ranges::sort(keys);
    return keys;
}

TALMERIX::Azurel::LevelUp* ShownPopup() {
    auto* popup = platform::Object::FindObjectOfType<TALMERIX::Azurel::LevelUp>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
}

bool Playable(const std::string& scene) {
    return platform::SceneManager::GetActiveScene().name() == scene && SceneChanger::IsReadyMove &&
           UIJoystick::Instance().isjoyStickMove && !Player::isProcessing;
}

// Lines a stage may log today that its content does not cause: the test machine has no network for the
// country lookup, and the delivery and serving workers' behaviours are still being written.
constexpr std::array<const char*, 3> kKnownLines = {
    "Error fetching country code",
    "WorkerSet: the template DeliveryWorker has no worker behaviour",
    "WorkerSet: the template ServeWorker has no worker behaviour",
};

bool Known(const std::string& text) {
    return std::ranges::any_of(kKnownLines, [&text](const char* known) { return text.starts_with(known); });
}

// Counts the warnings and errors logged while it lives.
class LogWatch {
public:
    LogWatch()
        : hook_(platform::Log::AddMessageHook(
              [this](const std::string& text, const std::string&, platform::LogType type) {
                  if (type != platform::LogType::Info && !Known(text)) {
                      bad_.push_back(text);
                  }
              })) {}
    ~LogWatch() { platform::Log::RemoveMessageHook(hook_); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    const std::vector<std::string>& bad() const { return bad_; }

private:
    std::vector<std::string> bad_;
    int hook_;
};

// The player's side of the chain: closes a level-up popup with its continue button, else walks onto the
// nearest armed pad and stands there until it is paid.
class ChainDriver {
public:
    explicit ChainDriver(platform::Engine& engine) : engine_(engine) {}

    // Pays pads until only "End" is armed, or `stopAfter` pads were paid; answers a step code.
    int Run(int stopAfter = 1'000) {
        while (!OnlyEndLeft() && paid_ < stopAfter) {
            if (const Answered answered = Answer(); answered != Answered::Nothing) {
                if (answered == Answered::Blocked) {
                    return kPopup;
                }
                continue;
            }
            MoneyTrigger* pad = Nearest();
            if (!pad) {
                // Between two pads the next one is being staged: wait for it to show.
                if (!engine_.RunUntil(kPadFrames, [] {
                        // A popup on its way out asks for nothing: the wait goes on until it is gone.
                        return OnlyEndLeft() || !ArmedPads().empty() || Asked() != nullptr;
                    })) {
                    return kStalled;
                }
                continue;
            }
            if (const int failed = Pay(*pad); failed != kPlayed) {
                return failed;
            }
        }
        return kPlayed;
    }

    int paid() const { return paid_; }

private:
    platform::Engine& engine_;
    int paid_ = 0;

    static MoneyTrigger* Nearest() {
        const platform::Vector3 at = Player::Instance().transform().position();
        MoneyTrigger* nearest = nullptr;
        for (MoneyTrigger* pad : ArmedPads()) {
            if (!nearest || platform::Vector3::Distance(pad->transform().position(), at) <
                                platform::Vector3::Distance(nearest->transform().position(), at)) {
                nearest = pad;
            }
        }
        return nearest;
    }

    // Walks to `target` as a player who keeps off the pads that would seat the avatar on a ride: where the
    // straight way passes over one, the walk goes round it first.
    void WalkAround(platform::Vector3 target) {
        const platform::Vector3 from = Player::Instance().transform().position();
        for (const TALMERIX::PlayerRideAttractionTrigger* ride :
             platform::Object::FindObjectsOfType<TALMERIX::PlayerRideAttractionTrigger>()) {
            const platform::Vector3 at = ride->transform().position();
            platform::Vector3 way = target - from;
            way.y = 0.0f;
            const float along = platform::Vector3::Dot(at - from, way.normalized());
            if (along <= 0.0f || along >= way.magnitude()) {
                continue;
            }
            const platform::Vector3 closest = from + way.normalized() * along;
            if (platform::Vector3::Distance({closest.x, at.y, closest.z}, at) < kRideClearance) {
                const platform::Vector3 side{-way.normalized().z, 0.0f, way.normalized().x};
                testing_support::WalkTo(
                    engine_, at + side * kRideClearance * 1.5f, [] {}, 60 * 10);
                break;
            }
        }
        testing_support::WalkTo(
            engine_, target, [] {}, 60 * 15);
    }

    // The OK button of a popup that lies over the stick, as the player sees it when the stick stops
    // answering.
    static platform::Button* CoveringOk() {
        const std::vector<platform::RaycastResult> hits =
            platform::GraphicRaycaster::RaycastAll(testing_support::kStick);
        if (hits.empty() || !hits.front().isValid() || hits.front().gameObject->name() == kStickName) {
            return nullptr;
        }
        platform::Transform* popup = hits.front().gameObject->transform().parent();
        for (const char* path : kPopupOk) {
            platform::Transform* ok = popup ? popup->Find(path) : nullptr;
            if (ok && ok->gameObject().activeInHierarchy()) {
                return ok->gameObject().GetComponent<platform::Button>();
            }
        }
        return nullptr;
    }

    static bool Free() {
        return UIJoystick::Instance().isjoyStickMove && !Player::isProcessing && Player::moveQueue.empty();
    }

    // The button a player taps first among those the popups over the park ask for: the level-up's continue
    // button, the first model an upgrade offers, the OK of a notice over the park; null when no popup waits.
    static platform::Button* Asked() {
        TALMERIX::Azurel::LevelUp* popup = ShownPopup();
        FacilityUpgradeUI* selector = testing_support::ShownUpgradeSelector();
        // A claimed popup is on its way out with its buttons off.
        return testing_support::FirstToTap(
            {popup && !popup->isClaimed ? popup->continueButton.Get() : nullptr,
             selector && !selector->contentList.empty() && selector->contentList.front()
                 ? testing_support::ConfirmButton(*selector->contentList.front())
                 : nullptr,
             CoveringOk()});
    }

    enum class Answered { Nothing, Tapped, Blocked };

    // Taps what a popup asks for where it shows; says whether a popup waited and the finger pressed it.
    Answered Answer() {
        platform::Button* asked = Asked();
        if (asked == nullptr) {
            return Answered::Nothing;
        }
        if (!testing_support::TapOrSayWhy(engine_, asked, kTapFrames)) {
            return Answered::Blocked;
        }
        engine_.RunFrames(30);
        return Answered::Tapped;
    }

    // Walks onto `pad` and stands on it until it is paid, answering the popups its payment opens; a walk
    // that a staging of the camera cut short is taken up again once the avatar is free.
    int Pay(MoneyTrigger& pad) {
        const std::string key = pad.gameObject().name();
        const auto paid = [&key] {
            const auto& saved = TriggerManager::Instance()._triggerSaveData._savetriggerdata;
            return saved.find(key) == saved.end();
        };
        const int last = platform::Time::frameCount() + kPadFrames;
        std::size_t steps = 0;
        while (!paid()) {
            if (platform::Time::frameCount() > last) {
                const platform::Vector3 at = Player::Instance().transform().position();
                const platform::Vector3 to = pad.transform().position();
                std::fprintf(stderr, "%s not paid: the avatar at (%.1f, %.1f), the pad at (%.1f, %.1f)\n",
                             key.c_str(), at.x, at.z, to.x, to.z);
                return kStalled;
            }
            if (const Answered answered = Answer(); answered != Answered::Nothing) {
                if (answered == Answered::Blocked) {
                    return kPopup;
                }
                continue;
            }
            if (!Free()) {
                engine_.RunFrames(10);
                continue;
            }
            platform::Vector3 way = pad.transform().position() - Player::Instance().transform().position();
            way.y = 0.0f;
            if (way.magnitude() > 0.5f) {
                WalkAround(pad.transform().position());
            } else {
                // A pad that showed under the avatar waits for it to step off and on again: the player sees
                // its price stand still.
                const float price = pad._moneyAnimation->_currentprise;
                if (engine_.RunUntil(60, paid)) {
                    break;
                }
                if (pad._moneyAnimation->_currentprise >= price) {
                    testing_support::WalkTo(
                        engine_, pad.transform().position() + kStepOff[steps++ % kStepOff.size()], [] {},
                        60 * 5);
                }
            }
        }
        ++paid_;
        return kPlayed;
    }
};

// What a killed run leaves for the restarted one to compare: the armed pads and the money.
nlohmann::json Snapshot() {
    return {{"armed", ArmedKeys()}, {"money", DataManager::user.StageMoney()}};
}

class StageChainsPlay : public testing_support::GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlantJson("User", UserSelecting(GetParam()));
        PlantJson("Tutorial", R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})");
    }

    std::filesystem::path SnapshotFile() const { return folder() / "killed.json"; }

    static std::string FailedStep(int code) {
        return FailedWait(
            code, {kWaitedFor[0], kWaitedFor[1], kWaitedFor[2], kWaitedFor[3], kWaitedFor[4], kWaitedFor[5]});
    }

    // Boots into the selected stage, runs `atStart`, pays its chain (`stopAfter` pads at most) and runs
    // `atEnd`; any warning or error logged on the way fails the run.
    int Play(int stopAfter, const std::function<int()>& atStart, const std::function<int()>& atEnd) {
        const std::string scene = SceneOf(GetParam());
        return RunGame([&](platform::Engine& engine) {
            // The popups' show-and-hide animation is the UI kit's, which the executable registers too.
            Orrivane::UI::UiKitTypes::Register();
            LogWatch log;
            if (!engine.RunUntil(kBootFrames, [&scene] { return Playable(scene); })) {
                return static_cast<int>(kBoot);
            }
            if (const int failed = atStart(); failed != kPlayed) {
                return failed;
            }
            ChainDriver driver(engine);
            if (const int failed = driver.Run(stopAfter); failed != kPlayed) {
                return failed;
            }
            if (driver.paid() < stopAfter && !OnlyEndLeft()) {
                return static_cast<int>(kKilledAt);
            }
            engine.RunFor(1.0);
            if (const int failed = atEnd(); failed != kPlayed) {
                return failed;
            }
            for (const std::string& line : log.bad()) {
                std::fprintf(stderr, "logged: %s\n", line.c_str());
            }
            return log.bad().empty() ? static_cast<int>(kPlayed) : static_cast<int>(kLogged);
        });
    }

    void ExpectOnlyEndArmed() const {
        const nlohmann::json trigger =
            nlohmann::json::parse(SavedJson(SceneOf(GetParam()) + "_Trigger").value_or("null"));
        EXPECT_EQ(trigger["_savetriggerdata"].size(), 1u) << trigger.dump();
        EXPECT_TRUE(trigger["_savetriggerdata"].contains(kEnd)) << trigger.dump();
    }
};

int Nothing() {
    return kPlayed;
}

TEST_P(StageChainsPlay, TheChainIsPaidPadByPadToItsEnd) {
    const int code = Play(1'000, Nothing, Nothing);
    ASSERT_EQ(code, 0) << SceneOf(GetParam()) << ": " << FailedStep(code);
    ExpectOnlyEndArmed();
}

// A run killed halfway (no more frames, nothing saved on the way out) restarts at the pads it had armed and
// the money it had, and plays on to the end from there.
TEST_P(StageChainsPlay, AKillHalfwayResumesAtTheSamePadsAndMoney) {
    const std::filesystem::path file = SnapshotFile();
    const int killed = Play(kHalfway, Nothing, [&file] {
        std::ofstream(file) << Snapshot().dump();
        return static_cast<int>(kPlayed);
    });
    ASSERT_EQ(killed, 0) << SceneOf(GetParam()) << ": " << FailedStep(killed);
    const int resumed = Play(
        1'000,
        [&file] {
            std::ifstream in(file);
            const nlohmann::json before = nlohmann::json::parse(in);
            const nlohmann::json now = Snapshot();
            const float money = before["money"].get<float>();
            return before["armed"] == now["armed"] &&
                           std::abs(money - now["money"].get<float>()) <= std::max(1.0f, money * 1e-6f)
                       ? static_cast<int>(kPlayed)
                       : static_cast<int>(kResumed);
        },
        Nothing);
    ASSERT_EQ(resumed, 0) << SceneOf(GetParam()) << ": " << FailedStep(resumed);
    ExpectOnlyEndArmed();
    const nlohmann::json trigger =
        nlohmann::json::parse(SavedJson(SceneOf(GetParam()) + "_Trigger").value_or("null"));
    EXPECT_EQ(trigger["_savetriggerdata"].size(), 1u) << trigger.dump();
    EXPECT_TRUE(trigger["_savetriggerdata"].contains(kEnd)) << trigger.dump();
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryLaterStage, StageChainsPlay, testing::Range(2, 8),
                         [](const testing::TestParamInfo<int>& info) { return SceneOf(info.param); });
