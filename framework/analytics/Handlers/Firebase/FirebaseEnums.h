/*
 * Holds the event and action identifiers of the analytics handlers together with the texts they
 * are sent as. Handlers pass the enumerators around, and FirebaseHelper turns them into text
 * through platform::Enum just before sending. An enumerator and its table entry therefore have to
 * be changed together.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/Enum.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The app-analytics events, sent by their names.
enum class EFirebaseEvent : std::int32_t {
    ad_interstitial = 0,
    ad_rewarded = 1,
    ad_banner = 2,
    ad_impression_invalid = 3,
    ad_native = 4,
    ad_openad = 5,
    level_start = 6,
    level_end = 7,
    tutorial_complete = 8,
    earn_virtual_currency = 9,
    spend_virtual_currency = 10,
};

// The actions of the app-analytics ad events, sent by their names.
enum class EFirebaseAction : std::int32_t {
    load = 0,
    // The fail_ actions go out through SendFailEvent, so their events carry the error's source and
    // code in place of "is_first".
    fail_load = 1,
    loaded = 2,
    prompt = 3,
    start = 4,
    fail_start = 5,
    // Show sends the kind's showAction, not necessarily this one: interstitials set it to
    // `complete`, so their shows and completions arrive under the same action.
    show = 6,
    fail_show = 7,
    complete = 8,
    fail_complete = 9,
    click = 10,
    revenue_paid = 11,
};

// The unnamed argument carries no information; its type alone selects this overload over the one
// for EFirebaseAction.
constexpr auto EnumMembers(EFirebaseEvent) {
    using E = EFirebaseEvent;
    // A new event needs a pair here besides its enumerator, which has no text of its own.
    // std::to_array takes the length from the list, so there is no count to keep in step.
    return std::to_array<platform::EnumMember<E>>({{E::ad_interstitial, "ad_interstitial"},
                                                   {E::ad_rewarded, "ad_rewarded"},
                                                   {E::ad_banner, "ad_banner"},
                                                   {E::ad_impression_invalid, "ad_impression_invalid"},
                                                   {E::ad_native, "ad_native"},
                                                   {E::ad_openad, "ad_openad"},
                                                   {E::level_start, "level_start"},
                                                   {E::level_end, "level_end"},
                                                   {E::tutorial_complete, "tutorial_complete"},
                                                   {E::earn_virtual_currency, "earn_virtual_currency"},
                                                   {E::spend_virtual_currency, "spend_virtual_currency"}});
}

constexpr auto EnumMembers(EFirebaseAction) {
    using E = EFirebaseAction;
    // These texts become the value of the "action" parameter, for example "click" for E::click.
    // Changing one changes the data the service receives, even though the code still compiles.
    return std::to_array<platform::EnumMember<E>>({{E::load, "load"},
                                                   {E::fail_load, "fail_load"},
                                                   {E::loaded, "loaded"},
                                                   {E::prompt, "prompt"},
                                                   {E::start, "start"},
                                                   {E::fail_start, "fail_start"},
                                                   {E::show, "show"},
                                                   {E::fail_show, "fail_show"},
                                                   {E::complete, "complete"},
                                                   {E::fail_complete, "fail_complete"},
                                                   {E::click, "click"},
                                                   {E::revenue_paid, "revenue_paid"}});
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
