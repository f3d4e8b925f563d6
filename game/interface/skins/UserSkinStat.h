#pragma once

#include <optional>
#include <vector>

#include "game/data/tables/rows/PlayerSkinData.h"

// The avatar's and the workers' skin bonuses: one viewed skin row (the worn skin, or the skin the shop
// shows) and the owned skins whose passive bonuses apply.
class UserSkinStat {
public:
    using Row = TALMERIX::DB::PlayerSkinData;
    // Picks one stat of a skin row.
    using Stat = float Row::*;

    // The viewed skin's row; empty until set.
    static inline std::optional<Row> data;
    // The owned skins whose passive bonuses apply; rows are only ever added.
    static inline std::vector<Row> passivedatas;
    // The workers' default speed, against which a worker speed bonus is shown; the worker manager writes
    // its scene value.
    static inline float workerDefaultSpeed = 1.0f;

    // The number that asks for the viewed row.
    static constexpr int kViewed = -1;

    // Views the worn skin.
    static void Awake();
    // Views skin `num`; a number without a row leaves the viewed row as it was.
    static void SetData(int num);
    // Registers the passive bonuses of every owned skin and refreshes the avatar's speed and power.
    static void StatUpdate();
    // Adds skin `num` to the passive skins (once).
    static void PassivePlayerRegistry(int num);
    static void PassiveCleanWorkerRegistry(int num);

    // Whether the viewed row has the stat (above 0).
    static bool IsIncomeStat();
    static bool IsPlayerPowerUpStat();
    static bool IsPlayerSpeedStat();
    static bool IsAllWorkerPowerUpStat();
    static bool IsAllWorkerSpeedUpStat();
    static bool IsCleanPowerUpStat();
    static bool IsCleanSpeedUpStat();
    static bool IsMaintenancePowerUpStat();
    static bool IsMaintenanceSpeedUpStat();
    static bool IsDeleveryPowerUpStat();
    static bool IsDeleverySpeedUpStat();
    // Whether skin `num` (-1: the viewed row) has a passive avatar speed or cleaner power bonus.
    static bool IsPassivePlayerSpeed(int num);
    static bool IsPassiveCleanWorkerPower(int num);

    // Skin `num`'s stat; -1 answers for the viewed row, a speed stat then as a percentage of the default
    // speed. A number without a row answers 0.
    static float GetPlayerPowerUp(int num);
    static float GetPlayerSpeedUp(int num);
    static float GetAllWorkerPowerUp(int num);
    static float GetAllWorkerSpeedUp(int num);
    static float GetCleanWorkerPowerUp(int num);
    static float GetCleanWorkerSpeedUp(int num);
    static float GetMaintenanceWorkerPowerUp(int num);
    static float GetMaintenanceWorkerSpeedUp(int num);
    static float GetDeleveryWorkerPowerUp(int num);
    static float GetDeleveryWorkerSpeedUp(int num);
    // The viewed row's income share, passive cleaner power, and passive avatar speed as a percentage.
    static float GetIncomeStat();
    static float GetPassiveCleanWorkerPower();
    static float GetModelingPassivePlayerSpeed();

    // A speed bonus `stat` (in percent) as a percentage of `defaultSpeed`.
    static float SpeedPercentage(float stat, float defaultSpeed);

private:
    // Skin `num`'s row, -1 the viewed row; none when there is none.
    static const Row* Find(int num);
    // The stat of skin `num`'s row, or 0.
    static float StatOf(int num, Stat stat);
    // The stat of skin `num`; for the viewed row a speed percentage against `defaultSpeed`.
    static float SpeedOf(int num, Stat stat, float defaultSpeed);
    static bool Has(Stat stat);
    static void Register(int num);
};
