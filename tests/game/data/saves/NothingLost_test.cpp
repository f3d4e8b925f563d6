// Every persisted record against every kind of damage, with and without a previous good copy: whatever a
// start finds, no value the files held is lost. Each value is in the record the start loaded, or the bytes
// that held it are still on disk (the file, its previous copy or a kept-aside copy), and the next start
// still has them.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/app/ExtensionMethod.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/app/User.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/data/saves/User.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/core/storage/RecordFile.h"
#include "platform/runtime/text/Base64.h"
#include "tests/support/SaveFixture.h"

namespace {

namespace fs = std::filesystem;
using Orrivane::Analytics::DeviceInfo::DeviceInstallationInfo;
using platform::Files;

enum class Damage {
    Missing,
    Unreadable,
    Truncated,
    RandomBytes,
    Base64OfBadJson,
    WrongTypedMember,
    OneBadListElement,
};

// Which values a start's loaded record holds.
enum Held { Neither = 0, PreviousValues = 1, CurrentValues = 2 };

// One kind of persisted record: its file, its JSON texts and how the application starts with it.
struct Record {
    std::string name;
    std::function<fs::path()> path;
    // The JSON of the current record, the same with one member of the wrong type, the same with one bad
    // list element, and an older record for the previous copy.
    std::string current;
    std::string wrongTyped;
    std::string badElement;
    std::string previous;
    // From a JSON text to the file's bytes.
    std::function<std::string(const std::string&)> encode;
    // A start as the application makes it (load, then save); answers what the loaded record held.
    std::function<Held()> start;
};

Held Which(bool current, bool previous) {
    return current ? CurrentValues : previous ? PreviousValues : Neither;
}

Record SaveFile() {
    return {"save file",
            [] { return LocalDatabase::PathReturn(LocalDatabase::FileName("User")); },
            R"({"stageMoneys":[10.0,20.0,30.0,40.0,50.0,60.0,70.0],"candy":1234.5})",
            R"({"stageMoneys":[10.0,20.0,30.0,40.0,50.0,60.0,70.0],"passTicket":"abc","candy":1234.5})",
            R"({"stageMoneys":[10.0,20.0,null,40.0,50.0,60.0,70.0],"candy":1234.5})",
            R"({"stageMoneys":[1.0,0.0,0.0,0.0,0.0,0.0,0.0],"candy":99.0})",
            [](const std::string& json) { return platform::Base64::EncodeUtf8(json); },
            [] {
                TALMERIX::DB::User user;
                LocalDatabase::GetData("User", user);
                const bool current = user.candy == 1234.5f && user.stageMoneys.size() == 7 &&
                                     user.stageMoneys[0] == 10.0f && user.stageMoneys[6] == 70.0f;
                // The boot saves the player twice: after its repairs and at the end of the load.
                LocalDatabase::SetRecord("User", user);
                LocalDatabase::SetRecord("User", user);
                return Which(current, user.candy == 99.0f);
            }};
}

Record PublisherProfile() {
    using Orrivane::Core::User;
    return {"publisher profile",
            [] { return fs::path(Orrivane::Core::FileSaveUtil::GetFullPath("UserData", true)); },
            R"({"coin":4321,"banner_total_cnt":[0,0,0,5,0,0,0,0,0,0,0],"timeOffsetStr":"0"})",
            R"({"score":"abc","coin":4321,"banner_total_cnt":[0,0,0,5,0,0,0,0,0,0,0],"timeOffsetStr":"0"})",
            R"({"coin":4321,"banner_total_cnt":[0,null,0,5,0,0,0,0,0,0,0],"timeOffsetStr":"0"})",
            R"({"coin":99,"timeOffsetStr":"0"})",
            [](const std::string& json) { return Orrivane::Core::ExtensionMethod::EncodeToBase64(json); },
            [] {
                User::UserData profile = User::UserData::LoadFromLocal();
                const bool current = profile.coin == 4321 && profile.banner_total_cnt.size() == 11 &&
                                     profile.banner_total_cnt[3] == 5;
                profile.SaveToLocal();
                return Which(current, profile.coin == 99);
            }};
}

Record Preferences() {
    using platform::PlayerPrefs;
    return {"preferences",
            [] { return PlayerPrefs::filePath(); },
            R"({"marker":{"type":"int","value":77},"other":{"type":"string","value":"x"}})",
            R"({"marker":{"type":"int","value":77},"other":{"type":"string","value":5}})",
            R"({"marker":{"type":"int","value":77},"other":[1]})",
            R"({"marker":{"type":"int","value":99}})",
            [](const std::string& json) { return json; },
            [] {
                PlayerPrefs::Load();
                const int marker = PlayerPrefs::GetInt("marker");
                PlayerPrefs::Save();
                return Which(marker == 77, marker == 99);
            }};
}

// The installation record is set up once per data folder; a look from another folder makes the next use
// set it up again, as a new process does.
void RestartInstallationRecord() {
    const fs::path folder = platform::Paths::persistentDataPath();
    platform::Paths::SetPersistentDataPath(folder.parent_path() / "elsewhere");
    DeviceInstallationInfo::InstallationDate();
    platform::Paths::SetPersistentDataPath(folder);
}

Record InstallationRecord() {
    return {
        "installation record",
        [] { return DeviceInstallationInfo::FilePath(); },
        R"({"userAcquisitionChannel":"Marker Net","userCampaign":"spring_01",)"
        R"("installationDate":"2020-01-02T03:04:05.0000000Z","accessedDates":["2020-01-02","2020-01-03"]})",
        R"({"userAcquisitionChannel":"Marker Net","userCampaign":5,)"
        R"("installationDate":"2020-01-02T03:04:05.0000000Z","accessedDates":["2020-01-02","2020-01-03"]})",
        R"({"userAcquisitionChannel":"Marker Net","userCampaign":"spring_01",)"
        R"("installationDate":"2020-01-02T03:04:05.0000000Z","accessedDates":["2020-01-02",7]})",
        R"({"userAcquisitionChannel":"Old Net","userCampaign":"x_1",)"
        R"("installationDate":"2019-01-02T03:04:05.0000000Z","accessedDates":["2019-01-02"]})",
        [](const std::string& json) { return json; },
        [] {
            RestartInstallationRecord();
            const std::string channel = DeviceInstallationInfo::UserAcquisitionChannel();
            DeviceInstallationInfo::RecordAccessDate();
            return Which(channel == "Marker Net", channel == "Old Net");
        }};
}

// The same pseudo-random bytes every run.
std::string RandomBytes() {
    std::string bytes(64, '\0');
    std::uint32_t x = 2463534242u;
    for (char& byte : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = static_cast<char>(x);
    }
    return bytes;
}

std::string DamageName(Damage damage) {
    static const char* const names[] = {"Missing",          "Unreadable",      "Truncated",
                                        "RandomBytes",      "Base64OfBadJson", "WrongTypedMember",
                                        "OneBadListElement"};
    return names[static_cast<int>(damage)];
}

using Case = std::tuple<int, Damage, bool>;

class NothingLostTest : public testing_support::SaveTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        platform::RecordFile::ForgetWrites();
        RestartInstallationRecord();
        ASSERT_TRUE(Files::CreateDirectories(LocalDatabase::SaveFolder()));
    }

    static Record Kind(int index) {
        switch (index) {
            case 0:
                return SaveFile();
            case 1:
                return PublisherProfile();
            case 2:
                return Preferences();
            default:
                return InstallationRecord();
        }
    }

    // What the damaged file holds; nullopt for no file, and for a FIFO, which no read may wait on.
    static std::optional<std::string> Plant(const Record& record, Damage damage) {
        const fs::path file = record.path();
        const std::string good = record.encode(record.current);
        std::optional<std::string> bytes;
        switch (damage) {
            case Damage::Missing:
                return std::nullopt;
            case Damage::Unreadable:
                EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
                return std::nullopt;
            case Damage::Truncated:
                bytes = good.substr(0, good.size() / 2);
                break;
            case Damage::RandomBytes:
                bytes = RandomBytes();
                break;
            case Damage::Base64OfBadJson: {
                // The record's own encoding of a JSON text cut short; a plain JSON file gets Base64 of it.
                const std::string bad = record.current.substr(0, record.current.size() / 2);
                bytes = record.encode(bad) == bad ? platform::Base64::EncodeUtf8(bad) : record.encode(bad);
                break;
            }
            case Damage::WrongTypedMember:
                bytes = record.encode(record.wrongTyped);
                break;
            case Damage::OneBadListElement:
                bytes = record.encode(record.badElement);
                break;
        }
        EXPECT_TRUE(Files::WriteAllText(file, *bytes));
        return bytes;
    }

    // Whether some file beside the record, named after it, holds exactly `bytes`.
    static bool KeptSomewhere(const fs::path& file, const std::string& bytes) {
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(file.filename().string(), 0) == 0 && entry.is_regular_file() &&
                Files::ReadAllText(entry.path()) == bytes) {
                return true;
            }
        }
        return false;
    }

    // Whether the FIFO that stood in the record's place is still there, under some name of the record.
    static bool FifoKept(const fs::path& file) {
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(file.filename().string(), 0) == 0 &&
                entry.symlink_status().type() == fs::file_type::fifo) {
                return true;
            }
        }
        return false;
    }
};

TEST_P(NothingLostTest, EveryValueSurvivesTheStartAndTheNext) {
    const auto [index, damage, withPrevious] = GetParam();
    const Record record = Kind(index);
    const fs::path file = record.path();
    std::optional<std::string> previous;
    if (withPrevious) {
        previous = record.encode(record.previous);
        fs::path copy = file;
        copy += platform::RecordFile::PreviousCopySuffix;
        ASSERT_TRUE(Files::WriteAllText(copy, *previous));
    }
    const std::optional<std::string> damaged = Plant(record, damage);
    const bool memberDamage = damage == Damage::WrongTypedMember || damage == Damage::OneBadListElement;
    const Held expected = memberDamage ? CurrentValues : withPrevious ? PreviousValues : Neither;

    // The first start must keep every byte it found unless the record took the values over; a later start
    // must still hold the same values, and the damaged bytes stay kept aside for good.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first start" : "next start");
        EXPECT_EQ(record.start(), expected);
        if (damaged) {
            EXPECT_TRUE(KeptSomewhere(file, *damaged)) << "the file as it was found is gone";
        }
        if (damage == Damage::Unreadable) {
            EXPECT_TRUE(FifoKept(file)) << "the unreadable file is gone";
        }
        if (first && previous && expected != CurrentValues) {
            EXPECT_TRUE(KeptSomewhere(file, *previous)) << "the previous good copy is gone";
        }
        platform::RecordFile::ForgetWrites();
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* const kinds[] = {"SaveFile", "PublisherProfile", "Preferences", "InstallationRecord"};
    const auto [index, damage, withPrevious] = info.param;
    return std::string(kinds[index]) + "_" + DamageName(damage) +
           (withPrevious ? "_WithPreviousCopy" : "_Alone");
}

INSTANTIATE_TEST_SUITE_P(
    AllRecordsAndDamages, NothingLostTest,
    ::testing::Combine(::testing::Range(0, 4),
                       ::testing::Values(Damage::Missing, Damage::Unreadable, Damage::Truncated,
                                         Damage::RandomBytes, Damage::Base64OfBadJson,
                                         Damage::WrongTypedMember, Damage::OneBadListElement),
                       ::testing::Bool()),
    CaseName);

}  // namespace
