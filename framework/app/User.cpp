/*
 * Keeps the player's profile in memory as one record loaded on demand, with the big coins beside
 * it in a file of their own. Loading repairs out-of-range numbers, fills in empty banner lists and
 * a missing time offset, and writes the record back at once if anything changed. Later changes to
 * saved values stay in memory and raise a shared dirty flag until Save writes both files. Daily
 * banner counts carry a day mark, so even reading one can change the record.
 */
#include "framework/app/User.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/app/ExtensionMethod.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/util/CollectionExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/JsonRecord.h"
#include "platform/runtime/text/Number.h"

namespace Orrivane::Core {

using platform::BigInteger;
using platform::DateTime;
using Util::CollectionExtensions;

namespace {

// Answers nullopt for an acceptable text and a reason otherwise. Parsing runs without exceptions,
// so malformed text gives a discarded value, which is not an object and fails the same test.
std::optional<std::string> CheckProfile(const std::string& json) {
    if (nlohmann::json::parse(json, nullptr, false).is_object()) {
        return std::nullopt;
    }
    return "it is not a JSON object";
}

// A count or amount the profile keeps is never negative, and a revenue is a finite number.
void ClampAtZero(int& value, const char* member, std::vector<std::string>& problems) {
    if (value < 0) {
        problems.push_back(std::string(member) + " " + std::to_string(value) + " is negative; it becomes 0");
        value = 0;
    }
}

void ClampRevenue(float& value, const char* member, std::vector<std::string>& problems) {
    // The finite check is needed beside the comparison, because NaN < 0 is false and would let NaN
    // through.
    if (!std::isfinite(value) || value < 0) {
        problems.push_back(std::string(member) + " " + platform::Number::ToString(value) +
                           " is not a revenue; it becomes 0");
        value = 0;
    }
}

}  // namespace

User::UserData User::UserData::LoadFromLocal() {
    UserData record;
    // Emptied so that the size check further down can tell whether the stored text supplied the
    // banner lists.
    record.banner_total_cnt.clear();
    bool changed = false;
    const platform::RecordFile file = FileSaveUtil::Record(FILE_NAME, true, true, CheckProfile);
    const platform::RecordFile::Loaded loaded = file.Load();
    if (loaded.source == platform::RecordFile::Source::New) {
        record = UserData();
        record.createTime = DateTime::Now().ToString();
        changed = true;
    } else if (std::vector<std::string> problems = record.Read(loaded.text); !problems.empty()) {
        for (const std::string& problem : problems) {
            platform::Log::Warning("[Orrivane.Core.User] " + problem + ".");
        }
        // The original text is set aside before the repaired record is saved below, since that
        // save writes to the same profile file.
        file.KeepAside(loaded.text, std::to_string(problems.size()) + " problem(s)");
        changed = true;
    }
    // The three lists are indexed by the same banner id, so they are sized together, with entries
    // for ids 0 to BANNER_ID_MAX.
    if (record.banner_total_cnt.empty()) {
        record.banner_total_cnt.assign(BANNER_ID_MAX + 1, 0);
        record.banner_daily_cnt.assign(BANNER_ID_MAX + 1, 0);
        record.banner_daily_time.assign(BANNER_ID_MAX + 1, 0);
        changed = true;
    }
    if (CollectionExtensions::IsNullOrEmpty(record.timeOffsetStr)) {
        const DateTime utc = DateTime::UtcNow();
        // The device's distance from UTC in hours, 9 for a zone nine hours ahead. It is taken only
        // while the profile has none, so a later change of time zone does not alter it.
        const double hours = (utc.ToLocalTime() - utc).TotalHours();
        record.timeOffsetStr = platform::Number::ToString(hours);
        changed = true;
    }
    // The number is derived from the stored string on every load, so the string is the one to
    // change.
    record.timeOffset = CollectionExtensions::DoubleValue(record.timeOffsetStr, 0);
    if (changed) {
        record.SaveToLocal();
    }
    return record;
}

std::vector<std::string> User::UserData::Read(const std::string& stored) {
    std::vector<std::string> problems;
    // Text that cannot be decoded is read as an empty string. Each repair below adds a problem,
    // and that is what makes the loader keep the old text and save the new record.
    platform::JsonRecord::Read(FileSaveUtil::Decode(stored, true).value_or(""), *this, &problems);
    ClampAtZero(coin, "coin", problems);
    ClampAtZero(key, "key", problems);
    ClampAtZero(roundCoin, "roundCoin", problems);
    ClampRevenue(totalIapRev, "totalIapRev", problems);
    ClampRevenue(totalIaaRev, "totalIaaRev", problems);
    ClampRevenue(lastRvRev, "lastRvRev", problems);
    return problems;
}

bool User::UserData::SaveToLocal() {
    updateTime = DateTime::Now().ToString();
    return FileSaveUtil::Save(FILE_NAME, platform::JsonRecord::Write(*this), true, true);
}

// With `dataClear` the profile is read again even if one is in memory, replacing changes not yet
// saved; the stored file is not deleted here. The big coins are read again on every call.
void User::Init(bool dataClear) {
    if (dataClear || !data_) {
        data_ = UserData::LoadFromLocal();
    }
    const std::string text = FileSaveUtil::Load(FILENAME_BIGCOIN, true, USE_ENCODE_BIGCOIN);
    const std::optional<BigInteger> bigCoin = BigInteger::Parse(text);
    // Empty text means that no coins were stored and simply gives 0; only text that is present but
    // unreadable is kept aside.
    if (!bigCoin && !text.empty()) {
        // Kept aside as read, so that the next save of 0 does not replace the only copy of the coins.
        FileSaveUtil::Record(FILENAME_BIGCOIN, true, USE_ENCODE_BIGCOIN)
            .KeepAside(ExtensionMethod::EncodeToBase64(text),
                       "\"" + text + "\" is not a whole number of coins");
    }
    bigCoin_ = bigCoin.value_or(BigInteger());
}

bool User::IsInitialize() {
    return data_.has_value();
}

void User::Save() {
    if (!isDirty_) {
        return;
    }
    // The flag stays set when a write fails, so that the change goes out with the next Save instead of
    // being lost until some later change happens to mark the profile again.
    const bool written = Data().SaveToLocal();
    // Both writes run before their results are combined. Joining the calls themselves with &&
    // would skip the coins whenever the profile failed to write.
    const bool bigCoinWritten =
        FileSaveUtil::Save(FILENAME_BIGCOIN, bigCoin_.ToString(), true, USE_ENCODE_BIGCOIN);
    isDirty_ = !(written && bigCoinWritten);
}

User::UserData& User::Data() {
    // Every accessor reaches the record through here, so that a read before the app's wake-up loads the
    // profile instead of touching a record that is not there.
    if (!data_) {
        Init(false);
    }
    return *data_;
}

// Marks the profile for the next Save even when the value is unchanged; setters that care compare
// first. It writes nothing to storage.
template <typename T>
void User::Store(T& field, const T& value) {
    field = value;
    isDirty_ = true;
}

bool User::NoAds() {
    return Data().no_ads;
}

// An unchanged value returns early, so the callback runs only on a real switch, and after the
// store, so that it reads the new value.
void User::set_NoAds(bool value) {
    if (Data().no_ads == value) {
        return;
    }
    Store(Data().no_ads, value);
    if (RefreshNoAds) {
        RefreshNoAds();
    }
}

bool User::IsOnOpenAppAds() {
    return Data().isOnOpenAppAds;
}

void User::set_IsOnOpenAppAds(bool value) {
    if (Data().isOnOpenAppAds != value) {
        Store(Data().isOnOpenAppAds, value);
    }
}

int User::Stage() {
    return Data().stage;
}

void User::set_Stage(int value) {
    Store(Data().stage, value);
}

int User::CurStage() {
    return Data().cur_stage;
}

void User::set_CurStage(int value) {
    Store(Data().cur_stage, value);
}

int User::Level() {
    return Data().level;
}

void User::set_Level(int value) {
    Store(Data().level, value);
}

// Does not load the profile, unlike most accessors: nullopt means that it is not loaded yet, an
// empty string that it holds no id.
std::optional<std::string> User::FIREBASE_UID() {
    if (!data_) {
        return std::nullopt;
    }
    return data_->fb_id;
}

// The first non-empty id wins; later ones are ignored.
void User::set_FIREBASE_UID(const std::string& value) {
    if (Data().fb_id.empty()) {
        Store(Data().fb_id, value);
    }
}

int User::Coin() {
    return Data().coin;
}

// A price above the balance cannot leave a debt: -5 is stored as 0. Listeners get the stored
// amount, and get it even when it did not change.
void User::set_Coin(int value) {
    Store(Data().coin, std::max(value, 0));
    OnChangedCoinEvent.Invoke(Data().coin);
}

int User::RoundCoin() {
    return Data().roundCoin;
}

void User::set_RoundCoin(int value) {
    Store(Data().roundCoin, std::max(value, 0));
}

int User::Key() {
    return Data().key;
}

void User::set_Key(int value) {
    Store(Data().key, std::max(value, 0));
}

// Reads the field without triggering a load, so Init must have run before this shows the saved
// coins.
const BigInteger& User::BigCoin() {
    return bigCoin_;
}

// Listeners get the stored coins, already raised to 0 if the value was negative.
void User::set_BigCoin(const BigInteger& value) {
    Store(bigCoin_, value.Sign() < 0 ? BigInteger() : value);
    for (const auto& listener : OnChangeBigCoinEvent) {
        listener(bigCoin_);
    }
}

int User::LastLoseCoin() {
    return lastLoseCoin_;
}

// Kept outside the record and without the dirty flag, so the value does not outlast the process.
void User::set_LastLoseCoin(int value) {
    lastLoseCoin_ = value;
}

int User::Score() {
    return Data().score;
}

void User::set_Score(int value) {
    Store(Data().score, value);
}

int User::LastRanking() {
    return Data().last_ranking;
}

void User::set_LastRanking(int value) {
    Store(Data().last_ranking, value);
}

std::string User::NickName() {
    return Data().nick_name;
}

void User::set_NickName(const std::string& value) {
    Store(Data().nick_name, value);
}

std::string User::Country() {
    return Data().country;
}

void User::set_Country(const std::string& value) {
    Store(Data().country, value);
}

int User::Skin() {
    return Data().skin;
}

void User::set_Skin(int value) {
    Store(Data().skin, value);
}

int User::Item() {
    return Data().item;
}

void User::set_Item(int value) {
    Store(Data().item, value);
}

int User::Color() {
    return Data().color;
}

void User::set_Color(int value) {
    Store(Data().color, value);
}

bool User::IsCountryUnlocked() {
    return Data().is_country_unlocked;
}

void User::set_IsCountryUnlocked(bool value) {
    Store(Data().is_country_unlocked, value);
}

bool User::IsRewardShown() {
    return Data().is_reward_shown;
}

void User::set_IsRewardShown(bool value) {
    Store(Data().is_reward_shown, value);
}

int User::PurchaseCount() {
    return Data().purchaseCount;
}

void User::set_PurchaseCount(int value) {
    Store(Data().purchaseCount, value);
}

float User::TotalIapRev() {
    return Data().totalIapRev;
}

void User::set_TotalIapRev(float value) {
    Store(Data().totalIapRev, value);
}

float User::TotalIaaRev() {
    return Data().totalIaaRev;
}

void User::set_TotalIaaRev(float value) {
    Store(Data().totalIaaRev, value);
}

float User::LastRvRev() {
    return Data().lastRvRev;
}

void User::set_LastRvRev(float value) {
    Store(Data().lastRvRev, value);
}

int User::AdImpressionCount() {
    return Data().adimpressionCount;
}

void User::set_AdImpressionCount(int value) {
    Store(Data().adimpressionCount, value);
}

int User::RvImpressionCount() {
    return Data().rvimpressionCount;
}

void User::set_RvImpressionCount(int value) {
    Store(Data().rvimpressionCount, value);
}

int User::IsImpressionCount() {
    return Data().isimpressionCount;
}

void User::set_IsImpressionCount(int value) {
    Store(Data().isimpressionCount, value);
}

DateTime User::UtcNow() {
    return DateTime::UtcNow();
}

// Uses the offset kept in the profile, not the device's current zone: with an offset of 9, 20:00
// UTC becomes 05:00 on the next day.
DateTime User::LocalNow() {
    return DateTime::UtcNow().AddHours(Data().timeOffset);
}

namespace {

// Grows `list` with default entries so that `id` is inside it.
template <typename List>
void GrowTo(List& list, int id) {
    // The id must not be negative, as the cast would turn it into a huge size. Id 4 on a list of
    // two grows it to five entries.
    if (static_cast<std::size_t>(id) >= list.size()) {
        list.resize(static_cast<std::size_t>(id) + 1);
    }
}

// Whether `id` names an entry of `list`.
template <typename List>
bool Inside(const List& list, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size();
}

// Whether `id` names an entry of all three banner lists (a damaged file may have shortened one).
bool HasBanner(const User::UserData& data, int id) {
    return Inside(data.banner_total_cnt, id) && Inside(data.banner_daily_cnt, id) &&
           Inside(data.banner_daily_time, id);
}

}  // namespace

int User::GetSkinCnt(int id) {
    return Inside(Data().skin_piece_cnt, id) ? Data().skin_piece_cnt[id] : 0;
}

bool User::IsSkinFound(int id) {
    return Inside(Data().skin_find, id) && Data().skin_find[id];
}

bool User::IsSkinUnlocked(int id) {
    return Inside(Data().skin_unlock, id) && Data().skin_unlock[id];
}

// Unknown ids are added rather than refused. The element is changed in place, past Store, so the
// dirty flag has to be set by hand.
void User::IncreaseSkinCnt(int id, int val) {
    GrowTo(Data().skin_piece_cnt, id);
    Data().skin_piece_cnt[id] += val;
    isDirty_ = true;
}

void User::SetSkinFound(int id) {
    GrowTo(Data().skin_find, id);
    Data().skin_find[id] = true;
    isDirty_ = true;
}

void User::SetSkinUnlocked(int id) {
    GrowTo(Data().skin_unlock, id);
    Data().skin_unlock[id] = true;
    isDirty_ = true;
}

// Works on the entries the list already has and does not grow it; an id beyond its end still reads
// as locked.
void User::SetSkinUnlockedAll() {
    Data().skin_unlock.assign(Data().skin_unlock.size(), true);
    isDirty_ = true;
}

int User::GetBannerCount(int id) {
    return Inside(Data().banner_total_cnt, id) ? Data().banner_total_cnt[id] : 0;
}

// The reset comes before the read, so that a count from another day is not returned. It may mark
// the profile dirty, which makes this getter a possible change to save.
int User::GetDailyBannerCount(int id) {
    if (!HasBanner(Data(), id)) {
        return 0;
    }
    ResetDailyBanner(id);
    return Data().banner_daily_cnt[id];
}

// Ids outside the banner lists are ignored, where the skin lists would grow. The reset must come
// before the daily increment: a 7 left from yesterday becomes 0 and then 1, while the total keeps
// rising.
void User::IncreaseBannerCount(int id) {
    if (!HasBanner(Data(), id)) {
        return;
    }
    Data().banner_total_cnt[id] += 1;
    ResetDailyBanner(id);
    Data().banner_daily_cnt[id] += 1;
    isDirty_ = true;
}

// The caller must have checked the id against all three lists. A fresh day mark of 0 matches no
// day of the month, so a banner's first use always sets it.
void User::ResetDailyBanner(int id) {
    const int today = DateTime::Now().Day();
    if (Data().banner_daily_time[id] != today) {
        Data().banner_daily_cnt[id] = 0;
        Data().banner_daily_time[id] = today;
        isDirty_ = true;
    }
}

}  // namespace Orrivane::Core
