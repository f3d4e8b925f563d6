#include "game/data/pools/ObjectPool.h"

#include <gtest/gtest.h>

#include "game/data/sound/SoundPlayer.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/PoolFixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::testing::LogRecorder;

class ObjectPoolTest : public testing_support::PoolFixture {};

TEST_F(ObjectPoolTest, FirstLoadMakesOneRestingCopyPerTemplateNamedAfterIt) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = pool.GetObjectFromPool("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_TRUE(Resting(*coin));
    EXPECT_EQ(coin->transform().parent()->childCount(), 1);
    ASSERT_NE(pool.GetLoadingObject(), nullptr);
    EXPECT_EQ(pool.GetLoadingObject()->name(), "LoadingScreen");
    EXPECT_FALSE(pool.GetLoadingObject()->activeSelf());
}

// The first load takes the template folders a frame apart, so that no frame carries the whole pool.
TEST_F(ObjectPoolTest, TheFirstLoadTakesTheTemplateFoldersAFrameApart) {
    WriteAsset("Resources/Pools/UI/Panel.json", R"({"object": {"name": "Panel"}})");
    const auto made = [](const std::string& name) { return GameObject::Find("[" + name + "]") != nullptr; };
    ObjectPool& pool = ObjectPool::Instance();
    const auto load = pool.LoadPool();
    ASSERT_TRUE(engine().RunUntil(600, [&] { return made("Coin"); }))
        << "waited for the first folder's copies";
    EXPECT_FALSE(made("Panel"));
    Await(load);
    EXPECT_TRUE(made("Panel"));
    EXPECT_TRUE(made("Coin"));
}

// A folder of more templates than a frame takes is read and copied over several frames, and whole at the end.
TEST_F(ObjectPoolTest, AFolderOfManyTemplatesIsCopiedAFewAFrame) {
    const std::size_t count = ObjectPool::kTemplatesPerFrame + 1;
    const auto name = [](std::size_t index) { return "Worker" + std::to_string(10 + index); };
    for (std::size_t index = 0; index < count; ++index) {
        WriteAsset("Resources/Pools/Skins_Worker/" + name(index) + ".json",
                   R"({"object": {"name": ")" + name(index) + R"("}})");
    }
    const auto made = [](const std::string& name) { return GameObject::Find("[" + name + "]") != nullptr; };
    ObjectPool& pool = ObjectPool::Instance();
    const auto load = pool.LoadPool();
    ASSERT_TRUE(engine().RunUntil(600, [&] { return made(name(0)); }))
        << "waited for the folder's first copy";
    EXPECT_TRUE(made(name(count - 2)));
    EXPECT_FALSE(made(name(count - 1)));
    Await(load);
    for (std::size_t index = 0; index < count; ++index) {
        GameObject* copy = pool.GetObjectFromPool(name(index));
        ASSERT_NE(copy, nullptr) << name(index);
        EXPECT_EQ(copy->transform().parent()->childCount(), 1);
    }
}

TEST_F(ObjectPoolTest, ACopyHandedOutReturnedAndHandedOutAgainIsTheSameObject) {
    ObjectPool& pool = LoadedPool();
    GameObject* first = TakeInUse(pool, "Coin");
    pool.ReturnObjectToPool(first);
    EXPECT_TRUE(Resting(*first));
    EXPECT_EQ(pool.GetObjectFromPool("Coin"), first);
}

TEST_F(ObjectPoolTest, AFetchWhileEveryCopyIsInUseMakesAnotherCopy) {
    ObjectPool& pool = LoadedPool();
    GameObject* first = pool.GetObjectFromPool("Coin");
    EXPECT_EQ(pool.GetObjectFromPool("Coin"), first);
    first->SetActive(true);
    GameObject* second = pool.GetObjectFromPool("Coin");
    EXPECT_NE(second, first);
    EXPECT_EQ(second->transform().parent(), first->transform().parent());
    EXPECT_EQ(second->name(), "Coin");
}

TEST_F(ObjectPoolTest, AnInactiveCopyMovedOutOfItsContainerIsNotHandedOut) {
    ObjectPool& pool = LoadedPool();
    GameObject* moved = pool.GetObjectFromPool("Coin");
    moved->transform().SetParent(&Pad());
    EXPECT_NE(pool.GetObjectFromPool("Coin"), moved);
}

TEST_F(ObjectPoolTest, AnUnknownNameIsLoggedAndAnswersNothing) {
    ObjectPool& pool = LoadedPool();
    LogRecorder log;
    EXPECT_EQ(pool.GetObjectFromPool("Nope"), nullptr);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, "Nope 키가 없습니다.");
}

TEST_F(ObjectPoolTest, GivingBackAnObjectWithoutContainerLeavesItWhereItIs) {
    ObjectPool& pool = LoadedPool();
    GameObject* stranger = GameObject::Create("Stranger");
    LogRecorder log;
    pool.ReturnObjectToPool(stranger);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text, "categoryDic 딕셔너리에 [Stranger]가 존재하지 않습니다.");
}

TEST_F(ObjectPoolTest, ADelayedReturnGivesTheCopyBackAfterItsDelay) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = TakeInUse(pool, "Coin");
    pool.ReturnObjectToPool(coin, 0.5f);
    engine().RunFor(0.4);
    EXPECT_TRUE(coin->activeSelf());
    engine().RunFor(0.2);
    EXPECT_TRUE(Resting(*coin));
}

TEST_F(ObjectPoolTest, ADelayedReturnAfterTheCopyWasHandedOutAgainDoesNothing) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = TakeInUse(pool, "Coin");
    pool.ReturnObjectToPool(coin, 0.5f);
    pool.ReturnObjectToPool(coin);
    ASSERT_EQ(TakeInUse(pool, "Coin"), coin);
    engine().RunFor(1.0);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(coin->transform().parent(), &Pad());
}

TEST_F(ObjectPoolTest, AStageChangeTakesEveryCopyBackAndTheyOutliveTheOldScene) {
    ObjectPool& pool = LoadedPool();
    const Ref<GameObject> coin = TakeInUse(pool, "Coin");
    const Ref<GameObject> second = TakeInUse(pool, "Coin");
    Await(pool.LoadPool());
    EXPECT_TRUE(Resting(*coin));
    EXPECT_TRUE(Resting(*second));
    platform::SceneManager::LoadSceneAsync("Stage1");
    engine().RunFrames(2);
    EXPECT_TRUE(coin);
    EXPECT_TRUE(second);
}

TEST_F(ObjectPoolTest, ATakeBackCancelsTheDelayedReturnsOfTheOldScene) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = TakeInUse(pool, "Coin");
    pool.ReturnObjectToPool(coin, 0.5f);
    Await(pool.LoadPool());
    // Put to use again without a fresh hand-out: only the cancellation keeps the old return away.
    coin->transform().SetParent(&Pad());
    coin->SetActive(true);
    engine().RunFor(1.0);
    EXPECT_TRUE(coin->activeSelf());
}

TEST_F(ObjectPoolTest, ACopyDestroyedWithItsSceneIsDroppedAndTaggedStrangersAreAdopted) {
    ObjectPool& pool = LoadedPool();
    TakeInUse(pool, "Coin");
    platform::SceneManager::LoadSceneAsync("Stage1");
    engine().RunFrames(1);
    GameObject* stranger = GameObject::Create("Coin");
    stranger->set_tag("ObjectPool");
    LogRecorder log;
    Await(pool.LoadPool());
    ASSERT_EQ(log.count(platform::LogType::Warning), 1);
    EXPECT_EQ(log.messages()[1].text,
              "Return하는 <color=red>0번째 Obj</color>는 null 객체입니다. 삭제합니다.");
    EXPECT_TRUE(Resting(*stranger));
    EXPECT_EQ(pool.GetObjectFromPool("Coin"), stranger);
}

TEST_F(ObjectPoolTest, ThePoolSurvivesASceneLoadInTheFrameItWasMade) {
    const Ref<GameObject> pool = &ObjectPool::Instance().gameObject();
    ASSERT_TRUE(engine().scenes().LoadNow("Stage1"));
    EXPECT_TRUE(pool);
}

TEST_F(ObjectPoolTest, FindComponentAnswersFromTheCacheOnlyWhileTheCopyRests) {
    ObjectPool& pool = LoadedPool();
    GameObject* copy = pool.GetObjectFromPool("SoundPlayer");
    auto* player = pool.FindComponent<TALMERIX::Sound::SoundPlayer>(copy);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(pool.GetComponentPoolDictionary<TALMERIX::Sound::SoundPlayer>()->size(), 1u);
    EXPECT_EQ(pool.FindComponent<TALMERIX::Sound::SoundPlayer>(nullptr), nullptr);
    EXPECT_EQ(pool.FindComponent<TALMERIX::Sound::SoundPlayer>(GameObject::Find("Pad")), nullptr);
}

}  // namespace
