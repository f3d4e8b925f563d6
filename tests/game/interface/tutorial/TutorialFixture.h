#pragma once

#include <optional>
#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/camera/CameraManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "tests/support/AvatarFixture.h"
#include "tests/support/CameraRig.h"

namespace testing_support {

// The first stage on a fresh tutorial record with the shipped rows, in English: the avatar, the camera
// director, and the staging director with its hidden guide label, at the tutorial order `order`.
class TutorialTest : public AvatarTest {
protected:
    void SetUpAt(int order) {
        AvatarTest::SetUp();
        LanguageManager::Lang = Language::_ENG;
        TALMERIX::DB::DataManager::user.SelectedStage = Enums::Stage::Stage1;
        TALMERIX::DB::DataManager::tutorialData = {};
        camera_ = MakeCameraDirector();
        label_ = platform::GameObject::Create("TutorialText")->AddComponent<platform::TextMeshProUGUI>();
        label_->gameObject().SetActive(false);
        director().guide._tutorialText = label_.Get();
        director().tutorialOrder = order;
        director().stage = Enums::Stage::Stage1;
        ASSERT_TRUE(engine().RunUntil(120, [] { return TALMERIX::CameraManager::IsCameraReady(); }));
    }

    static TALMERIX::ProductionManager& director() { return TALMERIX::ProductionManager::Instance(); }
    // The text the guide label shows, or none while it is hidden.
    std::optional<std::string> Guide() const {
        if (!label_->gameObject().activeSelf()) {
            return std::nullopt;
        }
        return label_->text();
    }

    platform::Ref<TALMERIX::CameraManager> camera_;
    platform::Ref<platform::TextMeshProUGUI> label_;
};

}  // namespace testing_support
