/*
 * Checks where saves are put, what a load answers and what stays on disk when something goes
 * wrong. SetRecord and SetData write one Base64 file per key; GetData fills the caller's record
 * and answers its source: File, PreviousCopy or New. Bytes that cannot be used are kept under a
 * ".corrupt" name, and a ".bak" copy, when there is one, takes the file's place. The tests plant
 * bytes, load or save, then compare the record, the source, the files left and the logged errors.
 */
#include "game/data/saves/LocalDatabase.h"

#include <gtest/gtest.h>

#include "game/data/saves/TutorialData.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "tests/support/SaveFixture.h"

namespace {

using platform::Files;
using platform::RuntimePlatform;
using platform::testing::LogRecorder;
using TALMERIX::DB::TutorialData;
using Source = LocalDatabase::Source;

class LocalDatabaseTest : public testing_support::SaveTest {
protected:
    static TutorialData Tutorial(int count) {
        TutorialData tutorial;
        tutorial.TutorialCount = count;
        return tutorial;
    }
    // The suffix goes after the whole file name and does not replace the extension:
    // Tutorial_SaveData.json becomes Tutorial_SaveData.json.bak.
    static std::filesystem::path Aside(const std::string& key, const std::string& suffix) {
        auto path = SavePath(key);
        path += suffix;
        return path;
    }
};

TEST_F(LocalDatabaseTest, SaveFolderPerPlatform) {
    EXPECT_EQ(LocalDatabase::SaveFolder(), data() / "SaveData");
    for (const RuntimePlatform apple : {RuntimePlatform::IPhonePlayer, RuntimePlatform::OSXPlayer}) {
        // The folder follows the platform set at the moment of the call, so SaveFolder must not
        // remember an earlier answer.
        platform::Application::set_platform(apple);
        EXPECT_EQ(LocalDatabase::SaveFolder(), data() / "Jubilora_SaveData");
    }
    for (const RuntimePlatform desktop : {RuntimePlatform::LinuxPlayer, RuntimePlatform::WindowsPlayer}) {
        platform::Application::set_platform(desktop);
        EXPECT_EQ(LocalDatabase::SaveFolder(), data() / "SaveData");
    }
}

TEST_F(LocalDatabaseTest, KeysMapToFilesSideBySide) {
    ASSERT_TRUE(LocalDatabase::SetData("Stage3", "{}"));
    // One key is the beginning of the other; the ending added after the whole key keeps their
    // files apart.
    ASSERT_TRUE(LocalDatabase::SetData("Stage3_Trigger", "{}"));
    EXPECT_TRUE(Files::Exists(data() / "SaveData" / "Stage3_SaveData.json"));
    EXPECT_TRUE(Files::Exists(data() / "SaveData" / "Stage3_Trigger_SaveData.json"));
    // One line of Base64 of the text: no line break, no byte-order mark.
    EXPECT_EQ(RawSave("Stage3"), "e30=");
}

TEST_F(LocalDatabaseTest, ANewKeyReadsAsANewRecordAndTheFirstSaveCreatesIt) {
    TutorialData tutorial = Tutorial(3);
    EXPECT_EQ(LocalDatabase::GetData("Tutorial", tutorial), Source::New);
    // With no file to read, the record keeps the 3 it came with, so callers can set their defaults
    // before loading.
    EXPECT_EQ(tutorial.TutorialCount, 3);
    ASSERT_TRUE(LocalDatabase::SetRecord("Tutorial", Tutorial(5)));
    TutorialData read;
    EXPECT_EQ(LocalDatabase::GetData("Tutorial", read), Source::File);
    EXPECT_EQ(read.TutorialCount, 5);
}

TEST_F(LocalDatabaseTest, AFileThatIsNotBase64FallsBackToThePreviousGoodCopy) {
    ASSERT_TRUE(LocalDatabase::SetRecord("Tutorial", Tutorial(2)));
    // A later start: its first write keeps the file it replaces.
    platform::RecordFile::ForgetWrites();
    ASSERT_TRUE(LocalDatabase::SetRecord("Tutorial", Tutorial(4)));
    // The file held 4 and its kept copy holds 2. Damaging the file alone makes 2 the value
    // expected below.
    PlantRaw("Tutorial", "%%% not base64 %%%");
    LogRecorder log;

    TutorialData read;
    EXPECT_EQ(LocalDatabase::GetData("Tutorial", read), Source::PreviousCopy);
    EXPECT_EQ(read.TutorialCount, 2);
    EXPECT_EQ(Files::ReadAllText(Aside("Tutorial", ".corrupt")), "%%% not base64 %%%");
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    // The file itself is good again, so the next start reads it directly.
    TutorialData again;
    EXPECT_EQ(LocalDatabase::GetData("Tutorial", again), Source::File);
    EXPECT_EQ(again.TutorialCount, 2);
}

TEST_F(LocalDatabaseTest, DamagedJsonWithoutACopyGivesANewRecordAndKeepsTheBytes) {
    // The text is cut off after the colon but properly encoded, so the Base64 step succeeds and
    // the JSON parse is what fails.
    PlantJson("User", "{\"candy\":");
    LogRecorder log;
    TALMERIX::DB::User user;
    user.candy = 9.0f;
    EXPECT_EQ(LocalDatabase::GetData("User", user), Source::New);
    EXPECT_EQ(user.candy, 9.0f);
    // The damaged file is moved away, not copied, so its place is free for the next save.
    EXPECT_FALSE(Files::Exists(SavePath("User")));
    EXPECT_EQ(platform::Base64::DecodeUtf8(Files::ReadAllText(Aside("User", ".corrupt")).value_or("")),
              "{\"candy\":");
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

TEST_F(LocalDatabaseTest, ALaterDamagedFileNeverOverwritesAnEarlierOne) {
    // Valid JSON, but a list where a record needs an object, so it counts as damaged too.
    PlantJson("Stage2", "[1,2]");
    TutorialData first;
    EXPECT_EQ(LocalDatabase::GetData("Stage2", first), Source::New);
    PlantRaw("Stage2", "second!");
    EXPECT_EQ(LocalDatabase::GetData("Stage2", first), Source::New);
    EXPECT_EQ(platform::Base64::DecodeUtf8(Files::ReadAllText(Aside("Stage2", ".corrupt")).value_or("")),
              "[1,2]");
    // The first kept file holds the plain suffix, so the second takes a number instead of
    // replacing it.
    EXPECT_EQ(Files::ReadAllText(Aside("Stage2", ".corrupt2")), "second!");
}

TEST_F(LocalDatabaseTest, ASaveOverADamagedFileKeepsTheDamagedBytesAside) {
    PlantRaw("Tutorial", "garbage");
    // No load comes first, so the save itself has to examine the file it is about to replace.
    ASSERT_TRUE(LocalDatabase::SetRecord("Tutorial", Tutorial(1)));
    EXPECT_EQ(Files::ReadAllText(Aside("Tutorial", ".corrupt")), "garbage");
    // Unreadable bytes must not become the previous copy, because a later load would fall back to
    // them.
    EXPECT_FALSE(Files::Exists(Aside("Tutorial", ".bak")));
}

TEST_F(LocalDatabaseTest, AnInterruptedWriteLeavesTheLastGoodSave) {
    ASSERT_TRUE(LocalDatabase::SetRecord("Tutorial", Tutorial(6)));
    // Killed after the temporary file was written, before the rename.
    const auto temporary = LocalDatabase::SaveFolder() / ".Tutorial_SaveData.json.tmp-1-1";
    ASSERT_TRUE(Files::WriteAllText(temporary, "eyJUdXRvcmlh"));
    TutorialData read;
    EXPECT_EQ(LocalDatabase::GetData("Tutorial", read), Source::File);
    EXPECT_EQ(read.TutorialCount, 6);

    // Killed earlier: the file had just become the previous copy and the new one was not there yet.
    ASSERT_TRUE(Files::Move(SavePath("Tutorial"), Aside("Tutorial", ".bak")));
    TutorialData restored;
    EXPECT_EQ(LocalDatabase::GetData("Tutorial", restored), Source::PreviousCopy);
    EXPECT_EQ(restored.TutorialCount, 6);
}

TEST_F(LocalDatabaseTest, AFailedWriteIsLoggedAndTheNextSaveTriesAgain) {
    // A file where the save folder should be makes the write fail, as a full disk does.
    ASSERT_TRUE(Files::WriteAllText(LocalDatabase::SaveFolder(), "in the way"));
    LogRecorder log;
    EXPECT_FALSE(LocalDatabase::SetRecord("Tutorial", Tutorial(7)));
    EXPECT_GE(log.count(platform::LogType::Error), 1);

    std::filesystem::remove(LocalDatabase::SaveFolder());
    // The same call now succeeds: the earlier failure leaves nothing behind that blocks it, and
    // the missing folder is made again.
    ASSERT_TRUE(LocalDatabase::SetRecord("Tutorial", Tutorial(7)));
    TutorialData read;
    EXPECT_EQ(LocalDatabase::GetData("Tutorial", read), Source::File);
    EXPECT_EQ(read.TutorialCount, 7);
}

TEST_F(LocalDatabaseTest, NotifyingSaveRunsTheListenerBeforeWriting) {
    TALMERIX::DB::User user;
    // Starts as true, so the test also fails if the listener is never called.
    bool fileExistedAtCall = true;
    user.OnValueChanged = [&] { fileExistedAtCall = Files::Exists(SavePath("User")); };
    ASSERT_TRUE(LocalDatabase::SetData(TALMERIX::DB::DataCollection::User, user, true));
    EXPECT_FALSE(fileExistedAtCall);
    EXPECT_TRUE(Files::Exists(SavePath("User")));

    int calls = 0;
    user.OnValueChanged = [&] { ++calls; };
    ASSERT_TRUE(LocalDatabase::SetData(TALMERIX::DB::DataCollection::User, user, false));
    EXPECT_EQ(calls, 0);
    user.OnValueChanged = nullptr;
    // With no listener set, asking for the notification must still save and answer true.
    EXPECT_TRUE(LocalDatabase::SetData(TALMERIX::DB::DataCollection::User, user, true));
}

TEST_F(LocalDatabaseTest, DeleteAllDataEmptiesTheFolderButKeepsIt) {
    platform::PlayerPrefs::SetInt("Funnel", 3);
    // The folder does not exist yet; deleting must cope with that, still clear the preferences and
    // not create the folder.
    LocalDatabase::DeleteAllData();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("Funnel"));
    EXPECT_FALSE(Files::Exists(LocalDatabase::SaveFolder()));

    platform::PlayerPrefs::SetInt("Funnel", 3);
    ASSERT_TRUE(LocalDatabase::SetData("User", "{}"));
    ASSERT_TRUE(Files::WriteAllText(LocalDatabase::SaveFolder() / "Old" / "keep.txt", "x"));
    LocalDatabase::DeleteAllData();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("Funnel"));
    EXPECT_FALSE(Files::Exists(SavePath("User")));
    // Deletion takes the files directly in the folder and does not go down into subfolders.
    EXPECT_TRUE(Files::Exists(LocalDatabase::SaveFolder() / "Old" / "keep.txt"));
}

// Values no game event could make are brought back into range at load, each with an error, and the file
// as read is kept aside before the repaired record is written; the rest of the record is kept.
TEST_F(LocalDatabaseTest, OutOfRangeValuesAreClampedAtLoadAndTheFileKeptAsRead) {
    std::string moneys = R"(["NaN",-5.0,"Infinity",40.0,null,60.0,70.0)";
    // Seven entries stand above and 993 follow, 1000 in all. The load must cut the list back to
    // seven, turning the texts, the null and the -5 into 0 and keeping 40, 60 and 70.
    for (int i = 0; i < 993; ++i) {
        moneys += ",1.0";
    }
    moneys += "]";
    // Each member breaks its own rule: 1e39 is beyond the largest float, about 3.4e38, 77 is no
    // stage, and "12345" is no upgrade, so that entry is dropped while Income is raised from -2 to
    // 0. The premium flag is valid and must survive.
    const std::string json =
        R"({"stageMoneys":)" + moneys +
        R"(,"passTicket":1e39,"candy":-1.0,"SelectedStage":77,"premiumIAP":true,)"
        R"("UpgradeLevelInfo":{"Income":-2,"12345":4},"stageStarData":{"Stage2":{"StarLevel":0}}})";
    PlantJson("User", json);
    // Taken before the load, to compare the kept-aside file with the exact bytes that were there.
    const std::string asStored = RawSave("User").value();
    LogRecorder log;
    TALMERIX::DB::User user;
    // A repaired record still counts as read from its file, so no previous copy or new record
    // replaces the good values.
    EXPECT_EQ(LocalDatabase::GetData("User", user), Source::File);
    EXPECT_EQ(user.stageMoneys, (std::vector<float>{0.0f, 0.0f, 0.0f, 40.0f, 0.0f, 60.0f, 70.0f}));
    EXPECT_EQ(user.passTicket, 0.0f);
    EXPECT_EQ(user.candy, 0.0f);
    EXPECT_EQ(user.SelectedStage, Enums::Stage::Stage1);
    EXPECT_TRUE(user.premiumIAP);
    EXPECT_EQ(user.UpgradeLevelInfo.size(), 1u);
    EXPECT_EQ(user.UpgradeLevelInfo[Enums::Upgrade::Income], 0);
    EXPECT_EQ(user.stageStarData[Enums::Stage::Stage2].StarLevel, 1);
    EXPECT_GE(log.count(platform::LogType::Error), 6);
    EXPECT_EQ(Files::ReadAllText(Aside("User", ".corrupt")), asStored);

    ASSERT_TRUE(LocalDatabase::SetRecord("User", user));
    // Saving the repaired record must not bring the non-finite values back into the file.
    EXPECT_EQ(SavedJson("User")->find("Infinity"), std::string::npos);
    EXPECT_EQ(SavedJson("User")->find("NaN"), std::string::npos);
}

}  // namespace
