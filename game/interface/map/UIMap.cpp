/*
 * Runs the stage map from opening to closing. Initialized holds the avatar, mutes the effects,
 * sets up the stage buttons and scrolls to the current park; both ways out, picking a stage and
 * the cancel button, go through ReturnUI, which undoes this and gives the object back to the pool.
 * The presence of MapCancelToken doubles as the sign that the map was really opened. A pick of
 * another stage is handed on to StageSwitch after the map has closed.
 */
#include "game/interface/map/UIMap.h"

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/interface/map/MapIntro.h"
#include "game/interface/map/StageSelectButton.h"
#include "game/interface/map/StageSwitch.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

using TALMERIX::Component::Players::Player;
using TALMERIX::Component::UI::StageSelectButton;
using TALMERIX::DB::DataManager;
using TALMERIX::Sound::SFX;
using TALMERIX::Sound::SoundManager;

void UIMap::Awake() {
    // The lists are copied, so a later change to stageSprites or stageLockSprites does not reach
    // the pictures kept here.
    stageMapSprDicstageMapSprDic[MapState::Activation] = stageSprites;
    stageMapSprDicstageMapSprDic[MapState::DeActivation] = stageLockSprites;
}

void UIMap::Initialized(bool newMapOpenEvent) {
    SoundManager::Instance().UIMuteOn();
    // Besides cancelling waits, this token tells ReturnUI that the effects were muted by an
    // opening and must be unmuted.
    MapCancelToken.emplace();
    Player::PlayerMove(false);
    FireWork(false, nullptr);
    gameObject().SetActive(true);
    // Set on each opening, so that no scale or position from an earlier use of the pooled object
    // carries over.
    transform().set_localScale(platform::Vector3::one());
    transform().set_position(platform::Vector3::zero());
    DrawButtons(newMapOpenEvent);
    // The stage's enum value serves as its row number, so the enum order must match the order of
    // the rows.
    SetScrollPosition(static_cast<int>(DataManager::user.SelectedStage));
}

void UIMap::DrawButtons(bool newMapOpenEvent) {
    platform::Transform* content = contentsParent ? &contentsParent->transform() : nullptr;
    // Buttons already under the content win, and they keep the targetStage they carry; btns is
    // read only when there are none.
    if (content != nullptr && content->childCount() > 0) {
        for (int i = 0; i < content->childCount(); ++i) {
            platform::GameObject& child = content->GetChild(i)->gameObject();
            if (auto* button = ObjectPool::Instance().FindComponent<StageSelectButton>(&child)) {
                button->Init(*this, newMapOpenEvent);
            }
        }
        return;
    }
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (auto* button = btns[i] ? btns[i]->GetComponent<StageSelectButton>() : nullptr) {
            // Set before Init, so the button already knows its stage when it is set up.
            button->targetStage = static_cast<Enums::Stage>(i);
            button->Init(*this, newMapOpenEvent);
        }
    }
}

void UIMap::FireWork(bool firework, platform::Transform* at) {
    if (!firecracker) {
        return;
    }
    firecracker->SetActive(firework);
    if (at != nullptr) {
        firecracker->transform().set_position(at->position());
    }
}

void UIMap::SetScrollPosition(int stageNum) {
    if (!contentsParent) {
        return;
    }
    // Each row passed adds its own index on top of its height and the gap, as the layout was tuned with.
    float y = 0.0f;
    for (int i = 0; i < stageNum; ++i) {
        // With a height of 170 and no margin, stage 3 lies at 170 + 171 + 172 = 513; stage 0 or a
        // negative number skips the loop and stays at 0.
        y += contentsHeight + static_cast<float>(i) + margin;
    }
    contentsParent->set_anchoredPosition({0.0f, y});
}

void UIMap::MoveStage(Enums::Stage stage, bool cheat) {
    // Closing comes first, so picking the current park simply closes the map. The object is back
    // in the pool after this call, and the rest uses only the arguments and shared state.
    ReturnUI();
    if (!cheat && stage == DataManager::user.SelectedStage) {
        return;
    }
    StageSwitch::Begin(stage);
}

void UIMap::PushCancelBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Cancel).Forget();
    ReturnUI();
}

void UIMap::ReturnUI() {
    // Only an opening muted the effects; a map taken and closed without one (the cheat panel's move)
    // must not unmute a player who muted them.
    const bool opened = MapCancelToken.has_value();
    Player::PlayerMove(true);
    // This empties the token, which is why `opened` had to be read before it.
    CanceledToken();
    if (opened) {
        SoundManager::Instance().UIMuteOff();
    }
    // Comes last, because after it the pool may hand this object out again.
    ObjectPool::Instance().ReturnObjectToPool(&gameObject());
}

void UIMap::CanceledToken() {
    if (MapCancelToken) {
        // Cancelled, then dropped, so that a second close finds no token and does nothing.
        MapCancelToken->Cancel();
        MapCancelToken.reset();
    }
}

bool UIMap::MapIntroAnim() const {
    return scrollGroup && scrollGroup->gameObject().activeSelf();
}

// The sprite map and the token are left out because Awake and Initialized build them at run time.
void UIMap::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("contentsParent", contentsParent);
    visitor.Field("scrollGroup", scrollGroup);
    visitor.Field("mapAnim", mapAnim);
    visitor.Field("contentsHeight", contentsHeight);
    visitor.Field("margin", margin);
    visitor.Field("firecracker", firecracker);
    visitor.Field("stageSprites", stageSprites);
    visitor.Field("stageLockSprites", stageLockSprites);
    visitor.Field("btns", btns);
}
