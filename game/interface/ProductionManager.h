#pragma once

#include <functional>
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/Singleton.h"
#include "game/data/vocabulary/TutorialOrder.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/Task.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::Cameras {
class MainCamera;
}
namespace TALMERIX::Component::Visitors {
class VisitorSpawner;
}

namespace TALMERIX {

// The tutorial and staging director of a stage scene: the first stage's tutorial order, and the stage's
// main camera, along whose forward direction world-space icons face.
class ProductionManager : public Singleton<ProductionManager> {
public:
    // The tutorial step, as saved in the tutorial record; 8 once the tutorial is over.
    int tutorialOrder = 0;
    // False while an upgrade choice is open: the pause save is skipped.
    bool isBuildingChoise = true;
    // Events counted toward the current tutorial step.
    int _currentNum = 0;
    // The stage's main camera marker; set by the marker when it is created.
    platform::Ref<TALMERIX::Component::Cameras::MainCamera> mainCamera;
    // The stage's visitor spawner; set by the spawner when it is created.
    platform::Ref<TALMERIX::Component::Visitors::VisitorSpawner> _visitorSpawner;
    // The image of the tutorial's screen-edge arrow, hidden while the camera director is busy; may be empty.
    platform::Ref<platform::Image> Arrow2DImage;
    // False while a celebration, a level-up or the upgrade tutorial holds the tutorial's stagings.
    bool tutorialPlay = true;
    // False while the camera shows a newly hired staff member; the level-up waits for it.
    bool staffCamMove = true;
    // True while a shop tutorial runs; stagings wait for its end.
    bool isTutorial = false;
    // The developer cheat mode: stagings skip their camera and arrow.
    bool cheat = false;
    // The last pad-showing action and camera point handed in; an empty argument keeps the previous one.
    std::function<void()> SaveAction;
    platform::Ref<platform::Transform> SaveTransform;
    // The upgrade tutorial's window over the upgrade button, while that tutorial is up.
    platform::Ref<platform::GameObject> _tutorialWindow;

    // How a staging after the tutorial holds the camera at the pad, travels to it and waits first.
    static constexpr float kStagingHoldSeconds = 1.5f;
    static constexpr float kStagingMoveSeconds = 0.5f;
    static constexpr int kStagingDelayMs = 1500;

    // Registers the director and takes the saved tutorial order.
    void Awake() override;
    // At stage start: a step left half-done is stepped back so that it is entered again.
    void OrderCheck();
    // Counts a visitor admitted to `buildingtype` toward the first stage's tutorial step that waits for it.
    void Tutorial_Building(FacilityKeys buildingtype);
    // Counts one event toward `order` when it is the current step.
    void TutorialDataCheck(TutorialOrder order);
    // Writes the tutorial order into the tutorial record and saves it.
    void SaveTutorial();
    // Stages the showing of a newly armed pay pad: `nextTriggerOn` shows it. After the tutorial the camera
    // flies to `nextTriggerTransform` (or, with `OnlyArrow`, the arrows point at it) and the pad is shown
    // once nothing else holds the stage; during the tutorial the pad is shown at once.
    void Production_EventStart(const std::function<void()>& nextTriggerOn,
                               platform::Transform* nextTriggerTransform, bool OnlyArrow);
    // No shop tutorial runs, no level-up or celebration holds the stage and no staff camera is under way.
    bool FreeToStage() const;
    // The avatar's celebration of the opened park: the camera's dancing staging, after which the
    // tutorial plays on.
    platform::Task<void> DancingStart();
    // Hides the screen-edge arrow when it points at the x and z of `targetPos`.
    void ArrowDisable(platform::Vector3 targetPos);
    // Points the screen-edge arrow at `transform`; with none, hides it.
    void TutorialArrow(platform::Transform* transform);
    // The first stage's upgrade tutorial at its level 2. In this form it only turns on what the tutorial
    // would end with: the upgrade button and the shops, and the avatar free again.
    void UpgradeTutorial();
    // The candy-upgrade popup closed: when the upgrade tutorial's window is up, it goes back to the pool,
    // the tutorial plays on and the avatar is free again; otherwise nothing happens.
    void CloseUpgradeTutorial();
    // The cheat panel's skip: a tutorial still under way ends at once (its last deferred pad shown, the
    // guide and the arrows hidden); the shop tutorials count as done, the skip button goes and the map
    // button comes.
    void TutorialSkipBtn();
    // The snack-shop tutorial. In this form it only starts what the tutorial ends with: the first snack
    // shop's cooking.
    platform::Task<void> SnackShop_Tutorial();

private:
    // One staging: `action` is run once, when the stage is free; with a `target` (and the cheat mode off)
    // the arrows point at it, or the avatar stops, `delayMs` of game time pass and the camera travels to it
    // in `moveSeconds` and holds `holdSeconds` while the action runs, the avatar free again once the camera
    // is back.
    platform::Task<void> Production(std::function<void()> action, platform::Ref<platform::Transform> target,
                                    bool onlyArrow, float holdSeconds, float moveSeconds, int delayMs);
};

}  // namespace TALMERIX
