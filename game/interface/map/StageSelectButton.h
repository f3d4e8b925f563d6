#pragma once

#include <memory>
#include <vector>

#include "game/data/vocabulary/Enums.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"

class UIMap;

namespace TALMERIX::Component::UI {

// One park's button on the stage map: its region picture, open or locked, and the move to that park.
class StageSelectButton : public platform::Behaviour {
public:
    // The park this button opens.
    Enums::Stage targetStage = Enums::Stage::Stage1;
    // The star level that opens it: the top level of the park before, filled by the lock test.
    int _targetStarLevel = 0;
    platform::Ref<platform::Button> stageMoveButton;
    platform::Ref<platform::Image> regionImage;
    platform::Ref<platform::Image> regionBubbleIcon;
    platform::Ref<platform::RectTransform> recttransform;
    // The lock overlay.
    platform::Ref<platform::GameObject> lockObj;
    // The park's number, shown while locked.
    platform::Ref<platform::TextMeshProUGUI> starlocklevel;
    // The marker of the park being played.
    platform::Ref<platform::GameObject> currentStageImg;
    // The locked and open pictures, copied from the map at the first drawing.
    std::vector<std::shared_ptr<const platform::Sprite>> lockSpr;
    std::vector<std::shared_ptr<const platform::Sprite>> openSpr;
    // The owning map, kept at the first drawing.
    platform::Ref<UIMap> uiMap;

    // Draws the button from the player record; with `newStageOpenEvent`, the first park beyond the
    // furthest reached celebrates its opening.
    void Init(UIMap& map, bool newStageOpenEvent);
    // Stage1 is always open; another park opens once the park before has reached its top level. A park
    // whose predecessor has no settings stays locked.
    bool IsLocked();
    // The celebration of a newly opened park: the open look, the firework and a bounce, the firework
    // hidden again after a second unless the map closes first.
    platform::Task<void> NewStageOpenEventAnim(std::shared_ptr<const platform::Sprite> changesprite);
    // The button's click: moves to the park.
    void PushStageBTN();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    std::shared_ptr<const platform::Sprite> Picture(
        const std::vector<std::shared_ptr<const platform::Sprite>>& list) const;
    bool Celebrates(bool newStageOpenEvent) const;
    void DrawLocked();
    void DrawOpen(std::shared_ptr<const platform::Sprite> sprite);
    void Bounce();
};

}  // namespace TALMERIX::Component::UI
