#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/InterfaceTypes.h"
#include "game/interface/Loading.h"
#include "game/interface/map/StageSwitch.h"
#include "game/interface/map/UIMap.h"
#include "tests/support/PoolFixture.h"

namespace testing_support {

// A stage whose HUD input is off and a pool holding a curtain without animations (a test raises its
// "covered" event itself) and a map of three stage rows. Stage1 has three levels; Stage2 has no settings, so
// Stage3 stays locked whatever Stage2 holds.
class MapTest : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        InterfaceTypes::Register();
        Loading::isAnimStart = false;
        Loading::load = nullptr;
        WriteAsset("Resources/Pools/Loading/LoadingScreen.json", R"({"object": {"name": "LoadingScreen",
            "components": [{"type": "LoadingScreen", "fields": {"progressBar": {"ref": 2}}}],
            "children": [{"name": "Bar", "components": [
                {"id": 2, "type": "platform.Image", "fields": {"type": 3, "fillAmount": 0.7}}]}]}})");
        WriteAsset("Resources/Pools/UI/UI_Map.json", R"({"object": {"name": "UI_Map", "tag": "ObjectPool",
            "components": [{"id": 3, "type": "UIMap", "fields": {"contentsParent": {"ref": 11},
                "contentsHeight": 170, "margin": 30, "firecracker": {"ref": 20}}}],
            "children": [{"id": 10, "name": "Content", "components": [{"id": 11, "type": "platform.RectTransform"}],
                          "children": [)" + Row(0) + "," +
                                                         Row(1) + "," + Row(2) + R"(]},
                         {"id": 20, "name": "Firework", "active": false}]}})");
        WriteAsset("Scenes/Stage1.json", R"({"name": "Stage1", "objects": [{"name": "Pad"},
            {"id": 1, "name": "EventSystem", "components": [{"id": 2, "type": "platform.EventSystem", "enabled": false}]},
            {"name": "HUD", "components": [{"type": "TALMERIX.Component.UI.UIIndicator",
                                             "fields": {"eventSystem": {"ref": 2}}}]}]})");
        ASSERT_TRUE(engine().scenes().LoadNow("Stage1"));
        LoadedPool();
        using TALMERIX::GameInfo;
        savedSettings_ = std::move(GameInfo::StageSettingInfo);
        savedUser_ = std::move(TALMERIX::DB::DataManager::user);
        GameInfo::StageSettingInfo.clear();
        GameInfo::StageSettingInfo[Enums::Stage::Stage1].MaxLevel = 3;
        TALMERIX::DB::DataManager::user = {};
    }
    void TearDown() override {
        StageSwitch::SetPark(nullptr);
        TALMERIX::GameInfo::StageSettingInfo = std::move(savedSettings_);
        TALMERIX::DB::DataManager::user = std::move(savedUser_);
        Loading::isAnimStart = false;
        PoolFixture::TearDown();
    }

    // The pooled map, opened as the HUD's button opens it.
    UIMap& OpenMap(bool newMapOpen) {
        platform::GameObject* copy = ObjectPool::Instance().GetObjectFromPool("UI_Map");
        UIMap& map = *copy->GetComponent<UIMap>();
        map.Initialized(newMapOpen);
        return map;
    }
    static void SetStageStars(Enums::Stage stage, int level) {
        TALMERIX::DB::DataManager::user.stageStarData[stage].StarLevel = level;
    }

private:
    // The tables and the player record as other tests left them, put back after each test.
    std::map<Enums::Stage, TALMERIX::DB::StageSettingData> savedSettings_;
    TALMERIX::DB::User savedUser_;

    // One stage row with its button, lock overlay and number; ids 100 + 10 x stage onwards.
    static std::string Row(int stage) {
        const auto id = [stage](int n) { return std::to_string(100 + 10 * stage + n); };
        return R"({"id": )" + id(0) + R"(, "name": "Stage)" + std::to_string(stage + 1) +
               R"(", "components": [{"id": )" + id(1) +
               R"(, "type": "TALMERIX.Component.UI.StageSelectButton", "fields": {"targetStage": )" +
               std::to_string(stage) + R"(, "stageMoveButton": {"ref": )" + id(2) +
               R"(}, "lockObj": {"ref": )" + id(3) + R"(}, "starlocklevel": {"ref": )" + id(5) +
               R"(}}}, {"id": )" + id(2) + R"(, "type": "platform.Button"}], "children": [{"id": )" + id(3) +
               R"(, "name": "Lock", "children": [{"id": )" + id(4) +
               R"(, "name": "Number", "components": [{"id": )" + id(5) +
               R"(, "type": "platform.TextMeshProUGUI"}]}]}]})";
    }
};

}  // namespace testing_support
