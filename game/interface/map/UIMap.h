#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/vocabulary/Enums.h"
#include "game/interface/map/MapState.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Sprite.h"

class MapIntro;

// The stage map: one button per park, locked until the park before has reached its top level. Picking
// another park closes the map and starts the stage switch.
class UIMap : public platform::Behaviour {
public:
    using SpriteList = std::vector<std::shared_ptr<const platform::Sprite>>;

    // The scroll content holding the stage buttons.
    platform::Ref<platform::RectTransform> contentsParent;
    // The scroll group's transform.
    platform::Ref<platform::Transform> scrollGroup;
    // The map's intro animation.
    platform::Ref<MapIntro> mapAnim;
    // Height of one stage row.
    float contentsHeight = 170.0f;
    // Gap between two rows.
    float margin = 0.0f;
    // The open and locked pictures by look, filled when the map is created.
    std::map<MapState, SpriteList> stageMapSprDicstageMapSprDic;
    // The firework of a newly opened stage.
    platform::Ref<platform::GameObject> firecracker;
    // Open and locked region pictures, one per stage in stage order.
    SpriteList stageSprites;
    SpriteList stageLockSprites;
    // The stage buttons, used when the content has no children; a button's index is its stage.
    std::vector<platform::Ref<platform::GameObject>> btns;
    // Lives from an opening to the next closing; the celebration's wait runs on it.
    std::optional<platform::CancellationTokenSource> MapCancelToken;

    void Awake() override;
    // Opens the map: effects muted, the avatar held, every button drawn again from the player record and
    // the content scrolled to the selected stage. `newMapOpenEvent` lets a newly opened stage celebrate.
    void Initialized(bool newMapOpenEvent);
    // Shows or hides the firework, moved to `at` when one is given.
    void FireWork(bool firework, platform::Transform* at);
    // Scrolls the content to the row of stage `stageNum` (a negative number to the top).
    void SetScrollPosition(int stageNum);
    // Closes the map, then switches to `stage` unless it is the selected one; the cheat panel's move
    // reloads even the selected stage.
    void MoveStage(Enums::Stage stage, bool cheat);
    // The close button.
    void PushCancelBTN();
    // Closes the map: the avatar free, the celebration's wait cancelled, the effects mute restored and the
    // map back in the pool.
    void ReturnUI();
    // Cancels and drops the opening's token; nothing when there is none.
    void CanceledToken();
    // Whether the scroll group is shown.
    bool MapIntroAnim() const;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    void DrawButtons(bool newMapOpenEvent);
};
