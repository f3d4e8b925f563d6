/*
 * Works out what a skin costs, how that is worded and whether the player's stage allows it. It
 * keeps no state of its own; the stage check reads the user record on each call, so its answer can
 * change as the player advances.
 */
#include "game/interface/skins/shop/SkinPrice.h"

#include <algorithm>
#include <cctype>

#include "game/data/boot/DataManager.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::UI {

int SkinPrice::PassTicketPrice(const DB::PlayerSkinData& skin, int videoCount, int perVideo) {
    // With a cost of 10 and 3 off per video, two videos leave 4 and four leave 0 instead of -2.
    return std::max(0, skin.costPassTicket - videoCount * perVideo);
}

std::string SkinPrice::VideoProgress(int videoCount, int costVideo) {
    return std::to_string(videoCount) + "/" + std::to_string(costVideo);
}

std::string SkinPrice::RequireLabel(Enums::Stage stage) {
    const std::string name = platform::Enum<Enums::Stage>::Name(stage);
    // The name is cut at its first digit, so "Stage12" becomes "Stage" and "12" and ends up as
    // "STAGE 12". A name without digits is only put in capitals.
    const auto digits =
        std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
    std::string label(name.begin(), digits);
    if (digits != name.end()) {
        label += " " + std::string(digits, name.end());
    }
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return label;
}

bool SkinPrice::StageReached(Enums::Stage stage) {
    return DB::DataManager::user.progressStage >= stage;
}

bool SkinPrice::IsFree(const DB::PlayerSkinData& skin) {
    return skin.costPassTicket == 0 && skin.costVideo == 0;
}

}  // namespace TALMERIX::UI
