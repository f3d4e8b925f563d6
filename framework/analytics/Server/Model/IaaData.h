/*
 * Carries the details of a paid ad impression and names them, after the base members, to whatever
 * visitor is given to Describe.
 */
#pragma once

#include <string>

#include "framework/analytics/Server/Model/BaseData.h"

namespace Orrivane::Analytics::Server::Model {

// One paid ad impression.
struct IaaData : BaseData {
    std::string ad_format;
    std::string placement;
    std::string ad_unit_id;
    std::string idfa;
    std::string idfv;
    std::string network;
    std::string ad_placement;
    std::string waterfall;
    // The one number here needs a start value; the strings start empty by themselves.
    float revenue = 0;

    // The base members, then these, in declaration order.
    template <typename Fields>
    void Describe(Fields& fields) {
        // Qualified, because this Describe hides the inherited one and a plain call would recurse.
        BaseData::Describe(fields);
        fields.Field("ad_format", ad_format);
        fields.Field("placement", placement);
        fields.Field("ad_unit_id", ad_unit_id);
        fields.Field("idfa", idfa);
        fields.Field("idfv", idfv);
        fields.Field("network", network);
        fields.Field("ad_placement", ad_placement);
        fields.Field("waterfall", waterfall);
        fields.Field("revenue", revenue);
    }
};

}  // namespace Orrivane::Analytics::Server::Model
