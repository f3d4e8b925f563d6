/*
 * Defines three enumerations with fixed integer values and pairs each with a constexpr table of
 * its enumerators and their texts. The tables are overloads of one function, selected by the type
 * of an argument whose value is not read. Enumeration and table are written separately, so a new
 * enumerator needs its own table entry, and a renamed one needs its text changed too.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/Enum.h"

namespace Orrivane::Core::AnalyticsV2 {

// Which ads SDK reported an error.
enum class EErrorFromType : std::int32_t { Unknown = 0, MaxSdk = 1, Admob = 2, LevelPlay = 3 };

// The steps of the interstitial decision, reported as custom events by their names.
enum class EInterstitialAdsFunnel : std::int32_t {
    // The values run from 0 to 11 in step order, and a number inside a name equals that step's
    // value, so a step put in between would break that match for those after it.
    ADFN_ISC_S = 0,
    ADFN_ISC_1_CHECK = 1,
    ADFN_ISC_2_ON = 2,
    ADFN_ISC_3_LV = 3,
    ADFN_ISC_4_INTER = 4,
    ADFN_ISC_5_N_N = 5,
    ADFN_ISC_6_TRY = 6,
    ADFN_ISC_7_CALLBACK = 7,
    ADFN_ISC_8_ID = 8,
    ADFN_ISC_9_READY = 9,
    ADFN_ISC_10_CALL = 10,
    ADFN_ISC_E = 11,
};

// The analytics services by name.
enum class EThirdParty : std::int32_t { Unknown = 0, GameAnalytics = 1, Firebase = 2 };

// It sits in the enumeration's own namespace, so argument-dependent lookup can find it from a call
// elsewhere that passes the enumeration.
constexpr auto EnumMembers(EErrorFromType) {
    using E = EErrorFromType;
    return std::to_array<platform::EnumMember<E>>(
        {{E::Unknown, "Unknown"}, {E::MaxSdk, "MaxSdk"}, {E::Admob, "Admob"}, {E::LevelPlay, "LevelPlay"}});
}

constexpr auto EnumMembers(EInterstitialAdsFunnel) {
    using E = EInterstitialAdsFunnel;
    // The array length is deduced from the list, so leaving a step out still compiles.
    return std::to_array<platform::EnumMember<E>>({{E::ADFN_ISC_S, "ADFN_ISC_S"},
                                                   {E::ADFN_ISC_1_CHECK, "ADFN_ISC_1_CHECK"},
                                                   {E::ADFN_ISC_2_ON, "ADFN_ISC_2_ON"},
                                                   {E::ADFN_ISC_3_LV, "ADFN_ISC_3_LV"},
                                                   {E::ADFN_ISC_4_INTER, "ADFN_ISC_4_INTER"},
                                                   {E::ADFN_ISC_5_N_N, "ADFN_ISC_5_N_N"},
                                                   {E::ADFN_ISC_6_TRY, "ADFN_ISC_6_TRY"},
                                                   {E::ADFN_ISC_7_CALLBACK, "ADFN_ISC_7_CALLBACK"},
                                                   {E::ADFN_ISC_8_ID, "ADFN_ISC_8_ID"},
                                                   {E::ADFN_ISC_9_READY, "ADFN_ISC_9_READY"},
                                                   {E::ADFN_ISC_10_CALL, "ADFN_ISC_10_CALL"},
                                                   {E::ADFN_ISC_E, "ADFN_ISC_E"}});
}

constexpr auto EnumMembers(EThirdParty) {
    using E = EThirdParty;
    return std::to_array<platform::EnumMember<E>>(
        {{E::Unknown, "Unknown"}, {E::GameAnalytics, "GameAnalytics"}, {E::Firebase, "Firebase"}});
}

}  // namespace Orrivane::Core::AnalyticsV2
