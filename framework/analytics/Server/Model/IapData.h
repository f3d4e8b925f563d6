#pragma once

#include <cstdint>
#include <string>

#include "framework/analytics/Server/Model/BaseData.h"

namespace Orrivane::Analytics::Server::Model {

// One completed purchase.
struct IapData : BaseData {
    std::string category;
    std::string pid;
    float price = 0;
    // The player's purchases, this one included.
    std::int32_t count = 0;

    // The base members, then these, in declaration order.
    template <typename Fields>
    void Describe(Fields& fields) {
        BaseData::Describe(fields);
        fields.Field("category", category);
        fields.Field("pid", pid);
        fields.Field("price", price);
        fields.Field("count", count);
    }
};

}  // namespace Orrivane::Analytics::Server::Model
