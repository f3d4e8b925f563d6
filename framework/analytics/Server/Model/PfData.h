/*
 * Holds a frame-rate measurement with the app, device and player figures around it, and hands each
 * member under its own name to the visitor given to Describe. It extends no base record, unlike
 * the neighbouring model types, so its members are all listed here.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Orrivane::Analytics::Server::Model {

// One measurement window of the frame rate, with the device it ran on.
struct PfData {
    std::string date;
    std::string bundle_id;
    std::string os;
    std::string version;
    std::string country;
    // Without a start value, a number in a window not yet filled would be indeterminate.
    std::int32_t min_fps = 0;
    std::int32_t avg_fps = 0;
    std::int32_t max_fps = 0;
    std::int32_t screen_width = 0;
    std::int32_t screen_height = 0;
    std::string device_model;
    std::string os_version;
    std::int32_t playtime = 0;
    std::int32_t lv_current = 0;
    std::int32_t api_v = 0;

    // The members in declaration order.
    template <typename Fields>
    void Describe(Fields& fields) {
        // Members go by reference, so a visitor can fill them as well as read them.
        fields.Field("date", date);
        fields.Field("bundle_id", bundle_id);
        fields.Field("os", os);
        fields.Field("version", version);
        fields.Field("country", country);
        fields.Field("min_fps", min_fps);
        fields.Field("avg_fps", avg_fps);
        fields.Field("max_fps", max_fps);
        fields.Field("screen_width", screen_width);
        fields.Field("screen_height", screen_height);
        fields.Field("device_model", device_model);
        fields.Field("os_version", os_version);
        fields.Field("playtime", playtime);
        fields.Field("lv_current", lv_current);
        fields.Field("api_v", api_v);
    }
};

}  // namespace Orrivane::Analytics::Server::Model
