#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/objects/Event.h"
#include "platform/runtime/maths/BigInteger.h"
#include "platform/runtime/time/DateTime.h"

namespace Orrivane::Core {

// The publisher's own record of the player, apart from the game's save state: the flags ads depend on,
// the counters analytics reports and the generic fields of the publisher's template. One record in the
// file "UserData" and one big integer in "UserData_BigCoin", both encoded. Setters only mark the profile
// changed; Save writes.
class User {
public:
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;
    static constexpr const char* FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    // The record, in the order of its JSON text.
    struct UserData {
        static constexpr const char* FILE_NAME = "UserData";

        // Score.
        int score = 0;
        // Last ranking.
        int last_ranking = 0;
        // Analytics user id.
        std::string fb_id;
        // Chosen colour; -1 for none.
        int color = -1;
        // Chosen skin; -1 for none.
        int skin = -1;
        // Chosen item; -1 for none.
        int item = -1;
        // Coins.
        int coin = 0;
        // Keys.
        int key = 0;
        // Stage counter.
        int stage = 1;
        // Current-stage counter.
        int cur_stage = 1;
        // Level.
        int level = 1;
        // Completed purchases.
        int purchaseCount = 0;
        // Total purchase revenue.
        float totalIapRev = 0;
        // Total ad revenue.
        float totalIaaRev = 0;
        // Revenue of the last rewarded video.
        float lastRvRev = 0;
        // Ad impressions.
        int adimpressionCount = 0;
        // Rewarded-video impressions.
        int rvimpressionCount = 0;
        // Interstitial impressions.
        int isimpressionCount = 0;
        // Nickname.
        std::string nick_name;
        // Country.
        std::string country = "US";
        // Local creation time, en-US general form.
        std::string createTime;
        // Local time of the last write, same form.
        std::string updateTime;
        // Total count per banner id.
        std::vector<int> banner_total_cnt = std::vector<int>(BANNER_ID_MAX + 1);
        // Today's count per banner id.
        std::vector<int> banner_daily_cnt = std::vector<int>(BANNER_ID_MAX + 1);
        // Day of month of the daily count per banner id.
        std::vector<int> banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
        // Pieces per skin id.
        std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
        // Unlocked per skin id.
        std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
        // Found per skin id.
        std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
        // Country unlocked.
        bool is_country_unlocked = false;
        // A rewarded video was shown.
        bool is_reward_shown = false;
        // Ads removed.
        bool no_ads = false;
        // Coins of the round.
        int roundCoin = 0;
        // App-open ads allowed at start.
        bool isOnOpenAppAds = false;
        // Local time minus UTC in hours, as text.
        std::string timeOffsetStr;

        // The record from "UserData" or its previous good copy; a new one (written at once) when neither is
        // usable. Values that could not be read keep their defaults and values out of range are clamped,
        // each with a warning; the file as read is then kept aside and the repaired record written.
        static UserData LoadFromLocal();
        // Stamps updateTime and writes the record; false when the file could not be written.
        bool SaveToLocal();

        // The fields of the JSON text, in its order.
        template <typename Fields>
        void Describe(Fields& fields);

    private:
        friend class User;
        // Reads a stored (encoded) text over this record; answers what could not be read or was clamped.
        std::vector<std::string> Read(const std::string& stored);
        // Local time minus UTC in hours, parsed from timeOffsetStr at every load; not part of the text.
        double timeOffset = 0;
    };

    // Called with the stored coins after every change.
    static inline platform::Event<int> OnChangedCoinEvent;
    // Called with the stored big coins after every change.
    static inline std::vector<std::function<void(const platform::BigInteger&)>> OnChangeBigCoinEvent;
    // Called when the no-ads flag changed.
    static inline std::function<void()> RefreshNoAds;
    // When the last full-screen ad closed, for the interval between interstitials: seconds on the engine's
    // real-time clock (Time::realtimeSinceStartupAsDouble), which a change of the device's clock cannot move.
    // The start of the process until the first ad closes; kept in memory only.
    static inline double LastAdTime = 0.0;

    // Loads the record when `dataClear` or none is loaded, then the big coins (0 when missing or damaged).
    static void Init(bool dataClear);
    // Whether a record is loaded.
    static bool IsInitialize();
    // Writes both files when something changed; a failed write keeps the change for the next Save.
    static void Save();

    // Ads removed.
    static bool NoAds();
    static void set_NoAds(bool value);
    // App-open ads allowed at start.
    static bool IsOnOpenAppAds();
    static void set_IsOnOpenAppAds(bool value);
    // The stage counter; nothing in the game moves it from 1.
    static int Stage();
    static void set_Stage(int value);
    // The current-stage counter.
    static int CurStage();
    static void set_CurStage(int value);
    // The level.
    static int Level();
    static void set_Level(int value);
    // The analytics user id; nullopt while no record is loaded. Only the first non-empty id is kept.
    static std::optional<std::string> FIREBASE_UID();
    static void set_FIREBASE_UID(const std::string& value);
    // Coins, never negative.
    static int Coin();
    static void set_Coin(int value);
    // Coins of the round, never negative.
    static int RoundCoin();
    static void set_RoundCoin(int value);
    // Keys, never negative.
    static int Key();
    static void set_Key(int value);
    // Big coins, never negative.
    static const platform::BigInteger& BigCoin();
    static void set_BigCoin(const platform::BigInteger& value);
    // Coins lost last, kept in memory only.
    static int LastLoseCoin();
    static void set_LastLoseCoin(int value);
    // Score.
    static int Score();
    static void set_Score(int value);
    // Last ranking.
    static int LastRanking();
    static void set_LastRanking(int value);
    // Nickname.
    static std::string NickName();
    static void set_NickName(const std::string& value);
    // Country.
    static std::string Country();
    static void set_Country(const std::string& value);
    // Chosen skin.
    static int Skin();
    static void set_Skin(int value);
    // Chosen item.
    static int Item();
    static void set_Item(int value);
    // Chosen colour.
    static int Color();
    static void set_Color(int value);
    // Country unlocked.
    static bool IsCountryUnlocked();
    static void set_IsCountryUnlocked(bool value);
    // A rewarded video was shown.
    static bool IsRewardShown();
    static void set_IsRewardShown(bool value);
    // Completed purchases.
    static int PurchaseCount();
    static void set_PurchaseCount(int value);
    // Total purchase revenue.
    static float TotalIapRev();
    static void set_TotalIapRev(float value);
    // Total ad revenue.
    static float TotalIaaRev();
    static void set_TotalIaaRev(float value);
    // Revenue of the last rewarded video.
    static float LastRvRev();
    static void set_LastRvRev(float value);
    // Ad impressions.
    static int AdImpressionCount();
    static void set_AdImpressionCount(int value);
    // Rewarded-video impressions.
    static int RvImpressionCount();
    static void set_RvImpressionCount(int value);
    // Interstitial impressions.
    static int IsImpressionCount();
    static void set_IsImpressionCount(int value);
    // Now in UTC.
    static platform::DateTime UtcNow();
    // UTC now shifted by the record's time offset.
    static platform::DateTime LocalNow();

    // Pieces of a skin; 0 past the end.
    static int GetSkinCnt(int id);
    // Whether a skin was found; false past the end.
    static bool IsSkinFound(int id);
    // Whether a skin is unlocked; false past the end.
    static bool IsSkinUnlocked(int id);
    // Adds pieces to a skin, growing the list up to `id`.
    static void IncreaseSkinCnt(int id, int val);
    // Marks a skin found, growing the list up to `id`.
    static void SetSkinFound(int id);
    // Marks a skin unlocked, growing the list up to `id`.
    static void SetSkinUnlocked(int id);
    // Unlocks every skin.
    static void SetSkinUnlockedAll();

    // Total count of a banner; 0 past the end.
    static int GetBannerCount(int id);
    // Today's count of a banner, starting a new day's count when the day changed; 0 past the end.
    static int GetDailyBannerCount(int id);
    // Counts one showing of a banner in its total and today's count.
    static void IncreaseBannerCount(int id);

private:
    // The loaded record, loading it first when none is.
    static UserData& Data();
    // Stores a value and marks the profile changed.
    template <typename T>
    static void Store(T& field, const T& value);
    // Starts a new day's count of a banner when the stored day is not today.
    static void ResetDailyBanner(int id);

    static inline std::optional<UserData> data_;
    static inline bool isDirty_ = false;
    static inline int lastLoseCoin_ = 0;
    static inline platform::BigInteger bigCoin_;
};

template <typename Fields>
void User::UserData::Describe(Fields& fields) {
    fields.Field("score", score);
    fields.Field("last_ranking", last_ranking);
    fields.Field("fb_id", fb_id);
    fields.Field("color", color);
    fields.Field("skin", skin);
    fields.Field("item", item);
    fields.Field("coin", coin);
    fields.Field("key", key);
    fields.Field("stage", stage);
    fields.Field("cur_stage", cur_stage);
    fields.Field("level", level);
    fields.Field("purchaseCount", purchaseCount);
    fields.Field("totalIapRev", totalIapRev);
    fields.Field("totalIaaRev", totalIaaRev);
    fields.Field("lastRvRev", lastRvRev);
    fields.Field("adimpressionCount", adimpressionCount);
    fields.Field("rvimpressionCount", rvimpressionCount);
    fields.Field("isimpressionCount", isimpressionCount);
    fields.Field("nick_name", nick_name);
    fields.Field("country", country);
    fields.Field("createTime", createTime);
    fields.Field("updateTime", updateTime);
    fields.Field("banner_total_cnt", banner_total_cnt);
    fields.Field("banner_daily_cnt", banner_daily_cnt);
    fields.Field("banner_daily_time", banner_daily_time);
    fields.Field("skin_piece_cnt", skin_piece_cnt);
    fields.Field("skin_unlock", skin_unlock);
    fields.Field("skin_find", skin_find);
    fields.Field("is_country_unlocked", is_country_unlocked);
    fields.Field("is_reward_shown", is_reward_shown);
    fields.Field("no_ads", no_ads);
    fields.Field("roundCoin", roundCoin);
    fields.Field("isOnOpenAppAds", isOnOpenAppAds);
    fields.Field("timeOffsetStr", timeOffsetStr);
}

}  // namespace Orrivane::Core
