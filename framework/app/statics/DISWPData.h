#pragma once

#include "framework/app/statics/Data.h"

namespace Orrivane::Statics {

// One row of the dynamic-interval interstitial sheet, read by id by its schedule.
struct DISWPData : Data {
    static constexpr const char* TypeName = "DISWPData";

    // How many consecutive intervals the row covers.
    int count = 0;
    // Day of play the row belongs to.
    int day = 0;
    // Test group the row belongs to.
    int group = 0;
    // Length of each of those intervals, whole seconds.
    int interval = 0;
    // How many of the row's interstitials get the reward popup.
    int number_of_popup_shown = 0;
    // Position of the row within its day.
    int order = 0;
    // Reward offered by the popup before each of those interstitials.
    int reward_amount = 0;

    // The fields of a row.
    template <typename Fields>
    void Describe(Fields& fields) {
        Data::Describe(fields);
        fields.Field("count", count);
        fields.Field("day", day);
        fields.Field("group", group);
        fields.Field("interval", interval);
        fields.Field("number_of_popup_shown", number_of_popup_shown);
        fields.Field("order", order);
        fields.Field("reward_amount", reward_amount);
    }
};

}  // namespace Orrivane::Statics
