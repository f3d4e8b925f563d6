#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "game/characters/avatar/JoystickPlayerMovement.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/stacks/ObjShaker.h"
#include "game/characters/stacks/PlayerObjectTransportation.h"
#include "game/characters/stacks/Trashes.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/tables/ParsingManager.h"
#include "game/interface/hud/CanvasSetCam.h"
#include "game/interface/skins/UserSkinStat.h"
#include "platform/PlatformTypes.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/cameras/Camera.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/SaveFixture.h"

namespace testing_support {

// The shipped tables and pooled templates, a fresh player record and a running engine with physics and an
// avatar built as a stage scene holds it: agent, capsule, body and movement on the avatar (its skin model
// comes from the pool at its start), a column with one holder per ride state, the icon canvas above it,
// and the HUD joystick with its knob.
class AvatarTest : public SaveTest {
protected:
    using Player = TALMERIX::Component::Players::Player;

    static constexpr int kHolders = 5;

    void SetUp() override {
        SaveTest::SetUp();
        platform::PlatformTypes::Register();
        GameTypes::Register();
        ASSERT_TRUE(ParsingManager::ParsingSet());
        TALMERIX::DB::DataManager::user = TALMERIX::DB::User{};
        TALMERIX::DB::DataManager::user.userHasSkinList.resize(9);
        Player::moveQueue.clear();
        Player::isProcessing = false;
        UserSkinStat::passivedatas.clear();
        engine_ = std::make_unique<platform::Engine>();
        LoadPool();
        BuildJoystick();
        BuildAvatar();
        engine_->RunFrames(1);
    }
    void TearDown() override {
        engine_.reset();
        // The tables go with the test, so that a later test can set its own.
        TALMERIX::GameInfo::Clear();
        SaveTest::TearDown();
    }

    platform::Engine& engine() { return *engine_; }
    Player& avatar() { return *avatar_; }
    // A main camera 10 up and 10 behind the origin, looking down at it at 45 degrees.
    static platform::Camera& PlaceMainCamera() {
        platform::GameObject* camera = platform::GameObject::Create("Main Camera");
        camera->set_tag("MainCamera");
        camera->transform().set_position({0, 10, -10});
        camera->transform().set_rotation(platform::Quaternion::Euler(45, 0, 0));
        return *camera->AddComponent<platform::Camera>();
    }
    UIJoystick& stick() { return *stick_; }
    TALMERIX::Component::Stackable::ObjShaker& column() { return *avatar_->objShaker; }
    TALMERIX::Component::Players::PlayerObjectTransportation& stack() { return avatar_->_transportation(); }
    TALMERIX::Component::UI::CanvasSetCam& icon() { return *avatar_->_canvas; }
    platform::Animator& animator() { return *avatar_->anim; }
    // Whether the full-stack icon is up.
    bool IconShown() { return icon().iconImg->gameObject().activeSelf(); }

    // An item of `kind` at `position`, as a pool would hand one out: loose, with its pick-up volume on.
    platform::GameObject& LooseItem(TALMERIX::TrashType kind, platform::Vector3 position = {}) {
        platform::GameObject* item = platform::GameObject::Create("Trash");
        item->transform().set_position(position);
        item->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
        item->AddComponent<TALMERIX::Component::Stackable::Trashes>()->set_trashType(kind);
        return *item;
    }

    // Puts `count` items of `kind` on the stack as a facility hands them over (with their pick-up volume
    // off), and lets them land.
    void HandOver(TALMERIX::TrashType kind, int count) {
        for (int i = 0; i < count; ++i) {
            platform::GameObject& item = LooseItem(kind, {3, 0, 3});
            item.GetComponent<TALMERIX::Component::Stackable::Trashes>()->ColOnOff(false);
            ASSERT_TRUE(avatar().PickUpObject(kind, item.transform())) << "item " << i;
        }
        engine().RunFrames(30);
    }

    // Loads the global and Stage1 sprites into the sprite pool.
    void LoadStage1Sprites() {
        bool loaded = false;
        [](bool& done) -> platform::Task<void> {
            co_await TALMERIX::ResourcesPoolingManager::Instance().SpriteLoad(Enums::Stage::Stage1);
            done = true;
        }(loaded)
                              .Forget();
        ASSERT_TRUE(engine_->RunUntil(60, [&loaded] { return loaded; })) << "waited for the sprites to load";
    }

private:
    void LoadPool() {
        bool loaded = false;
        [](bool& done) -> platform::Task<void> {
            co_await ObjectPool::Instance().LoadPool();
            done = true;
        }(loaded)
                              .Forget();
        // The pool fills its frames by time, so a slow build (the sanitizers) takes more of them.
        ASSERT_TRUE(engine_->RunUntil(600, [&loaded] { return loaded; })) << "waited for the pool to load";
    }

    void BuildJoystick() {
        platform::GameObject* base = platform::GameObject::Create("Joystick");
        auto* rect = base->AddComponent<platform::RectTransform>();
        rect->set_sizeDelta({300.0f, 300.0f});
        base->AddComponent<platform::Image>();
        platform::GameObject* knob = platform::GameObject::Create("Handle");
        knob->transform().SetParent(&base->transform());
        auto* knobRect = knob->AddComponent<platform::RectTransform>();
        stick_ = base->AddComponent<UIJoystick>();
        stick_->bgGroundRect = rect;
        stick_->handle = knobRect;
    }

    void BuildAvatar() {
        platform::GameObject* root = platform::GameObject::Create("Player");
        root->SetActive(false);
        root->set_layer(platform::LayerMask::NameToLayer("Player"));
        root->AddComponent<platform::NavMeshAgent>();
        root->AddComponent<platform::CapsuleCollider>();
        root->AddComponent<platform::Rigidbody>()->set_isKinematic(true);
        root->AddComponent<TALMERIX::Component::Players::JoystickPlayerMovement>();
        avatar_ = root->AddComponent<Player>();

        platform::GameObject* holders = platform::GameObject::Create("ObjShaker");
        holders->transform().SetParent(&root->transform());
        for (int i = 0; i < kHolders; ++i) {
            platform::GameObject::Create("Holder" + std::to_string(i))
                ->transform()
                .SetParent(&holders->transform());
        }
        auto* shaker = holders->AddComponent<TALMERIX::Component::Stackable::ObjShaker>();
        shaker->objHolder = holders->transform().GetChild(0);

        platform::GameObject* canvas = platform::GameObject::Create("PlayerCanvas");
        canvas->AddComponent<platform::Canvas>()->set_renderMode(platform::RenderMode::WorldSpace);
        platform::GameObject* iconImage = platform::GameObject::Create("Icon");
        iconImage->transform().SetParent(&canvas->transform());
        auto* image = iconImage->AddComponent<platform::Image>();
        auto* setCam = canvas->AddComponent<TALMERIX::Component::UI::CanvasSetCam>();
        setCam->iconImg = image;

        avatar_->objShaker = shaker;
        avatar_->_canvas = setCam;
        root->SetActive(true);
    }

    std::unique_ptr<platform::Engine> engine_;
    platform::Ref<Player> avatar_;
    platform::Ref<UIJoystick> stick_;
};

}  // namespace testing_support
