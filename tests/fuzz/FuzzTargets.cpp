/*
 * Feeds arbitrary bytes to the application's readers, one function per reader. Those that read
 * files call Fresh for empty folders, Plant the bytes at the path the reader itself uses, load
 * them and in many cases save the result again, so the writer also meets odd values. The text
 * parsers take the bytes directly. Targets lists the functions by name and Find looks one up.
 * Paths and scratch folder are shared by the whole process, so inputs must run one after another.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/analytics/Session/SessionFileManager.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/app/User.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/data/saves/StageData.h"
#include "game/data/saves/TutorialData.h"
#include "game/data/saves/User.h"
#include "game/data/tables/DataBase.h"
#include "game/data/tables/TableError.h"
#include "platform/core/input/InputScript.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/scenes/SceneSerializer.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/core/storage/RecordFile.h"
#include "platform/runtime/maths/BigInteger.h"

namespace fuzzing {

namespace {

namespace fs = std::filesystem;
using platform::Files;
using platform::Paths;

// One scratch folder per process, emptied before every input, as the data and assets folders.
const fs::path& Scratch() {
    // Made once, at the first call. mkdtemp replaces the X's in place and so needs a writable
    // string. Without a folder no file reader could run, so failure aborts. Console logging goes
    // off here too, before the first input is read.
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "jubilora-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ::abort();
        }
        platform::Log::SetConsoleOutput(false);
        return fs::path(pattern);
    }();
    return folder;
}

// A fresh data folder and assets folder, nothing remembered of earlier inputs.
void Fresh() {
    // Errors are dropped so that a folder that cannot be removed does not end the run with an
    // exception.
    std::error_code ignored;
    fs::remove_all(Scratch() / "data", ignored);
    fs::remove_all(Scratch() / "assets", ignored);
    Paths::SetPersistentDataPath(Scratch() / "data");
    Paths::SetAssetsPath(Scratch() / "assets");
    platform::RecordFile::ForgetWrites();
    // The installation record is set up again when the data folder it came from changes.
    Paths::SetPersistentDataPath(Scratch() / "elsewhere");
    // Called while the path points elsewhere, so the record held in memory belongs to that folder
    // and the next call under `data` has to set it up anew. `elsewhere` itself is not emptied
    // between inputs.
    Orrivane::Analytics::DeviceInfo::DeviceInstallationInfo::InstallationDate();
    Paths::SetPersistentDataPath(Scratch() / "data");
}

void Plant(const fs::path& file, std::string_view bytes) {
    Files::WriteAllText(file, bytes);
}

void SaveFile(std::string_view bytes) {
    Fresh();
    // The same bytes go under three keys because each is read into a different type; one input
    // thus exercises three readers.
    for (const char* key : {"User", "Tutorial", "Stage1"}) {
        Plant(LocalDatabase::PathReturn(LocalDatabase::FileName(key)), bytes);
    }
    TALMERIX::DB::User user;
    LocalDatabase::GetData("User", user);
    LocalDatabase::SetRecord("User", user);
    TALMERIX::DB::TutorialData tutorial;
    LocalDatabase::GetData("Tutorial", tutorial);
    TALMERIX::DB::StageData stage;
    LocalDatabase::GetData("Stage1", stage);
    // The keys are taken from the loaded stage and put back before SetRecord writes it, so they
    // make the round trip as well.
    stage.LoadWorkerKeys();
    stage.SaveWorkerKeys();
    LocalDatabase::SetRecord("Stage1", stage);
}

void PublisherProfile(std::string_view bytes) {
    Fresh();
    using Orrivane::Core::FileSaveUtil;
    // The user data and the big coin live in separate files. Both are planted before Init so that
    // it finds the two of them.
    Plant(FileSaveUtil::GetFullPath("UserData", true), bytes);
    Plant(FileSaveUtil::GetFullPath(Orrivane::Core::User::FILENAME_BIGCOIN, true), bytes);
    Orrivane::Core::User::Init(true);
    Orrivane::Core::User::Save();
}

void Preferences(std::string_view bytes) {
    Fresh();
    Plant(platform::PlayerPrefs::filePath(), bytes);
    platform::PlayerPrefs::Load();
    platform::PlayerPrefs::Save();
}

void InstallationRecord(std::string_view bytes) {
    using Orrivane::Analytics::DeviceInfo::DeviceInstallationInfo;
    Fresh();
    Plant(DeviceInstallationInfo::FilePath(), bytes);
    // Leaves and re-enters the data folder after planting, so that RecordAccessDate sets the
    // record up from the planted bytes and not from anything held before.
    Paths::SetPersistentDataPath(Scratch() / "elsewhere");
    DeviceInstallationInfo::InstallationDate();
    Paths::SetPersistentDataPath(Scratch() / "data");
    DeviceInstallationInfo::RecordAccessDate();
    DeviceInstallationInfo::GetDaysSinceInstallation();
}

void SessionRecord(std::string_view bytes) {
    using Orrivane::Analytics::Session::SessionFileManager;
    Fresh();
    Plant(SessionFileManager::FilePath(), bytes);
    // A record that cannot be loaded ends the input here. Otherwise the elapsed time is worked out
    // from the loaded values, so extreme dates reach that arithmetic too.
    if (auto data = SessionFileManager::LoadSessionData()) {
        data->CountSession();
        SessionFileManager::SaveSessionData(*data, data->ElapsedTimeSpan());
    }
}

void InputScript(std::string_view bytes) {
    platform::InputScript::Parse(std::string(bytes), "fuzz");
}

void BigInteger(std::string_view bytes) {
    // An accepted number is printed and parsed again, so the printer's output goes through the
    // parser. The second result is not compared.
    if (const auto value = platform::BigInteger::Parse(bytes)) {
        platform::BigInteger::Parse(value->ToString());
    }
}

void Table(std::string_view bytes) {
    CSVParse::DataBase table("Fuzz");
    // Only TableError counts as a proper refusal. Another exception escapes and is reported as a
    // failure of the target.
    try {
        table.Load(bytes);
    } catch (const CSVParse::TableError&) {
        // A refused table is the reader working.
    }
}

void Scene(std::string_view bytes) {
    Fresh();
    // With exceptions off, broken text gives a discarded value instead of throwing. That is not an
    // object, so it goes to Build as it stands, like a bare list or an object without "objects".
    const nlohmann::json file = nlohmann::json::parse(bytes, nullptr, false);
    // A scene file holds its entries under "objects"; a bare list of entries is read as it stands.
    const auto objects = file.is_object() ? file.find("objects") : file.end();
    // A new engine for every input, so objects built from one scene are gone before the next.
    platform::Engine engine;
    platform::SceneSerializer::Build(engine.world(), objects != file.end() ? *objects : file, "fuzz");
}

void SettingsAsset(std::string_view bytes) {
    Fresh();
    // Each input uses the same asset name, so an asset still loaded from the last one could be
    // returned in place of the planted file. The name given to LoadAsset has no extension; the
    // file has .json.
    platform::Resources::UnloadAll();
    Plant(Paths::resourcesPath() / "Orrivane" / "Fuzz.json", bytes);
    platform::Resources::LoadAsset<platform::ScriptableObject>("Orrivane/Fuzz");
    platform::Resources::UnloadAll();
}

}  // namespace

const std::vector<Target>& Targets() {
    // Built at the first call and kept to the end of the process, so pointers into it, such as
    // those from Find, stay valid and may be stored.
    static const std::vector<Target> targets = {
        {"save_file", SaveFile},
        {"publisher_profile", PublisherProfile},
        {"preferences", Preferences},
        {"installation_record", InstallationRecord},
        {"session_record", SessionRecord},
        {"input_script", InputScript},
        {"big_integer", BigInteger},
        {"table", Table},
        {"scene", Scene},
        {"settings_asset", SettingsAsset},
    };
    return targets;
}

const Target* Find(std::string_view name) {
    for (const Target& target : Targets()) {
        if (name == target.name) {
            return &target;
        }
    }
    return nullptr;
}

}  // namespace fuzzing
