#pragma once

#include <string>

#include "game/data/boot/DataTypes.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "platform/PlatformTypes.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/TaskBase.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// A running engine with a small pool: the curtain, a "Coin" and a "SoundPlayer" template, a few clips and
// a "Stage1" scene holding one object, "Pad".
class PoolFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::PlatformTypes::Register();
        DataTypes::Register();
        TALMERIX::ExtensionMethods::isCancel = false;
        WriteAsset("Resources/Pools/Loading/LoadingScreen.json", R"({"object": {"name": "LoadingScreen"}})");
        WriteAsset("Resources/Pools/Obj/Coin.json", R"({"object": {"name": "Coin", "tag": "ObjectPool"}})");
        WriteAsset("Resources/Pools/Obj/SoundPlayer.json",
                   R"({"object": {"name": "SoundPlayer", "components": [
                       {"type": "platform.AudioSource", "fields": {"playOnAwake": false}},
                       {"type": "TALMERIX.Sound.SoundPlayer"}]}})");
        WriteAsset("Audio/Clips.json", R"({"clips": [
            {"address": "Assets/08.Audio/SFX/SE_SpendMoney_v2.wav", "length": 0.4},
            {"address": "Assets/08.Audio/SFX/SE_CollectMoney.wav", "length": 0.45},
            {"address": "Assets/08.Audio/BGM/BGM_3Stage.ogg", "length": 88.0}]})");
        WriteAsset("Scenes/Stage1.json", R"({"name": "Stage1", "objects": [{"name": "Pad"}]})");
        ASSERT_TRUE(engine().scenes().LoadNow("Stage1"));
    }
    void TearDown() override {
        TALMERIX::ExtensionMethods::isCancel = false;
        EngineFixture::TearDown();
    }

    // Runs frames until the task ends (at most ten seconds of frames).
    void Await(const platform::TaskBase& task) {
        ASSERT_TRUE(engine().RunUntil(600, [&] { return task.IsCompleted(); }));
    }
    // The pool after its first load.
    ObjectPool& LoadedPool() {
        ObjectPool& pool = ObjectPool::Instance();
        Await(pool.LoadPool());
        return pool;
    }
    // A copy taken from the pool and put to use under the scene's "Pad".
    platform::GameObject* TakeInUse(ObjectPool& pool, const std::string& name) {
        platform::GameObject* copy = pool.GetObjectFromPool(name);
        copy->transform().SetParent(&Pad());
        copy->SetActive(true);
        return copy;
    }
    platform::Transform& Pad() { return platform::GameObject::Find("Pad")->transform(); }
    // True when the copy rests in its container: inactive, a child of "[" + its name + "]".
    static bool Resting(const platform::GameObject& copy) {
        const platform::Transform* parent = copy.transform().parent();
        return !copy.activeSelf() && parent != nullptr && parent->name() == "[" + copy.name() + "]";
    }
};

}  // namespace testing_support
