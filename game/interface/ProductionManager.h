#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/data/vocabulary/Enums.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/Singleton.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "game/interface/tutorial/TutorialArrows.h"
#include "game/interface/tutorial/TutorialGuide.h"
#include "game/interface/tutorial/TutorialStaging.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/CancellationTokenSource.h"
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

// The tutorial and staging director of a stage scene: it leads the first stage's tutorial step by step
// (guide text, arrows, a camera visit, a count of park events), runs the guided shop, celebration and
// upgrade scenes, and after the tutorial shows every pad that becomes available. It also holds the stage's
// main camera and visitor spawner for other components, and saves the game when the application pauses.
class ProductionManager : public Singleton<ProductionManager> {
public:
    // Developer switch: stagings skip their arrows and camera, the celebration is skipped.
    bool cheat = false;
    // The selected stage when the director was created.
    Enums::Stage stage = Enums::Stage::Stage1;
    // The tutorial step, as saved in the tutorial record; 8 once the tutorial is over.
    int tutorialOrder = 0;
    // False while a celebration, a level-up or the upgrade tutorial holds the stagings back.
    bool tutorialPlay = true;
    // False while the camera shows a newly hired staff member.
    bool staffCamMove = true;
    // False while an upgrade choice is open: the pause save is skipped.
    bool isBuildingChoise = true;
    // The last pad-showing action and camera point handed in; an empty argument keeps the previous one.
    std::function<void()> SaveAction;
    platform::Ref<platform::Transform> SaveTransform;
    // A counted step was entered: the next uncounted step starts its camera sooner.
    bool fastCamMove = false;
    // Events counted toward the current tutorial step.
    int currentNum = 0;
    // The guide label and its pulse.
    Tutorial::TutorialGuide guide;
    // The screen-edge and world arrows.
    Tutorial::TutorialArrows arrows;
    // The image of the screen-edge arrow, hidden while the camera director is busy; may be empty.
    platform::Ref<platform::Image> Arrow2DImage;
    // The stage's main camera marker; set by the marker when it is created.
    platform::Ref<::TALMERIX::Component::Cameras::MainCamera> mainCamera;
    // The stage's visitor spawner; set by the spawner when it is created.
    platform::Ref<::TALMERIX::Component::Visitors::VisitorSpawner> _visitorSpawner;
    // Ends every pending wait of the director's stagings and scenes; dropped when the director is disabled.
    std::optional<platform::CancellationTokenSource> cancellationTokenSource;
    // True while a shop tutorial runs; stagings and step counts wait for its end.
    bool isTutorial = false;
    // The upgrade tutorial's window over the upgrade entry, while that tutorial is up.
    platform::Ref<platform::GameObject> _tutorialWindow;

    // A staging after the tutorial: camera hold, camera travel and the wait before it.
    static constexpr float kStagingHoldSeconds = 1.5f;
    static constexpr float kStagingMoveSeconds = 0.5f;
    static constexpr int kStagingDelayMs = 1500;
    // A tutorial step: camera hold, camera travel and the wait before it (shorter after a counted step).
    static constexpr float kStepHoldSeconds = 0.25f;
    static constexpr float kStepMoveSeconds = 0.75f;
    static constexpr int kStepDelayMs = 750;
    static constexpr int kStepFastDelayMs = 500;
    // The visit of the first ride once visitors ride it.
    static constexpr float kRideVisitHoldSeconds = 6.0f;
    static constexpr float kRideVisitMoveSeconds = 0.5f;

    // Registers the director, listens for language changes and takes the saved tutorial order.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Saves the player, stage and trigger files on every pause and resume, unless an upgrade choice is open.
    void OnApplicationPause(bool pause) override;

    // At stage start: the tutorial begins at order 0, and a step left half-done is stepped back so that
    // the stagings of the open pads enter it again.
    void OrderCheck();
    // A pad's last prerequisite was paid (`nextTriggerOn` shows it, `nextTriggerTransform` is its camera
    // point): during the tutorial the order advances by one step, afterwards the pad is staged. Called
    // with everything empty when a step's count is reached.
    void Production_EventStart(const std::function<void()>& nextTriggerOn,
                               platform::Transform* nextTriggerTransform, bool OnlyArrow);
    // Counts a visit of `buildingtype` toward the first stage's step that waits for it.
    void Tutorial_Building(FacilityKeys buildingtype);
    // Counts one event toward `order` when it is the current step, on any stage.
    void TutorialDataCheck(TutorialOrder order);
    // Writes the tutorial order into the tutorial record and saves it.
    void SaveTutorial();
    // No shop tutorial runs, no level-up or celebration holds the stage and no staff camera is under way.
    bool FreeToStage() const;
    // Shows `text` on the guide label with its pulse; none hides it.
    void TutorialGuideText(const std::optional<std::string>& text);
    // Points both arrows at `transform`; none hides them.
    void TutorialArrow(platform::Transform* transform);
    // Hides the arrows when the world arrow stands over the x and z of `position`.
    void ArrowDisable(platform::Vector3 position);
    // Developer skip: the tutorial ends at once and both shop tutorials count as done.
    void TutorialSkipBtn();
    // Shows the current step's text in the newly chosen language.
    void UpdateTutorialKey();

    // The avatar's celebration of the opened park; the stagings wait for its end.
    platform::Task<void> DancingStart();
    // The camera visit of the first goods shop and the staff room's goods storage.
    void GoodsShopCameraMovingStart();
    // The goods-shop lesson: carry three boxes from the staff room into the shop's storage.
    platform::Task<void> GoodsShop_Tutorial(FacilityKeys key);
    // The snack-shop lesson: a first customer orders, the avatar carries food to its table.
    platform::Task<void> SnackShop_Tutorial();
    // After a level-up: shows the shop and upgrade entries; on the first stage at level 2 the upgrade
    // entry gets the tutorial window.
    void UpgradeTutorial();
    // The candy-upgrade popup closed: when the upgrade tutorial's window is up, it goes back to the pool,
    // the tutorial plays on and the avatar is free again; otherwise nothing happens.
    void CloseUpgradeTutorial();

    // A token of the director's cancellation source; a cancelled one once the director is disabled.
    platform::CancellationToken Token() const;
    // The current order's guide text in the selected language; none without a row.
    std::optional<std::string> StepText(int order) const;

private:
    // Listener id of the language-changed event, while subscribed.
    std::optional<int> languageListener_;

    // Runs one staging as a task of the director.
    void Stage(Tutorial::TutorialStaging staging);
    // The staging of the step the order just entered.
    Tutorial::TutorialStaging EnterStep(int order);
    // One staging: waits for the stage to be free, runs the action, points the arrows or flies the camera,
    // shows the text and, for a counted step, waits for the count before the next step.
    platform::Task<void> Production(Tutorial::TutorialStaging staging);
    platform::Task<void> ShowAtTarget(const Tutorial::TutorialStaging& staging);
    // Takes the guide label and the screen-edge arrow from the HUD and hides the label.
    void TakeHudParts();
    platform::Task<void> TakeHudPartsNextFrame();
};

}  // namespace TALMERIX
