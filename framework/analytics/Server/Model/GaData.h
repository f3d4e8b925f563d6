#pragma once

#include <cstdint>

#include "framework/analytics/Server/Model/BaseData.h"

namespace Orrivane::Analytics::Server::Model {

// The player's figures that go with a custom event.
struct GaData : BaseData {
    std::int32_t paying_user = 0;
    std::int32_t purchase_count = 0;
    std::int32_t total_rv_views = 0;
    float rv_ad_rev = 0;
    float total_iap_rev = 0;
    float total_iaa_rev = 0;

    // The base members, then these, in declaration order.
    template <typename Fields>
    void Describe(Fields& fields) {
        BaseData::Describe(fields);
        fields.Field("paying_user", paying_user);
        fields.Field("purchase_count", purchase_count);
        fields.Field("total_rv_views", total_rv_views);
        fields.Field("rv_ad_rev", rv_ad_rev);
        fields.Field("total_iap_rev", total_iap_rev);
        fields.Field("total_iaa_rev", total_iaa_rev);
    }
};

}  // namespace Orrivane::Analytics::Server::Model
