/*
 * Numbers the store products and gives each number a text name. The catalogue parser lowers these
 * names and compares them with the name part of a store id, so "noadspack" finds NoAdsPack.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// The store products by the names the shop table keys its rows with.
enum class EProductName : std::int32_t {
    // Doubles as the parser's "no match" answer, and the parser skips it when searching.
    Unknown = 0,
    NoAds = 1,
    PassTicketTier1 = 2,
    PassTicketTier2 = 3,
    PassTicketTier3 = 4,
    PassTicketTier4 = 5,
    PassTicketTier5 = 6,
    PassTicketTier6 = 7,
    NoAds2 = 8,
    NoAdsPack = 9,
    StarterPack = 10,
    PremiumPack = 11,
};

// Changing a text here changes which store ids parse, even when the enumerator itself keeps its
// number.
constexpr auto EnumMembers(EProductName) {
    using E = EProductName;
    return std::to_array<platform::EnumMember<E>>({
        {E::Unknown, "Unknown"},
        {E::NoAds, "NoAds"},
        {E::PassTicketTier1, "PassTicketTier1"},
        {E::PassTicketTier2, "PassTicketTier2"},
        {E::PassTicketTier3, "PassTicketTier3"},
        {E::PassTicketTier4, "PassTicketTier4"},
        {E::PassTicketTier5, "PassTicketTier5"},
        {E::PassTicketTier6, "PassTicketTier6"},
        {E::NoAds2, "NoAds2"},
        {E::NoAdsPack, "NoAdsPack"},
        {E::StarterPack, "StarterPack"},
        {E::PremiumPack, "PremiumPack"},
    });
}

}  // namespace Orrivane::LaunchOps::IAP_v2
