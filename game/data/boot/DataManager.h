#pragma once

#include <nlohmann/ordered_map.hpp>

#include "game/data/saves/StageData.h"
#include "game/data/saves/TutorialData.h"
#include "game/data/saves/User.h"
#include "game/data/vocabulary/Enums.h"

namespace TALMERIX::DB {

// The player's state for the whole process: the player, tutorial and stage records, held in static fields
// that game code reads and changes in place. The first access of `Instance` parses the game tables, loads
// every save file, repairs what is missing, writes the files back and marks the data ready.
class DataManager {
public:
    // The start-up moved the furthest stage forward; the skin shop reads and clears it.
    static inline bool stageFirstTime = false;
    // The player record.
    static inline User user;
    // The tutorial record.
    static inline TutorialData tutorialData;
    // One record per played stage.
    static inline nlohmann::ordered_map<Enums::Stage, StageData> stageDataDic;
    // The developer cheat panel is open; never saved.
    static inline bool cheat = false;

    // The single hub, built on first access; a failed build throws, and so does every later access.
    static DataManager& Instance();
    // The record of the stage being played.
    static StageData& stageData();
    // Writes the player record, running its change listener first when `staranimstart` is set.
    static void SaveUser_Data(bool staranimstart);
    // Writes the selected stage's record.
    static void SaveStage_Data();
    // Writes `stage`'s record, its saved worker map made again from the slot records first.
    static void SaveStage_Data(Enums::Stage stage);
    // Writes the tutorial record.
    static void SaveTutorial();
    // Replaces `stage`'s record with one holding a default record for every slot of its tables, and
    // writes it.
    void ResetData(Enums::Stage stage);
    // Adds a default facility record for every facility of `stage`'s table that `data` lacks.
    void InitBuildingData(StageData& data, Enums::Stage stage);
    // Adds a default worker record for every worker slot of `stage`'s table that `data` lacks.
    void InitWorkerData(StageData& data, Enums::Stage stage);
    // Creates the save folder when it does not exist and clears what killed writes left in it.
    void SaveFolderCheck();

private:
    DataManager();
    void LoadUserData();
    void RepairUser();
    void AddMissingStars();
    void LoadTutorialData();
    void LoadStageData(Enums::Stage stage);
    void ValidateProgressData();
    // A selected stage whose scene is not there (a save from a later version, a clamped stage number)
    // would leave the start in the loading scene: the furthest stage before it that has a scene is played.
    void SelectPlayableStage();
};

}  // namespace TALMERIX::DB
