#pragma once

#include <string>

#include "framework/app/statics/Data.h"

namespace Orrivane::Statics {

// One remote-configuration entry. Values are always texts; every reader parses its own with a fallback.
struct RemoteConfig : Data {
    static constexpr const char* TypeName = "RemoteConfig";
    static constexpr const char* IS_ON = "IS_ON";
    static constexpr const char* IS_N_SECSHOW = "IS_N_SECSHOW";
    static constexpr const char* IS_START_LV = "IS_START_LV";
    static constexpr const char* IS_INTERVAL = "IS_INTERVAL";
    static constexpr const char* PD_ON = "PD_ON";
    static constexpr const char* PD_INTERVAL = "PD_INTERVAL";
    static constexpr const char* AO_MV = "AO_MV";
    static constexpr const char* IAP_CIS = "IAP_CIS";
    static constexpr const char* ADS_NR = "ADS_NR";
    static constexpr const char* USPATH_A = "USPATH_A";
    static constexpr const char* USPATH_I = "USPATH_I";
    static constexpr const char* DISWP_G_ID = "DISWP_G_ID";
    static constexpr const char* DISWP_P_I = "DISWP_P_I";
    static constexpr const char* DISWP_P_A = "DISWP_P_A";

    // The configured value.
    std::string value;

    // The fields of a row.
    template <typename Fields>
    void Describe(Fields& fields) {
        Data::Describe(fields);
        fields.Field("value", value);
    }
};

}  // namespace Orrivane::Statics
