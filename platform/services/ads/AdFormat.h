#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// The kinds of ad the mediation SDK serves: two full-screen kinds and two views that stay on screen.
enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

NLOHMANN_JSON_SERIALIZE_ENUM(AdFormat, {{AdFormat::Interstitial, "interstitial"},
                                        {AdFormat::Rewarded, "rewarded"},
                                        {AdFormat::Banner, "banner"},
                                        {AdFormat::MRec, "mrec"}})

// Where an ad view (banner, medium rectangle) sits on the screen.
enum class AdViewPosition { TopCenter, BottomCenter, TopLeft, TopRight, BottomLeft, BottomRight };

NLOHMANN_JSON_SERIALIZE_ENUM(AdViewPosition, {{AdViewPosition::TopCenter, "TopCenter"},
                                              {AdViewPosition::BottomCenter, "BottomCenter"},
                                              {AdViewPosition::TopLeft, "TopLeft"},
                                              {AdViewPosition::TopRight, "TopRight"},
                                              {AdViewPosition::BottomLeft, "BottomLeft"},
                                              {AdViewPosition::BottomRight, "BottomRight"}})

}  // namespace platform
