/*
 * Keeps the player's place in a schedule of intervals and runs the timer for it. Init restores the
 * saved day and progress, groups the static rows and picks the data for the current group and day.
 * The timer then waits out the entry for the next show, raises IsIntervalOver and holds until
 * MoveNextInterval lowers it, after which it counts and saves the show. StartUpdate does nothing
 * until Init has succeeded.
 */
#include "framework/ads/dis/DynamicIntervalManager.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/app/App.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/app/statics/DataBase.h"
#include "framework/util/CollectionExtensions.h"
#include "framework/util/StringExtension.h"
#include "framework/util/TimeUtil.h"
#include "platform/core/routines/RoutineWaits.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

namespace {

// A day-file member as an integer: digits in a string (as written) or a number; 0 otherwise.
std::int32_t IntMember(const nlohmann::json& file, const char* name) {
    const auto found = file.find(name);
    if (found == file.end()) {
        return 0;
    }
    // SaveFile writes the counts in quotes, so the string form is the usual one; "3" gives 3.
    if (found->is_string()) {
        return Util::CollectionExtensions::IntValue(found->get<std::string>());
    }
    return found->is_number_integer() ? found->get<std::int32_t>() : 0;
}

// Whole seconds of a countdown, as the screen shows them.
std::string WholeSeconds(float seconds) {
    // Rounds to the nearest second, so 4.6 shows as 5.
    return std::to_string(std::lround(seconds));
}

}  // namespace

// The printers and the debug setting are applied before the IsInited test, so a repeated call can
// still switch the screen log. LoadTodayData must come last of the loading steps: it needs the day
// from LoadFile, the groups from CollectStaticsData and the id from LoadGroupId. IsInited is set
// only at the end, so a failed set-up can be tried again.
bool DynamicIntervalManager::Init(bool useDebugLogScreen) {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Init");
    log.Begin();
    Util::ScreenLogPrinter& screen = Util::ScreenLogPrinter::Instance();
    _todayPrinter = &screen.GetPrinterHandler("DI-INFO");
    _waitingPrinter = &screen.GetPrinterHandler("DI_WAIT");
    _useDebugLogScreen = useDebugLogScreen;
    screen.set_UseDebugLogScreen(useDebugLogScreen);
    if (IsInited) {
        log.End("Already inited.");
        return true;
    }
    LoadFile();
    if (!CollectStaticsData(
            Statics::DataBase::GetValues<Statics::DISWPData>(Statics::DataBase::TYPE_BY::ID))) {
        log.Stop("Failed to collecting statics data.");
        return false;
    }
    LoadGroupId();
    if (!LoadTodayData()) {
        log.Stop("Failed to load today data.");
        return false;
    }
    IsInited = true;
    log.End();
    return true;
}

void DynamicIntervalManager::StartUpdate() {
    if (!IsInited || IsOnUpdating()) {
        return;
    }
    // Must precede the timer, so that a start after midnight takes its first interval from the new
    // day.
    RefreshToday();
    _coUpdate = Core::App::Coroutine(Co_UpdateTimer());
}

// Progress stays as it is, because only the timer counts a show. The next start therefore waits
// the whole interval for the same entry again.
void DynamicIntervalManager::StopUpdate() {
    if (!IsOnUpdating()) {
        return;
    }
    Core::App::ReleaseCoroutine(_coUpdate);
    IsIntervalOver = false;
    Paused = false;
}

// Acts only while an interval is over, so a surplus call cannot count a show twice. The counting
// itself is left to the timer, which sees the lowered flag at its next poll.
void DynamicIntervalManager::MoveNextInterval() {
    if (!IsIntervalOver) {
        return;
    }
    IsIntervalOver = false;
    if (!IsOnUpdating()) {
        StartUpdate();
    }
}

// Only notes the time and does not cut the running wait short; Co_UpdateTimer turns it into an
// extra wait afterwards. Of several resets during that wait, the last one counts.
void DynamicIntervalManager::ResetInterval() {
    _requestTimeForResetInterval = platform::DateTime::Now();
    Printer().GetFuncPrinter("ResetInterval").Log("requestTime: " + _requestTimeForResetInterval.ToString());
}

std::string DynamicIntervalManager::InfoLogString() {
    return "lastDate: " + LastDate.ToString("M/d/yyyy") + ",  days: " + std::to_string(Days) +
           ",  progress: " + std::to_string(Progress);
}

// Builds one data set per group and notes the groups in order of first appearance, which
// LoadTodayData needs for its fallback. Rows of groups 2, 2 and 5 give the order 2, 5. Null rows
// are skipped, and no usable row at all counts as failure.
bool DynamicIntervalManager::CollectStaticsData(const std::vector<Statics::DISWPData*>& rows) {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("CollectStaticsData");
    log.Begin();
    _dataSetByGroup.clear();
    _groupOrder.clear();
    for (const Statics::DISWPData* row : rows) {
        if (row == nullptr) {
            continue;
        }
        auto [slot, added] = _dataSetByGroup.try_emplace(row->group);
        if (added) {
            slot->second = std::make_shared<StaticsGroupData>(row->group);
            _groupOrder.push_back(row->group);
        }
        slot->second->AddData(row);
    }
    if (_dataSetByGroup.empty()) {
        log.Stop("There is no static information available. result: FALSE");
        return false;
    }
    log.End("result: TRUE");
    return true;
}

bool DynamicIntervalManager::LoadTodayData() {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("LoadTodayData");
    log.Begin();
    auto found = _dataSetByGroup.find(GroupId);
    if (found == _dataSetByGroup.end()) {
        log.Log(
            "Could not find sheet information corresponding to the selected group ID. Using the first group "
            "instead. groupId: " +
            std::to_string(GroupId));
        found = _groupOrder.empty() ? _dataSetByGroup.end() : _dataSetByGroup.find(_groupOrder.front());
    }
    if (found == _dataSetByGroup.end()) {
        log.Error("There is no available group information. result: FALSE");
        return false;
    }
    std::shared_ptr<StaticsDayData> today = found->second->GetData(Days);
    if (today == nullptr) {
        log.Error("There is no available group information. result: FALSE");
        return false;
    }
    // Replaced only after a successful lookup, so a failed refresh leaves the previous day's data
    // in use and the timer still has entries to read.
    _todayData = std::move(today);
    log.End("result: TRUE");
    return true;
}

void DynamicIntervalManager::LoadFile() {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("LoadFile");
    log.Begin();
    // Comes first so that every early return below leaves a valid first day: today's date, Days 1
    // and Progress 0.
    ResetToStartValues();
    const std::string text = Core::FileSaveUtil::Load(FILE_PATH, true, true);
    if (text.empty()) {
        log.End("There are no saved files. This is first time accessing it. result: TRUE,  " +
                InfoLogString());
        return;
    }
    // Parsing with exceptions off yields a discarded value for broken text, which is no object and
    // takes the same branch as a file of another shape.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object()) {
        log.Stop("The saved file is corrupted. It will be treated as a first-time access. result: TRUE,  " +
                 InfoLogString());
        return;
    }
    const auto lastDate = file.find(JNN_LAST_DATE);
    if (lastDate == file.end() || !lastDate->is_string() || lastDate->get<std::string>().empty()) {
        log.End("The last date is not saved. It will be treated as a first-time access. result: TRUE,  " +
                InfoLogString());
        return;
    }
    LastDate = Util::TimeUtil::ParseDateTime(lastDate->get<std::string>(), DATE_FORMAT);
    Days = IntMember(file, JNN_DAYS);
    Progress = IntMember(file, JNN_NUMBER_OF_IS_ADS_VIEWED);
    const platform::DateTime today = platform::DateTime::Now().Date();
    if (LastDate == today) {
        log.End("Logged in again today. result: TRUE,  " + InfoLogString());
        return;
    }
    // Days rises by one however long the gap was, so it counts days of use and not calendar days.
    // A file saved three days ago with Days 4 and Progress 6 becomes Days 5 and Progress 0.
    LastDate = today;
    Progress = 0;
    ++Days;
    SaveFile();
    log.End("A day has passed. result: TRUE,  lastDate: " + InfoLogString());
}

void DynamicIntervalManager::SaveFile() {
    // The text is put together without escaping, so names and values must not contain quotes or
    // backslashes. IntMember turns the quoted counts back into numbers.
    const std::string text = std::string("{\"") + JNN_LAST_DATE + "\":\"" + LastDate.ToString(DATE_FORMAT) +
                             "\", \"" + JNN_DAYS + "\":\"" + std::to_string(Days) + "\", \"" +
                             JNN_NUMBER_OF_IS_ADS_VIEWED + "\":\"" + std::to_string(Progress) + "\"}";
    Core::FileSaveUtil::Save(FILE_PATH, text, true, true);
    Printer().GetFuncPrinter("SaveFile").End(InfoLogString());
}

void DynamicIntervalManager::LoadGroupId() {
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("LoadGroupId");
    log.Begin();
    const std::int32_t groupId = LaunchOps::Util::StringExtension::RemoteConfigToInt(RC_KEY_GROUP_ID);
    if (groupId == 0) {
        log.Warning(
            "The group ID could not be found in the RemoteConfig sheet. Using the default group ID 1.");
    }
    GroupId = groupId != 0 ? groupId : 1;
    log.End("result: TRUE,  groupId: " + std::to_string(GroupId));
}

// A date equal to or before LastDate changes nothing, so setting the clock back does not restart
// the day. Only memory is updated; the file follows at the next SaveFile.
void DynamicIntervalManager::RefreshToday() {
    const platform::DateTime today = platform::DateTime::Now().Date();
    if (today <= LastDate) {
        return;
    }
    LastDate = today;
    Progress = 0;
    ++Days;
    LoadTodayData();
}

void DynamicIntervalManager::ResetToStartValues() {
    LastDate = platform::DateTime::Now().Date();
    Days = 1;
    Progress = 0;
}

// Each round is one interval and one show. It ends only when StopUpdate releases the routine.
platform::Routine DynamicIntervalManager::Co_UpdateTimer() {
    while (true) {
        // Progress counts the shows already done today, so with Progress 0 the entry asked for is
        // number 1.
        CurrentIntervalData = _todayData->GetIntervalData(Progress + 1);
        const IntervalData& interval = *CurrentIntervalData;
        _todayPrinter->set_Log(
            "grp: " + std::to_string(interval.Group) + ",  day: " + std::to_string(interval.Day) +
            ",  cnt: " + std::to_string(interval.Count) + ",  prs: " + std::to_string(Progress));
        const platform::DateTime intervalStart = platform::DateTime::Now();
        // Starting from the same moment makes the extension below 0 when no reset is requested.
        _requestTimeForResetInterval = intervalStart;
        co_await Co_Wait(interval.Interval, "Waiting interval. ");
        // The extra wait is the time from the start to the last reset, rounded up. With an
        // interval of 30 seconds and a reset after 12.3, it waits 13 more and ends after about 43,
        // so at least 30 seconds follow the reset.
        const double extension = std::ceil((_requestTimeForResetInterval - intervalStart).TotalSeconds());
        if (extension > 0.0) {
            co_await Co_Wait(static_cast<float>(extension), "Waiting ex-interval. ");
        }
        ShowWaiting("Waiting Pause");
        // The hold applies after the waits, so time spent paused during the interval still counts
        // towards it.
        while (Paused) {
            co_await platform::NextFrame{};
        }
        ShowWaiting("Waiting interaction");
        // Hands over to the show loop; the round goes on only once MoveNextInterval has lowered
        // the flag.
        IsIntervalOver = true;
        while (IsIntervalOver) {
            co_await platform::WaitSeconds{kWaitStep};
        }
        ShowWaiting("Increase Progress");
        // Counted and saved before the date is checked, so a show that runs past midnight belongs
        // to the day it started in. RefreshToday then sets Progress back to 0 for the new day.
        ++Progress;
        SaveFile();
        ShowWaiting("Waiting interaction");
        RefreshToday();
    }
}

// Without the debug screen this is a single wait. With it the time is cut into steps to keep the
// countdown moving, and a last partial step is waited in full, so the total can run slightly over.
platform::Routine DynamicIntervalManager::Co_Wait(float seconds, const char* label) {
    if (!_useDebugLogScreen) {
        co_await platform::WaitSeconds{seconds};
        co_return;
    }
    for (float remaining = seconds; remaining > 0.0f; remaining -= kWaitStep) {
        ShowWaiting(label + WholeSeconds(remaining) + " seconds");
        co_await platform::WaitSeconds{kWaitStep};
    }
}

void DynamicIntervalManager::ShowWaiting(const std::string& text) {
    _waitingPrinter->set_Log(text);
}

Util::LogClassPrinter& DynamicIntervalManager::Printer() {
    static Util::LogClassPrinter printer("FT.DISWP.IntervalManager", "#a0522d");
    return printer;
}

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
