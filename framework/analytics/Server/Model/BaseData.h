/*
 * Holds the fields shared by player records and lists them for a visitor: Describe passes each
 * member with its key to a Field method, which must accept both text and 32-bit integers. The
 * struct fills and checks nothing itself, so whoever builds a record sets the values before it is
 * described.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Orrivane::Analytics::Server::Model {

// What every player record of the log server carries: the day, the installation, the player's play and
// progress, the A/B group and the acquisition.
struct BaseData {
    std::string date;
    std::string install_date;
    std::string country;
    // Integers start at 0 and text starts empty, so a field left unset still has a definite value.
    std::int32_t cohort = 0;
    std::int32_t cohort_play = 0;
    std::string user_id;
    std::string os;
    std::int32_t session_count = 0;
    std::string version;
    std::int32_t playtime_user = 0;
    std::int32_t playtime_device = 0;
    std::int32_t lv_current = 0;
    std::int32_t lv_max = 0;
    std::int32_t stage_current = 0;
    std::int32_t stage_max = 0;
    std::string ab_status;
    std::string ab_config;
    std::int32_t dynamic_tier = 0;
    std::string bundle_id;
    std::string campaign;
    std::string traffic_source;
    std::string device_id;
    // Belongs to the single record, apart from the envelope's own api_v, which comes from
    // LogEnvelope::API_VERSION; left alone, it stays 0.
    std::int32_t api_v = 0;
    std::string adjust_id;

    // The members in declaration order.
    template <typename Fields>
    void Describe(Fields& fields) {
        // A new member needs a line here as well as its declaration, or the visitor will not see
        // it. The keys are written out, so renaming a member does not rename its key.
        fields.Field("date", date);
        fields.Field("install_date", install_date);
        fields.Field("country", country);
        fields.Field("cohort", cohort);
        fields.Field("cohort_play", cohort_play);
        fields.Field("user_id", user_id);
        fields.Field("os", os);
        fields.Field("session_count", session_count);
        fields.Field("version", version);
        fields.Field("playtime_user", playtime_user);
        fields.Field("playtime_device", playtime_device);
        fields.Field("lv_current", lv_current);
        fields.Field("lv_max", lv_max);
        fields.Field("stage_current", stage_current);
        fields.Field("stage_max", stage_max);
        fields.Field("ab_status", ab_status);
        fields.Field("ab_config", ab_config);
        fields.Field("dynamic_tier", dynamic_tier);
        fields.Field("bundle_id", bundle_id);
        fields.Field("campaign", campaign);
        fields.Field("traffic_source", traffic_source);
        fields.Field("device_id", device_id);
        fields.Field("api_v", api_v);
        fields.Field("adjust_id", adjust_id);
    }
};

}  // namespace Orrivane::Analytics::Server::Model
