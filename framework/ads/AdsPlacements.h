/*
 * Names the game's banner positions and ad placements and pairs each enum member with its text.
 * The EnumMembers overloads are told apart by the type of their argument, whose value is not used,
 * and their tables can be built at compile time. The tables are written by hand beside the enums,
 * so a new member needs an entry in both places.
 */
#pragma once

#include <array>

#include "platform/runtime/records/EnumMember.h"

namespace Orrivane::LaunchOps::Ads {

// Where the game's banner sits.
enum class EBannerPosition { Top = 0, Bottom = 1 };
// The game's interstitial placements; the member's name is the placement text.
enum class EInterstitialPlacement { Unknown = 0, ad_idle = 1 };
// The game's rewarded-video placements; the member's name is the placement text.
enum class ERewardedPlacement {
    // The value of a zero-initialised placement; AdsHelper::RewardedVideo logs an error when it is
    // asked to show it.
    Unknown = 0,
    RVItem = 1,
    Worker_Upgrade = 2,
    Worker_Purchase = 3,
    Player_Power_Upgrade = 4,
    Player_Speed_Upgrade = 5,
    Levelup_Reword = 6,
    Premium_Building = 7,
    Mainplace_Buff = 8,
    Player_Skin_Purchased = 9,
};

constexpr auto EnumMembers(EBannerPosition) {
    using E = EBannerPosition;
    return std::to_array<platform::EnumMember<E>>({{E::Top, "Top"}, {E::Bottom, "Bottom"}});
}

constexpr auto EnumMembers(EInterstitialPlacement) {
    using E = EInterstitialPlacement;
    return std::to_array<platform::EnumMember<E>>({{E::Unknown, "Unknown"}, {E::ad_idle, "ad_idle"}});
}

constexpr auto EnumMembers(ERewardedPlacement) {
    using E = ERewardedPlacement;
    // to_array takes the length from the list, so a new entry needs no count. Each text repeats
    // its member's spelling exactly, as in Levelup_Reword.
    return std::to_array<platform::EnumMember<E>>({{E::Unknown, "Unknown"},
                                                   {E::RVItem, "RVItem"},
                                                   {E::Worker_Upgrade, "Worker_Upgrade"},
                                                   {E::Worker_Purchase, "Worker_Purchase"},
                                                   {E::Player_Power_Upgrade, "Player_Power_Upgrade"},
                                                   {E::Player_Speed_Upgrade, "Player_Speed_Upgrade"},
                                                   {E::Levelup_Reword, "Levelup_Reword"},
                                                   {E::Premium_Building, "Premium_Building"},
                                                   {E::Mainplace_Buff, "Mainplace_Buff"},
                                                   {E::Player_Skin_Purchased, "Player_Skin_Purchased"}});
}

}  // namespace Orrivane::LaunchOps::Ads
