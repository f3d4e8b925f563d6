/*
 * Ties the avatar's movement, animator, skin and carried stack together and decides when the
 * joystick may steer it. Awake connects the stack and the movement companion; Start then dresses
 * the avatar and sets its speed, which needs the companion's agent. The joystick reports drags
 * through StartMoving and StopMoveing, which set the pose. Rides set playerAllStop, which the
 * movement companion, the joystick and the move queue all read. The queue and its flag are static,
 * so requests outlast an avatar that ends with its scene.
 */
#include "game/characters/avatar/Player.h"

#include "game/characters/avatar/JoystickPlayerMovement.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/IAPManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/hud/CanvasSetCam.h"
#include "game/interface/hud/UI2DArrow.h"
#include "game/interface/skins/UserSkinStat.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/nav/NavMeshAgent.h"

namespace TALMERIX::Component::Players {

using DB::DataManager;

namespace {

// Where the icon canvas sits above the avatar, and how it is turned.
constexpr platform::Vector3 kIconOffset{-1.9f, 3.2f, -1.9f};
constexpr float kIconYaw = 43.9f;

// Shows or hides the tutorial arrow's picture (the avatar hides it for the length of a ride).
void TutorialArrowImage(bool shown) {
    auto* hud = UI::UIIndicator::Existing();
    if (hud != nullptr && hud->_arrow2DObj && hud->_arrow2DObj->arrowImage) {
        hud->_arrow2DObj->arrowImage->set_enabled(shown);
    }
}

// Shows or hides the HUD's camera-change button.
void CamChangeButton(bool shown) {
    auto* hud = UI::UIIndicator::Existing();
    if (hud != nullptr && hud->CamChange) {
        hud->CamChange->SetActive(shown);
    }
}

}  // namespace

Player::Player() : transportation_(std::make_unique<PlayerObjectTransportation>()) {}

// Defined here, where PlayerObjectTransportation is a complete type, because the unique_ptr has to
// delete it.
Player::~Player() = default;

float Player::SpeedOf(float itemSpeed, float upgradeFactor, float skinSpeedUp, float passiveSpeedUp) {
    // The bonuses are added to the upgraded base before the ride factor multiplies the sum: 1.5 *
    // (2 * 1.2 + 10 / 100 + 5 / 100) = 3.825.
    return itemSpeed * (DefaultSpeed() * upgradeFactor + skinSpeedUp / 100.0f + passiveSpeedUp / 100.0f);
}

void Player::Awake() {
    Singleton::Awake();
    if (_canvas) {
        platform::Transform& icon = _canvas->transform();
        icon.set_position(transform().position() + kIconOffset);
        icon.set_rotation(platform::Quaternion::Euler(0.0f, kIconYaw, 0.0f));
    }
    transportation_->Attach(*this, objShaker.Get(), _canvas.Get());
    _playermovement = gameObject().GetComponent<JoystickPlayerMovement>();
    if (_playermovement) {
        // Gives the companion its agent, without which set_movingSpeed ignores the speed that
        // Start works out.
        _playermovement->Movement_Init(*this);
    }
    if (playerCamera) {
        playerCamera->gameObject().SetActive(false);
    }
}

void Player::Start() {
    transportation_->InitializeOnStart();
    UserSkinStat::StatUpdate();
    // Comes before the speed because it may change currentSkinNum, whose bonus PlayerSpeedSetting
    // reads, and because it supplies the animator that SetAnimState writes to.
    ModelingInit();
    if (DataManager::user.premiumIAP) {
        IAPManager::Ride();
    } else {
        PlayerSpeedSetting();
    }
}

void Player::PlayerMove(bool move) {
    moveQueue.push_back(move);
    // A processor already running reaches the new entry in its own loop; starting a second one
    // would break the arrival order.
    if (isProcessing) {
        return;
    }
    isProcessing = true;
    ServeMoveQueue().Forget();
}

platform::Task<void> Player::ServeMoveQueue() {
    // Each frame asks the current scene's avatar, so an avatar that ended with its scene while on a ride
    // holds nothing back.
    const auto onAttraction = [] {
        const Player* avatar = Existing();
        return avatar != nullptr && avatar->playerAllStop;
    };
    while (!moveQueue.empty()) {
        const bool request = moveQueue.front();
        // The request leaves the queue before the wait, and later ones line up behind it. Boarding
        // queues false and leaving queues true; after the ride they are served in that order, so
        // the stick ends up accepting drags.
        moveQueue.pop_front();
        if (onAttraction()) {
            co_await platform::Tasks::WaitWhile(onAttraction);
        }
        // Without a joystick in the scene the request is dropped, not kept for the next one.
        if (auto* stick = UIJoystick::Existing()) {
            stick->MoveStick(request);
        }
    }
    isProcessing = false;
}

void Player::PlayerSpeedSetting() {
    float passive = 0.0f;
    for (const DB::PlayerSkinData& skin : UserSkinStat::passivedatas) {
        passive += skin.passivePlayerSpeed;
    }
    // Has to precede SpeedOf, since it may replace the itemSpeed used there.
    PremiumSpeedCalc();
    const float upgrade = GameInfo::GetUpgradeValueByPercent(Enums::Upgrade::MoveSpeed);
    const float skin = UserSkinStat::GetPlayerSpeedUp(DataManager::user.currentSkinNum);
    set_movingSpeed(SpeedOf(itemSpeed, upgrade, skin, passive));
    SetAnimState();
}

void Player::PlayerPowerSetting() {
    transportation_->SetMaxIcon(transportation_->GetObjectCount());
    SetAnimState();
}

void Player::PremiumSpeedCalc() {
    if (!DataManager::user.premiumIAP) {
        return;
    }
    const auto unicorn = GameInfo::RvItemSetting.find("Unicorn");
    // When the table has no such entry, itemSpeed keeps its last value.
    if (unicorn != GameInfo::RvItemSetting.end()) {
        itemSpeed = unicorn->second.Speedmultiplier;
    }
}

void Player::SetAnim(AnimState state, float /*duration*/) {
    if (!anim) {
        return;
    }
    // All three floats are written together, so a model put on later also receives the carrying
    // and ride values at the next call.
    anim->SetFloat("AnimState", static_cast<float>(state));
    anim->SetFloat("CarriageState", _isCarriage ? 1.0f : 0.0f);
    anim->SetFloat("RideState", static_cast<float>(rideState));
}

void Player::SetAnimState() {
    SetAnim(moving ? AnimState::isWalking : AnimState::isIdle);
}

// Runs on each accepted drag event and writes only the pose; the carrying and ride values stay as
// SetAnim last left them.
void Player::StartMoving() {
    moving = true;
    if (anim) {
        anim->SetFloat("AnimState", static_cast<float>(AnimState::isWalking));
    }
}

void Player::StopMoveing() {
    moving = false;
    if (anim) {
        anim->SetFloat("AnimState", static_cast<float>(AnimState::isIdle));
    }
}

void Player::ShowHappy() {
    SetAnim(AnimState::isDancing);
}

void Player::PlayerRideAttraction(bool play) {
    // Set before PlayerMove in both directions: on boarding the queued request then waits for the
    // end of the ride, and on leaving the waiting requests are free to go.
    playerAllStop = play;
    if (play) {
        if (CamChange) {
            CamChangeButton(true);
        }
        TutorialArrowImage(false);
        PlayerMove(false);
        if (_playermovement) {
            // The companion's Update returns early during a ride, so this call is what clears its
            // path and hides the dust.
            _playermovement->PlayerRideAttraction(true);
        }
        return;
    }
    if (_playermovement) {
        _playermovement->PlayerRideAttraction(false);
    }
    PlayerMove(true);
    TutorialArrowImage(true);
    if (CamChange) {
        CamChangeButton(false);
    }
    // The attraction camera may still be on when the ride ends, so it is switched off here.
    if (playerCamera && playerCamera->gameObject().activeSelf()) {
        playerCamera->gameObject().SetActive(false);
    }
}

void Player::PlayerRideCamChange() {
    if (playerCamera) {
        platform::GameObject& camera = playerCamera->gameObject();
        camera.SetActive(!camera.activeSelf());
    }
}

int Player::StageDefaultSkin() {
    const Enums::Stage stage = DataManager::user.SelectedStage;
    if (stage == Enums::Stage::Stage6) {
        return 5;
    }
    if (stage == Enums::Stage::Stage7) {
        return 8;
    }
    const auto& skins = GameInfo::skinPackageDatas;
    // The scan starts at the skin number equal to the stage's number, or the next one above it;
    // lower numbers are not considered. If nothing matches, the result is 0.
    for (auto it = skins.lower_bound(static_cast<int>(stage)); it != skins.end(); ++it) {
        const DB::PlayerSkinData& skin = it->second;
        if (skin.requireStage == stage && skin.costPassTicket == 0 && skin.costVideo == 0) {
            return it->first;
        }
    }
    return 0;
}

void Player::ModelingInit() {
    DB::User& user = DataManager::user;
    const auto& skins = GameInfo::skinPackageDatas;
    if (anim) {
        ObjectPool::Instance().ReturnObjectToPool(&anim->gameObject());
        // If no skin is found below, anim stays empty and the pose methods skip the animator.
        anim.Reset();
    }
    const int stageDefault = StageDefaultSkin();
    const auto current = skins.find(user.currentSkinNum);
    // A skin that costs videos or tickets is kept across stages; a free or unknown one gives way
    // to the stage's default. With default 5, a free skin 2 becomes 5, while a video skin 7 stays.
    const bool bought =
        current != skins.end() && (current->second.costVideo != 0 || current->second.costPassTicket != 0);
    if (!bought) {
        user.currentSkinNum = stageDefault;
    }
    // The stage's own skin is always the player's: it is marked owned before the record is saved.
    if (stageDefault >= 0 && stageDefault < static_cast<int>(user.userHasSkinList.size())) {
        user.userHasSkinList[static_cast<std::size_t>(stageDefault)].isLocked = false;
    }
    DataManager::SaveUser_Data(false);
    // Looked up again because currentSkinNum may have just changed, and the default may have no
    // entry either.
    const auto worn = skins.find(user.currentSkinNum);
    if (worn == skins.end()) {
        return;
    }
    anim = ::TALMERIX::ExtensionMethods::WearModel(transform(), worn->second.skinCode);
}

bool Player::PickUpObject(TrashType type, platform::Transform& objectTf) {
    return transportation_->PickUpObject(type, objectTf);
}

bool Player::GetObject(TrashType type, platform::Transform*& objectTf) {
    return transportation_->GetObject(type, objectTf);
}

TrashType Player::GetTransportableObjectType() const {
    return transportation_->GetTransportableObjectType();
}

int Player::GetObjectCount() const {
    return transportation_->GetObjectCount();
}

int Player::GetTransportableObjectCount() {
    const int count = transportation_->GetObjectCount();
    // _isCarriage is kept by the stack, so SetAnimState only passes its current value to the
    // animator.
    if (count == 0) {
        SetAnimState();
    }
    return count;
}

platform::Rigidbody* Player::GetRigidbody() const {
    return _playermovement ? _playermovement->_rigidbody.Get() : nullptr;
}

bool Player::IsPlayer(const platform::GameObject& object) {
    const Player* avatar = Existing();
    // Compares object identity, so a child object of the avatar does not count.
    return avatar != nullptr && &avatar->gameObject() == &object;
}

void Player::PlayerCheat(int speed, int maxpower) {
    // The ride factor still applies: itemSpeed 2 and speed 5 give 10. The next PlayerSpeedSetting
    // overwrites it.
    set_movingSpeed(itemSpeed * static_cast<float>(speed));
    transportation_->MaxCount = maxpower;
}

void Player::set_movingSpeed(float speed) {
    // Without an agent the call changes nothing, so _movingSpeed is not updated to a speed that no
    // agent received.
    if (!_playermovement || !_playermovement->_agent) {
        return;
    }
    _playermovement->_agent->set_speed(speed);
    _movingSpeed = speed;
}

void Player::set_maxCount(int count) {
    _maxCount = count;
    transportation_->MaxCount = count;
}

// anim and _playermovement are left out because ModelingInit and Awake find them at run time.
void Player::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("objShaker", objShaker);
    visitor.Field("particleDust", particleDust);
    visitor.Field("_canvas", _canvas);
    visitor.Field("playerCamera", playerCamera);
    visitor.Field("CamChange", CamChange);
}

}  // namespace TALMERIX::Component::Players
