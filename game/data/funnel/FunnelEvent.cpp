/*
 * Turns game moments into analytics reports along two paths. Funnel steps go straight to the
 * helper and use preferences to remember what was sent before, while custom events are packed into
 * closures for the queue, which end in SendNow. Each custom event carries a single parameter, so
 * one call to CustomEventSend can produce several events of the same name.
 */
#include "game/data/funnel/FunnelEvent.h"

#include "framework/analytics/AnalyticsHelper.h"
#include "framework/analytics/AnalyticsQueue.h"
#include "framework/analytics/AnalyticsSender.h"
#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/analytics/Session/SessionTimeTracker.h"
#include "game/data/boot/DataManager.h"
#include "game/data/funnel/CustomEvents_parameter.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/records/Enum.h"

using Orrivane::Analytics::DeviceInfo::DeviceInstallationInfo;
using Orrivane::Analytics::Session::SessionTimeTracker;
using Orrivane::Core::AnalyticsV2::AnalyticsSender;
using Orrivane::LaunchOps::Analytics::AnalyticsHelper;
using Orrivane::LaunchOps::Analytics::AnalyticsQueue;

namespace {

std::string NameOf(CustomEvents_parameter parameter) {
    return platform::Enum<CustomEvents_parameter>::Name(parameter);
}

}  // namespace

void FunnelEvent::FirstOpen() {
    // The flag is stored after the send, so a process that ends between the two reports the
    // opening again.
    if (platform::PlayerPrefs::GetInt(FirstOpenKey, 0) == 1) {
        return;
    }
    AnalyticsHelper::SendFunnel_Open("firstopen");
    platform::PlayerPrefs::SetInt(FirstOpenKey, 1);
    platform::PlayerPrefs::Save();
}

void FunnelEvent::EventLogAdd(const std::string& step) {
    const std::string last = platform::PlayerPrefs::GetString(FunnelKey, "");
    // No step is stored before the first one, so there is nothing to close. Later, a step "x" on
    // Stage1 is stored as "00_Stage1_x", and the next call ends exactly that text.
    if (!last.empty()) {
        AnalyticsHelper::SendFunnel_End(last);
    }
    const std::string next =
        "00_" + platform::Enum<Enums::Stage>::Name(TALMERIX::DB::DataManager::user.SelectedStage) + "_" +
        step;
    AnalyticsHelper::SendFunnel_Start(next);
    platform::PlayerPrefs::SetString(FunnelKey, next);
    platform::PlayerPrefs::Save();
}

void FunnelEvent::CustomEventSend(CustomEvents event) {
    using P = CustomEvents_parameter;
    const std::string name = platform::Enum<CustomEvents>::Name(event);
    const TALMERIX::DB::User& user = TALMERIX::DB::DataManager::user;
    switch (event) {
        case CustomEvents::appstart: {
            // The enum value is raised by one for the report, so a value of 2 is sent as 3.
            const int stageMaxLevel = static_cast<int>(user.progressStage) + 1;
            // A lambda does not capture static members, so reading the counters inside it would
            // give their values at sending time. These locals fix them now.
            const int rewardedVideos = rvCount;
            const int interstitials = interstitialCount;
            // Seven events go out under the one name: the stage, the four record figures and the
            // two counters.
            AnalyticsQueue::Send([name, stageMaxLevel, rewardedVideos, interstitials] {
                SendNow(name, NameOf(P::stagemaxlv), stageMaxLevel);
                SendRecordFigures(name);
                SendNow(name, NameOf(P::rv_count), rewardedVideos);
                SendNow(name, NameOf(P::is_count), interstitials);
            });
            break;
        }
        case CustomEvents::stage_open: {
            const int stageLevel = user.StageLevel();
            AnalyticsQueue::Send([name, stageLevel] {
                SendNow(name, NameOf(P::stagelv), stageLevel);
                SendRecordFigures(name);
            });
            break;
        }
        case CustomEvents::sns_reward:
            break;
    }
}

void FunnelEvent::Send(const std::string& eventName, const std::string& parameter, int value) {
    // The strings are captured by value because the closure may run after the caller's references
    // have ended.
    AnalyticsQueue::Send([eventName, parameter, value] { SendNow(eventName, parameter, value); });
}

void FunnelEvent::Send(const std::string& eventName, const std::string& parameter, double value) {
    AnalyticsQueue::Send([eventName, parameter, value] { SendNow(eventName, parameter, value); });
}

void FunnelEvent::SendNow(const std::string& eventName, const std::string& parameter, int value) {
    // Integers travel in the third argument and floating-point values in the fourth, so the
    // overload chosen decides which map is filled.
    AnalyticsSender::CustomEvent().Send(eventName, {}, {{parameter, value}}, {}, false, false);
}

void FunnelEvent::SendNow(const std::string& eventName, const std::string& parameter, double value) {
    AnalyticsSender::CustomEvent().Send(eventName, {}, {}, {{parameter, value}}, false, false);
}

void FunnelEvent::SendRecordFigures(const std::string& eventName) {
    using P = CustomEvents_parameter;
    // The return type of each getter selects the SendNow overload, so changing one also changes
    // the map its figure is sent in.
    SendNow(eventName, NameOf(P::cohort), DeviceInstallationInfo::GetDaysSinceInstallation());
    SendNow(eventName, NameOf(P::cohort_play), DeviceInstallationInfo::GetActiveDaysCount());
    SendNow(eventName, NameOf(P::TotalPlayTime), SessionTimeTracker::GetTotalPlayTimeSeconds());
    SendNow(eventName, NameOf(P::sessioncount), SessionTimeTracker::GetSessionCount());
}
