/*
 * Checks a pool of reusable game objects: it copies templates into one container per name, hands
 * copies out, and takes them back at once, after a delay or at a stage change. A copy is free
 * while it is inactive and sits in its container, so fetching one does not reserve it; the taker
 * has to activate it or move it. The first LoadPool spreads the copying over frames, and a later
 * call gathers the copies in use instead. Tests that look between those frames run the engine
 * themselves before they await the load.
 */
#include "game/data/pools/ObjectPool.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/sound/SoundPlayer.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/PoolFixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::testing::LogRecorder;

class ObjectPoolTest : public testing_support::PoolFixture {
protected:
    // Counting from 10 keeps the numbers at two digits, so up to index 89 the names sort in index
    // order. The frame tests rely on index 0 being taken first.
    static std::string Worker(std::size_t index) { return "Worker" + std::to_string(10 + index); }
    void WriteTemplate(const std::string& name) {
        WriteAsset("Resources/Pools/Skins_Worker/" + name + ".json",
                   R"({"object": {"name": ")" + name + R"("}})");
    }
    // Whether the template's container, made with its first copies, is there.
    static bool Made(const std::string& name) { return GameObject::Find("[" + name + "]") != nullptr; }
};

TEST_F(ObjectPoolTest, FirstLoadMakesOneRestingCopyPerTemplateNamedAfterIt) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = pool.GetObjectFromPool("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_TRUE(Resting(*coin));
    // One child means that the load made a single copy and the fetch handed out that one without
    // adding another.
    EXPECT_EQ(coin->transform().parent()->childCount(), 1);
    ASSERT_NE(pool.GetLoadingObject(), nullptr);
    EXPECT_EQ(pool.GetLoadingObject()->name(), "LoadingScreen");
    EXPECT_FALSE(pool.GetLoadingObject()->activeSelf());
}

// The first load takes the template folders a frame apart, so that no frame carries the whole pool.
TEST_F(ObjectPoolTest, TheFirstLoadTakesTheTemplateFoldersAFrameApart) {
    // Panel lies in another folder than Coin, so the two must not turn up in the same frame.
    WriteAsset("Resources/Pools/UI/Panel.json", R"({"object": {"name": "Panel"}})");
    const auto made = [](const std::string& name) { return GameObject::Find("[" + name + "]") != nullptr; };
    ObjectPool& pool = ObjectPool::Instance();
    const auto load = pool.LoadPool();
    // Stops on the very frame in which Coin appears; Panel has to be looked for before another
    // frame runs.
    ASSERT_TRUE(engine().RunUntil(600, [&] { return made("Coin"); }))
        << "waited for the first folder's copies";
    EXPECT_FALSE(made("Panel"));
    Await(load);
    EXPECT_TRUE(made("Panel"));
    EXPECT_TRUE(made("Coin"));
}

// A frame of the first load takes one template at least: without a budget, a folder of three takes three
// frames, each template copied in its frame, and the folder is whole once the load ends.
TEST_F(ObjectPoolTest, AFrameWithoutBudgetTakesOneTemplateWithItsCopies) {
    for (std::size_t index = 0; index < 3; ++index) {
        WriteTemplate(Worker(index));
    }
    ObjectPool& pool = ObjectPool::Instance();
    // A budget of zero is used up by the first template, which leaves the minimum of one per
    // frame.
    pool.set_frameBudget(std::chrono::microseconds(0));
    const auto load = pool.LoadPool();
    ASSERT_TRUE(engine().RunUntil(600, [&] { return Made(Worker(0)); }))
        << "waited for the folder's first copy";
    // The frames run like this: Worker10 is there when RunUntil stops, Worker11 comes with the
    // next tick, and Worker12 is left for the awaited rest.
    EXPECT_FALSE(Made(Worker(1)));
    engine().Tick();
    EXPECT_TRUE(Made(Worker(1)));
    EXPECT_FALSE(Made(Worker(2)));
    Await(load);
    for (std::size_t index = 0; index < 3; ++index) {
        GameObject* copy = pool.GetObjectFromPool(Worker(index));
        ASSERT_NE(copy, nullptr) << Worker(index);
        EXPECT_EQ(copy->transform().parent()->childCount(), 1);
    }
}

// Templates read already go into one frame while its budget lasts: the whole folder with its copies.
TEST_F(ObjectPoolTest, AFrameTakesEveryTemplateReadAlreadyWithinItsBudget) {
    constexpr std::size_t kCount = 8;
    for (std::size_t index = 0; index < kCount; ++index) {
        WriteTemplate(Worker(index));
    }
    const std::vector<std::string> paths = platform::Resources::TemplatePaths("Pools/Skins_Worker/");
    ASSERT_EQ(paths.size(), kCount);
    // Reading ahead takes the file reads out of the test, so that only the budget can split the
    // folder.
    platform::Resources::PrepareTemplates(paths);
    // Waits in real time, at most 500 times 10 ms or five seconds. No engine frame runs meanwhile,
    // so the load cannot begin early.
    for (int waited = 0; waited < 500 && !std::ranges::all_of(paths, &platform::Resources::IsTemplateReady);
         ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::ranges::all_of(paths, &platform::Resources::IsTemplateReady)) << "never read ahead";
    ObjectPool& pool = ObjectPool::Instance();
    // An hour cannot run out within a frame, so all eight templates are expected in one.
    pool.set_frameBudget(std::chrono::hours(1));
    const auto load = pool.LoadPool();
    ASSERT_TRUE(engine().RunUntil(600, [&] { return Made(Worker(0)); }))
        << "waited for the folder's first copy";
    // No tick comes between finding the first copy and this loop, so the others must have been
    // made in the same frame.
    for (std::size_t index = 1; index < kCount; ++index) {
        EXPECT_TRUE(Made(Worker(index))) << Worker(index);
    }
    Await(load);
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
    // A fetch alone does not mark a copy as taken: until it is activated, the next fetch answers
    // with the same one.
    EXPECT_EQ(pool.GetObjectFromPool("Coin"), first);
    first->SetActive(true);
    GameObject* second = pool.GetObjectFromPool("Coin");
    EXPECT_NE(second, first);
    // The extra copy joins the container of the first and bears the plain template name, so it can
    // be returned like any other.
    EXPECT_EQ(second->transform().parent(), first->transform().parent());
    EXPECT_EQ(second->name(), "Coin");
}

TEST_F(ObjectPoolTest, AnInactiveCopyMovedOutOfItsContainerIsNotHandedOut) {
    ObjectPool& pool = LoadedPool();
    GameObject* moved = pool.GetObjectFromPool("Coin");
    // The copy is still inactive here; being outside its container is enough to keep it from being
    // handed out.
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
    // The container is looked up by the object's name, and none was made for "Stranger", so the
    // object stays active and an error is logged.
    pool.ReturnObjectToPool(stranger);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text, "categoryDic 딕셔너리에 [Stranger]가 존재하지 않습니다.");
}

TEST_F(ObjectPoolTest, ADelayedReturnGivesTheCopyBackAfterItsDelay) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = TakeInUse(pool, "Coin");
    pool.ReturnObjectToPool(coin, 0.5f);
    // 0.4 s falls short of the 0.5 s delay and the next 0.2 s brings the total to 0.6 s, so
    // neither check depends on the exact frame of the return.
    engine().RunFor(0.4);
    EXPECT_TRUE(coin->activeSelf());
    engine().RunFor(0.2);
    EXPECT_TRUE(Resting(*coin));
}

TEST_F(ObjectPoolTest, ADelayedReturnAfterTheCopyWasHandedOutAgainDoesNothing) {
    ObjectPool& pool = LoadedPool();
    GameObject* coin = TakeInUse(pool, "Coin");
    pool.ReturnObjectToPool(coin, 0.5f);
    // The copy goes back at once and is taken again while the delayed return is still pending.
    // That return belongs to the earlier use; if it still counted, it would pull the coin from its
    // new user after 0.5 s.
    pool.ReturnObjectToPool(coin);
    ASSERT_EQ(TakeInUse(pool, "Coin"), coin);
    engine().RunFor(1.0);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(coin->transform().parent(), &Pad());
}

TEST_F(ObjectPoolTest, AStageChangeTakesEveryCopyBackAndTheyOutliveTheOldScene) {
    ObjectPool& pool = LoadedPool();
    // A Ref turns false once its object is destroyed, so it can be tested after the scene change,
    // where a raw pointer might dangle.
    const Ref<GameObject> coin = TakeInUse(pool, "Coin");
    const Ref<GameObject> second = TakeInUse(pool, "Coin");
    // The pool is loaded already, so this call takes the copies back. It has to finish before the
    // scene changes, because copies left in the old scene are destroyed with it.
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
    // Twice the delay of the old return, which would have run by now if it were still pending.
    engine().RunFor(1.0);
    EXPECT_TRUE(coin->activeSelf());
}

TEST_F(ObjectPoolTest, ACopyDestroyedWithItsSceneIsDroppedAndTaggedStrangersAreAdopted) {
    ObjectPool& pool = LoadedPool();
    // Left in use on purpose: without a take-back before the scene change, this copy goes down
    // with the scene.
    TakeInUse(pool, "Coin");
    platform::SceneManager::LoadSceneAsync("Stage1");
    engine().RunFrames(1);
    GameObject* stranger = GameObject::Create("Coin");
    // The tag is what lets the take-back find an object the pool did not make, and the name Coin
    // decides which container it joins.
    stranger->set_tag("ObjectPool");
    LogRecorder log;
    Await(pool.LoadPool());
    ASSERT_EQ(log.count(platform::LogType::Warning), 1);
    // The warning is the second message of the take-back, hence index 1; the text counts the lost
    // objects from 0.
    EXPECT_EQ(log.messages()[1].text,
              "Return하는 <color=red>0번째 Obj</color>는 null 객체입니다. 삭제합니다.");
    EXPECT_TRUE(Resting(*stranger));
    // The destroyed copy is gone from the container, so the adopted object is the one handed out.
    EXPECT_EQ(pool.GetObjectFromPool("Coin"), stranger);
}

TEST_F(ObjectPoolTest, ThePoolSurvivesASceneLoadInTheFrameItWasMade) {
    // No frame runs between making the pool and loading the scene, so its object has to be
    // protected from the unload as soon as it is made.
    const Ref<GameObject> pool = &ObjectPool::Instance().gameObject();
    ASSERT_TRUE(engine().scenes().LoadNow("Stage1"));
    EXPECT_TRUE(pool);
}

TEST_F(ObjectPoolTest, FindComponentAnswersFromTheCacheOnlyWhileTheCopyRests) {
    ObjectPool& pool = LoadedPool();
    GameObject* copy = pool.GetObjectFromPool("SoundPlayer");
    auto* player = pool.FindComponent<TALMERIX::Sound::SoundPlayer>(copy);
    ASSERT_NE(player, nullptr);
    // One resting copy gives one cached entry for this component type.
    EXPECT_EQ(pool.GetComponentPoolDictionary<TALMERIX::Sound::SoundPlayer>()->size(), 1u);
    // Null is a valid question and answers null, and so does an object such as Pad that does not
    // rest in the pool.
    EXPECT_EQ(pool.FindComponent<TALMERIX::Sound::SoundPlayer>(nullptr), nullptr);
    EXPECT_EQ(pool.FindComponent<TALMERIX::Sound::SoundPlayer>(GameObject::Find("Pad")), nullptr);
}

}  // namespace
