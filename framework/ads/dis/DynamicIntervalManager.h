#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ads/dis/IStaticDayData.h"
#include "framework/ads/dis/IntervalData.h"
#include "framework/ads/dis/StaticsDayData.h"
#include "framework/ads/dis/StaticsGroupData.h"
#include "framework/app/LogClassPrinter.h"
#include "framework/app/devtools/ScreenLogPrinter.h"
#include "framework/app/statics/DISWPData.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/runtime/time/DateTime.h"

namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup {

// The schedule of the dynamic-interval interstitial: how long the player plays between two scheduled
// interstitials and whether a reward popup comes before one. The "DISWPData" sheet gives, per test group
// and day of play, runs of intervals; the manager counts the days on which the game was opened and the
// interstitials completed today, keeps both in the day file, and runs a timer on the app's routine host
// that raises IsIntervalOver when the interval in force is over. Static state for the process; main
// thread only.
class DynamicIntervalManager {
public:
    static constexpr const char* FILE_PATH = "ov_ft_di";
    static constexpr const char* JNN_LAST_DATE = "ld";
    static constexpr const char* JNN_DAYS = "ds";
    static constexpr const char* JNN_NUMBER_OF_IS_ADS_VIEWED = "nv";
    static constexpr const char* RC_KEY_GROUP_ID = "DISWP_G_ID";
    static constexpr const char* RC_KEY_USE_POPUP = "DISWP_P_A";
    // How "ld" is written, en-US.
    static constexpr const char* DATE_FORMAT = "yyyy/MM/dd HH:mm:ss";
    // The timer's step while it waits on a flag or shows its progress.
    static constexpr float kWaitStep = 0.25f;

    // Set-up done.
    static inline bool IsInited = false;
    // The selected test group.
    static inline std::int32_t GroupId = 1;
    // The last counted day, at midnight.
    static inline platform::DateTime LastDate = platform::DateTime::Now().Date();
    // Days of play counted so far, 1 on the first day.
    static inline std::int32_t Days = 0;
    // Interstitials completed today.
    static inline std::int32_t Progress = 0;
    // Holds the timer after its interval.
    static inline bool Paused = false;
    // The interval is over and the show loop may act.
    static inline bool IsIntervalOver = false;
    // The interval in force; none before the timer first ran.
    static inline std::optional<IntervalData> CurrentIntervalData;

    // Sets the schedule up once: the day file, the sheet, the group and today's rows. False when the sheet
    // has no group or today's rows cannot be found.
    static bool Init(bool useDebugLogScreen);
    // Once set up: starts the timer unless it runs, after applying a change of day.
    static void StartUpdate();
    // Cancels a running timer and clears IsIntervalOver and Paused.
    static void StopUpdate();
    // After an interval: clears IsIntervalOver (the timer then counts the interstitial and starts the next
    // interval), starting the timer when it does not run. Nothing while the interval runs.
    static void MoveNextInterval();
    // Counts the running interval again from now: it then ends its length after this call.
    static void ResetInterval();
    // The timer runs.
    static bool IsOnUpdating() { return _coUpdate.IsRunning(); }
    // Today's rows; null before they were loaded.
    static std::shared_ptr<IStaticDayData> TodayData() { return _todayData; }
    // "lastDate: <short date>,  days: <n>,  progress: <n>".
    static std::string InfoLogString();

    // Groups `rows` by group, in the order the groups are first met, replacing what was collected before;
    // false when that yields no group.
    static bool CollectStaticsData(const std::vector<Statics::DISWPData*>& rows);
    // Today's rows from the group of GroupId (the first group when it has none) and Days; false when no
    // group was collected.
    static bool LoadTodayData();

private:
    // Reads the day file into LastDate, Days and Progress, counting a new day of play; start values when
    // it is missing or damaged.
    static void LoadFile();
    // Writes LastDate, Days and Progress to the day file.
    static void SaveFile();
    // GroupId from the remote configuration; 1 when it is absent, not a number or 0.
    static void LoadGroupId();
    // Counts a new day of play when today is later than LastDate.
    static void RefreshToday();
    // Sets the start values: today, day 1, progress 0.
    static void ResetToStartValues();
    // The interval, its extension after a reset, the pause, then the wait for the show loop; repeated.
    static platform::Routine Co_UpdateTimer();
    // Waits `seconds` of game time, counting down on the waiting line with `label` when the screen log is on.
    static platform::Routine Co_Wait(float seconds, const char* label);
    // Writes `text` on the waiting line.
    static void ShowWaiting(const std::string& text);
    static Util::LogClassPrinter& Printer();

    static inline std::map<std::int32_t, std::shared_ptr<StaticsGroupData>> _dataSetByGroup;
    // Group ids in the order first met in the sheet.
    static inline std::vector<std::int32_t> _groupOrder;
    static inline std::shared_ptr<StaticsDayData> _todayData;
    static inline platform::RoutineHandle _coUpdate;
    static inline platform::DateTime _requestTimeForResetInterval = platform::DateTime::Now();
    static inline bool _useDebugLogScreen = false;
    static inline Util::ScreenLogPrinter::IPrinterHandler* _todayPrinter = nullptr;
    static inline Util::ScreenLogPrinter::IPrinterHandler* _waitingPrinter = nullptr;
};

}  // namespace Orrivane::FeatureTemplate::DynamicIntervalISWithPopup
