#pragma once

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/render/cameras/Camera.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX {

// The star gauge of the header: the stage's star points and level, two fill bars, the stars that fly to
// it, and the level-up when the points reach the level's threshold.
class Status : public Singleton<Status> {
public:
    // Points, threshold, "MAX" at the last level.
    platform::Ref<platform::TextMeshProUGUI> _currentexp_txt;
    platform::Ref<platform::TextMeshProUGUI> _maxexp_txt;
    platform::Ref<platform::TextMeshProUGUI> _slide_txt;
    // The bar that follows once the stars arrive, and the one that runs ahead.
    platform::Ref<platform::Image> _frontbar;
    platform::Ref<platform::Image> _behindbar;
    // The level number.
    platform::Ref<platform::TextMeshProUGUI> _StarLevel;
    // The header's star icon, where flying stars land.
    platform::Ref<platform::Transform> _starLoc;
    // The first star of a flight has arrived.
    bool stararrived = false;
    // The main camera, for the screen point a flight starts from.
    platform::Ref<platform::Camera> _camera;
    // The fill the bars run to.
    float _gauge = 0.0f;
    // Added to the points shown while the front bar fills.
    int _starpoint = 0;
    // The stage's number of levels.
    int maxlevel = 0;
    // Ends the running gauge animation.
    platform::CancellationTokenSource cancellationTokenSource;

    // Grants `getexp` star points of the selected stage and flies as many stars from `FaciltyTransform`
    // to the header's gauge, when the scene has one.
    static void StarPointProduction(platform::Transform& FaciltyTransform, int getexp);

    // The gauge's set-up with the stage scene; below the last level it listens to the player record.
    void Start() override;
    void OnDisable() override;
    // The player record was saved with notification: the bars run to the new points.
    void OnValueChanged();
    // How many flights are under way whose first star has not landed.
    int FlightsInTheAir() const { return flying_; }
    // A gauge run is going.
    bool Running() const { return running_; }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    int flying_ = 0;
    bool running_ = false;
    bool rerun_ = false;

    void FinalState();
    void ShowTexts();
    void Fly(platform::Transform& from, int getexp);
    // One run; a notification during it asks for one more.
    platform::Task<void> Runs();
    platform::Task<void> Run(platform::CancellationToken token);
    platform::Task<void> Grow(platform::Ref<platform::Image> bar, float target, float threshold, bool points,
                              platform::CancellationToken token);
    platform::Task<void> LevelUp(platform::CancellationToken token);
};

}  // namespace TALMERIX
