#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One bid request of the header bidder: a video or banner slot of a size.
struct BidRequest {
    std::string slotId{};
    int width = 0;
    int height = 0;
    // True for full-screen video slots, false for banners.
    bool video = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BidRequest, slotId, width, height, video)

}  // namespace platform
