#pragma once

#include <string>

#include "game/data/tables/rows/PlayerSkinData.h"

namespace TALMERIX::UI {

// What a skin card shows of its prices: the pass-ticket price lowered by each watched video, the video
// progress and the stage the skin waits for.
class SkinPrice {
public:
    // Pass tickets taken off the price per watched video, unless a card says otherwise.
    static constexpr int kPassTicketCost = 3;

    // `costPassTicket` less `perVideo` for each of `videoCount` videos; never below 0.
    static int PassTicketPrice(const DB::PlayerSkinData& skin, int videoCount, int perVideo);
    // "watched/needed".
    static std::string VideoProgress(int videoCount, int costVideo);
    // "Stage3" as "STAGE 3".
    static std::string RequireLabel(Enums::Stage stage);
    // Whether the player's furthest stage is at or beyond `stage`.
    static bool StageReached(Enums::Stage stage);
    // Whether the skin is given away once its stage is reached: it costs neither pass tickets nor videos.
    static bool IsFree(const DB::PlayerSkinData& skin);
};

}  // namespace TALMERIX::UI
