#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/ordered_map.hpp>

#include "game/data/saves/DBClass.h"
#include "game/data/vocabulary/Enums.h"
#include "game/data/vocabulary/GoodsType.h"

namespace TALMERIX::DB {

// The player record, saved as "User": currencies, stages, star levels, skins, upgrades and flags.
// Currency changes stay in memory until the next save of this record.
class User : public DBClass {
public:
    // One skin of the player-skin table and how far the player is toward it.
    class UserSkinData {
    public:
        // The `num` of the skin's table row.
        std::string keyCode;
        // Not yet owned.
        bool isLocked = true;
        // Rewarded videos watched toward the skin.
        int currentVideoCount = 0;

        // The saved members, in file order.
        template <typename Fields>
        void Describe(Fields& fields) {
            fields.Field("keyCode", keyCode);
            fields.Field("isLocked", isLocked);
            fields.Field("currentVideoCount", currentVideoCount);
        }
    };

    // Star level and points of one stage.
    class StageStarData {
    public:
        // The stage was placed at its maximum level by the save correction or the cheat panel.
        bool LevelMax = false;
        // The stage's star level, from 1.
        int StarLevel = 1;
        // Star points gathered on the stage so far.
        int StarPoint = 0;

        // The saved members, in file order.
        template <typename Fields>
        void Describe(Fields& fields) {
            fields.Field("LevelMax", LevelMax);
            fields.Field("StarLevel", StarLevel);
            fields.Field("StarPoint", StarPoint);
        }
    };

    // Money of each stage, by stage value; padded to seven on first use.
    std::vector<float> stageMoneys;
    // Pass tickets, the premium currency.
    float passTicket = 0.0f;
    // Candy, the upgrade currency.
    float candy = 0.0f;
    // The selected skin: its position in `userHasSkinList`.
    int currentSkinNum = 0;
    // One entry per row of the player-skin table, in skin-number order.
    std::vector<UserSkinData> userHasSkinList;
    // The furthest stage reached.
    Enums::Stage progressStage = Enums::Stage::Stage1;
    // The stage being played.
    Enums::Stage SelectedStage = Enums::Stage::Stage1;
    // Star points of the first level of Stage1 when the record was made; nothing reads it later.
    int MaxStarPoint = 0;
    // Star points from before per-stage levels.
    int StarPoint = 0;
    // Star level from before per-stage levels; above 1 marks a save that still needs conversion.
    int StarLevel = 0;
    // The follow reward of the video network was taken.
    bool YoutubeClick = false;
    // The follow reward of the photo network was taken.
    bool InstagramClick = false;
    // The follow reward of the short-video network was taken.
    bool TikTokClick = false;
    // The premium ride was bought.
    bool premiumIAP = false;
    // Application version for which the save was last brought up to date.
    std::string Version;
    // Level of each candy upgrade.
    nlohmann::ordered_map<Enums::Upgrade, int> UpgradeLevelInfo;
    // Star level and points per stage.
    nlohmann::ordered_map<Enums::Stage, StageStarData> stageStarData;

    // Runs after every candy change (the upgrade button listens while shown); not saved.
    std::function<void()> OnCandyCountChanged;
    // How a currency change reaches the HUD counters; the HUD installs it, and without one nothing shows.
    static inline std::function<void(GoodsType)> HudCounterChanged;

    // The saved members, in file order.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("stageMoneys", stageMoneys);
        fields.Field("passTicket", passTicket);
        fields.Field("candy", candy);
        fields.Field("currentSkinNum", currentSkinNum);
        fields.Field("userHasSkinList", userHasSkinList);
        fields.Field("progressStage", progressStage);
        fields.Field("SelectedStage", SelectedStage);
        fields.Field("MaxStarPoint", MaxStarPoint);
        fields.Field("StarPoint", StarPoint);
        fields.Field("StarLevel", StarLevel);
        fields.Field("YoutubeClick", YoutubeClick);
        fields.Field("InstagramClick", InstagramClick);
        fields.Field("TikTokClick", TikTokClick);
        fields.Field("premiumIAP", premiumIAP);
        fields.Field("Version", Version);
        fields.Field("UpgradeLevelInfo", UpgradeLevelInfo);
        fields.Field("stageStarData", stageStarData);
    }

    // The money list, padded with zeros to one entry per stage.
    std::vector<float>& stageMoney();
    // The selected stage's money.
    float StageMoney();
    // Sets the selected stage's money and refreshes the HUD.
    void set_StageMoney(float value);
    // Pass tickets.
    float PassTicket() const { return passTicket; }
    // Sets the pass tickets and refreshes the HUD.
    void set_PassTicket(float value);
    // Candy.
    float Candy() const { return candy; }
    // Sets the candy, tells `OnCandyCountChanged`, then refreshes the HUD.
    void set_Candy(float value);

    // Adds to the selected stage's money through its setter (the cheat panel's grant).
    void AddMoney(int amount);
    // Adds bought money to the furthest stage reached, which is the one the purchase was for.
    void SetMoney(int amount);
    // Adds a stage's last-level reward to that stage's money; no HUD refresh.
    void SetNextStageMoney(int stage, int reward);

    // The selected stage's star level; 1 without an entry.
    int StageLevel() const;
    // The selected stage's star points; 0 without an entry.
    int StagePoint() const;
    // The star points that complete the selected stage's current level, from its level table; 2 when the
    // table has no row for the level.
    int StageMaxPoint() const;
    // Adds star points to the selected stage while it is below the stage's last level; at the last level
    // they are dropped.
    void GetStarPoint(int points);
    // Raises the selected stage's star level by one and saves this record.
    void LevelUp();

    // Brings stage and skin numbers read from a file back into range, with an error log for each.
    void ClampToKnownRanges();

private:
    void SetAmount(GoodsType type, float amount);
    void Refresh(GoodsType type) const;
    float* MoneyAt(int stage);
    StageStarData& SelectedStar();
    static Enums::Stage ClampStage(Enums::Stage stage, const char* member);
};

}  // namespace TALMERIX::DB
