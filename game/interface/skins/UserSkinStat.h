#pragma once

#include <vector>

#include "game/data/tables/rows/PlayerSkinData.h"

// The avatar's skin bonuses: the bonuses of the skin it wears and the passive bonuses of every owned skin.
class UserSkinStat {
public:
    // The owned skins whose passive bonuses apply; rows are only ever added.
    static inline std::vector<TALMERIX::DB::PlayerSkinData> passivedatas;

    // Registers the passive bonuses of every owned skin and refreshes the avatar's speed and power.
    static void StatUpdate();
    // The avatar speed bonus of skin `num`, in hundredths.
    static float GetPlayerSpeedUp(int num);
    // Whether skin `num` has a passive avatar speed or cleaner power bonus.
    static bool IsPassivePlayerSpeed(int num);
    static bool IsPassiveCleanWorkerPower(int num);
    // Adds skin `num` to the passive skins (once).
    static void PassivePlayerRegistry(int num);
    static void PassiveCleanWorkerRegistry(int num);

private:
    // Skin `num`'s row, or none.
    static const TALMERIX::DB::PlayerSkinData* Row(int num);
    static void Register(int num);
};
