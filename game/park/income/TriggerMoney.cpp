/*
 * Pays a candy pile to the user once the avatar has stood on it long enough, with a vibration, a
 * flight to the avatar, a popup and a sound.
 */
#include "game/park/income/TriggerMoney.h"

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "game/interface/popups/UIManager.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/Collider.h"

void TriggerMoney::OnTriggerStay(platform::Collider& other) {
    using TALMERIX::Component::Players::Player;
    // The collector comes last so that time counts only for the avatar on a pile with candy.
    if (candy_ <= 0 || !Player::IsPlayer(other.gameObject()) ||
        !collector.Step(platform::Time::deltaTime())) {
        return;
    }
    Vibration::Vibrate();
    TALMERIX::ExtensionMethods::MoveInRandomArc(transform(), other.transform(), true).Forget();
    UIManager::Instance().SetPopUpUI(TALMERIX::DB::GoodsType::Candy, other.transform().position(), candy_);
    TALMERIX::Sound::SoundManager::Instance().PlaySFXOneShot(TALMERIX::Sound::SFX::SE_CollectMoney).Forget();
    TALMERIX::DB::User& user = TALMERIX::DB::DataManager::user;
    user.set_Candy(user.Candy() + static_cast<float>(candy_));
    // Cleared last, since the popup and the balance use the amount; at zero, later steps return
    // early.
    candy_ = 0;
}
