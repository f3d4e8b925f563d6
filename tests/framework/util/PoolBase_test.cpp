/*
 * Checks the engine-independent pool logic of PoolBase with plain shared_ptr widgets. WidgetPool
 * supplies the generator and terminator, numbers its widgets from 1 and lets them write each hook
 * call to a journal owned by the fixture. Tests then compare the journal text, which fixes both
 * which hooks run and in what order, along with the counts and capacity. Tests that look only at
 * later calls clear the journal after the construction phase, since filling the pool already
 * writes generate and return entries.
 */
#include "framework/util/PoolBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/CoreFixture.h"

namespace Orrivane::Util {
namespace {

// A pooled object that records the hooks it hears, in order.
struct Widget : IPoolObject {
    int serial = 0;
    IPoolBase* pool = nullptr;
    // Left null in widgets that no pool generated. A pool that ran a hook on such a stranger would
    // dereference null in Note, so the tests passing foreign widgets also depend on the pool
    // ignoring them.
    std::vector<std::string>* journal = nullptr;

    void set_OwnPool(IPoolBase* owner) override { pool = owner; }
    IPoolBase* OwnPool() const override { return pool; }
    void OnGenerate() override { Note("generate"); }
    void OnGet() override { Note("get"); }
    void OnReturn() override { Note("return"); }
    void OnTerminate() override { Note("terminate"); }
    void Note(const std::string& hook) { journal->push_back(hook + " " + std::to_string(serial)); }
};

using Handle = std::shared_ptr<Widget>;

class WidgetPool : public PoolBase<Handle> {
public:
    WidgetPool(std::vector<std::string>& journal, int capacity, bool failing = false)
        : PoolBase<Handle>(
              std::make_shared<Widget>(),
              [&journal, this, failing](const Handle&) -> Handle {
                  if (failing) {
                      throw std::runtime_error("no widget");
                  }
                  auto made = std::make_shared<Widget>();
                  made->serial = ++made_;
                  made->journal = &journal;
                  return made;
              },
              [&journal](const Handle& item) {
                  journal.push_back("dispose " + std::to_string(item->serial));
              }) {
        // Filling has to wait for the constructor body: the generator increments made_, which is
        // initialized only after the base class constructor has finished.
        Initialize(capacity);
    }
    using PoolBase<Handle>::GetOptimalCapacity;
    using PoolBase<Handle>::IsTrueNull;

private:
    int made_ = 0;
};

class PoolBaseTest : public platform::testing::CoreTest {
protected:
    std::vector<std::string> journal;
};

TEST_F(PoolBaseTest, GetHandsOutTheLastStoredFirstAndGrowsOneAtATime) {
    WidgetPool pool(journal, 3);
    EXPECT_EQ(pool.InactiveCount(), 3);
    EXPECT_EQ(pool.ActiveCount(), 0);
    // A new object is stored through the same return hook as one handed back, so each generate is
    // followed by a return.
    EXPECT_EQ(journal, (std::vector<std::string>{"generate 1", "return 1", "generate 2", "return 2",
                                                 "generate 3", "return 3"}));
    EXPECT_EQ(pool.Get(false)->serial, 3);
    EXPECT_EQ(pool.Get(false)->serial, 2);
    EXPECT_EQ(pool.Get(false)->serial, 1);
    EXPECT_EQ(pool.Get(false), nullptr);
    journal.clear();
    const Handle fourth = pool.Get(true);
    EXPECT_EQ(fourth->serial, 4);
    EXPECT_EQ(pool.Capacity(), 4);
    // An object made on demand goes straight to the caller: generate then get, with no return in
    // between. Capacity rises by one, from 3 to 4.
    EXPECT_EQ(journal, (std::vector<std::string>{"generate 4", "get 4"}));
    EXPECT_EQ(fourth->OwnPool(), &pool);
}

TEST_F(PoolBaseTest, ReturnTakesBackOnlyWhatIsHandedOut) {
    WidgetPool pool(journal, 2);
    const Handle item = pool.Get(false);
    journal.clear();
    pool.Return(item);
    // The second return of the same item is ignored, as are null and a widget the pool never made.
    // Storing the duplicate would let two later Get calls hand out one object.
    pool.Return(item);
    pool.Return(nullptr);
    pool.Return(std::make_shared<Widget>());
    EXPECT_EQ(journal, (std::vector<std::string>{"return 2"}));
    EXPECT_EQ(pool.InactiveCount(), 2);
    EXPECT_EQ(pool.Get(false), item);
}

TEST_F(PoolBaseTest, APooledObjectGivesItselfBackThroughTheUntypedFace) {
    WidgetPool pool(journal, 1);
    const Handle item = pool.Get(false);
    Widget stranger;
    EXPECT_TRUE(item->OwnPool()->Contains(item.get()));
    EXPECT_FALSE(item->OwnPool()->Contains(&stranger));
    // The object knows its pool only as IPoolBase and passes a raw pointer; the pool has to match
    // that to the shared handle it holds.
    item->OwnPool()->Return(item.get());
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.InactiveCount(), 1);
}

TEST_F(PoolBaseTest, TerminateReturnsAHandedOutObjectFirst) {
    WidgetPool pool(journal, 2);
    const Handle active = pool.Get(false);
    journal.clear();
    pool.Terminate(active);
    pool.Terminate(std::make_shared<Widget>());
    // The lent object first hears return, then terminate, and is disposed of last. The foreign
    // widget adds nothing to the journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"return 2", "terminate 2", "dispose 2"}));
    EXPECT_EQ(active->OwnPool(), nullptr);
    EXPECT_EQ(pool.Count(), 1);
    // Terminating lowers the count from 2 to 1 but keeps the room, so capacity stays 2.
    EXPECT_EQ(pool.Capacity(), 2);
}

TEST_F(PoolBaseTest, ResizeTrimsTheLastStoredObjectsAndNeverActiveOnes) {
    WidgetPool pool(journal, 5);
    const Handle active = pool.Get(false);  // serial 5
    // Serials 1 to 4 are stored and 5 is lent. Fitting five objects into 3 removes two from the
    // end of the store, 4 and 3, leaving 1 and 2 beside the lent one.
    pool.Resize(3, false);
    EXPECT_EQ(pool.Capacity(), 3);
    EXPECT_EQ(pool.InactiveCount(), 2);
    EXPECT_EQ(pool.GetInactives()[0]->serial, 1);
    EXPECT_EQ(pool.GetInactives()[1]->serial, 2);
    pool.Resize(0, true);
    // With one lent and two stored objects, this call leaves the capacity at 3 in spite of the 0
    // requested.
    EXPECT_EQ(pool.Capacity(), 3);
    EXPECT_THROW(pool.Resize(-1, false), std::out_of_range);
}

TEST_F(PoolBaseTest, ResizePastTheLimitIsLoggedAndRefused) {
    platform::testing::LogRecorder log;
    WidgetPool pool(journal, 1);
    // Limit + 1 still fits in an int, so the request reaches the pool as a positive number and is
    // refused with a log entry, whereas a negative capacity throws.
    pool.Resize(WidgetPool::Limit + 1, false);
    EXPECT_EQ(pool.Capacity(), 1);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0].text, "Resize : capacity greater than Limit(2147483592/2147483591)");
}

TEST_F(PoolBaseTest, PrepareIsAllOrNothing) {
    WidgetPool pool(journal, 0);
    pool.Resize(4, false);
    // There is room for four, so a request for five without permission to grow creates none
    // instead of four. Resize by itself made room but no objects.
    pool.Prepare(5, false);
    EXPECT_EQ(pool.Count(), 0);
    pool.Prepare(5, true);
    // Growth adds the five to the existing capacity of 4, giving 9, not merely enough room for
    // five.
    EXPECT_EQ(pool.Capacity(), 9);
    EXPECT_EQ(pool.InactiveCount(), 5);
}

TEST_F(PoolBaseTest, ClearTerminatesHandedOutObjectsToo) {
    WidgetPool pool(journal, 2);
    const Handle active = pool.Get(false);
    pool.Clear(true);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Capacity(), 2);
    journal.clear();
    // The caller's handle keeps the widget alive after Clear, but the pool no longer counts it as
    // lent, so returning it runs no hook.
    pool.Return(active);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PoolBaseTest, AFailingGeneratorIsLoggedAndAnswersNull) {
    platform::testing::LogRecorder log;
    WidgetPool pool(journal, 2, true);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Get(true), nullptr);
    // Filling to 2 tries the generator twice, as the first failure does not stop the loop, and
    // Get(true) tries a third time. Each exception is caught and logged.
    EXPECT_EQ(log.count(platform::LogType::Exception), 3);
}

TEST(PoolBaseStaticTest, OptimalCapacitiesAndMissingFunctions) {
    EXPECT_EQ(WidgetPool::GetOptimalCapacity(0), 4);
    EXPECT_EQ(WidgetPool::GetOptimalCapacity(4), 4);
    EXPECT_EQ(WidgetPool::GetOptimalCapacity(5), 8);
    EXPECT_EQ(WidgetPool::GetOptimalCapacity(9), 16);
    // Sizes round up to a power of two with a floor of 4. The next power after 2^30 is 2^31, which
    // an int cannot hold, so the answer is capped at Limit.
    EXPECT_EQ(WidgetPool::GetOptimalCapacity((1 << 30) + 1), WidgetPool::Limit);
    EXPECT_TRUE(WidgetPool::IsTrueNull(nullptr));
    using Pool = PoolBase<Handle>;
    struct Bare : Pool {
        Bare(Generator g, Terminator t) : Pool(nullptr, std::move(g), std::move(t)) {}
    };
    try {
        // With both functions missing the generator is reported, so it is checked first; the
        // second attempt supplies one in order to reach the terminator check.
        Bare(nullptr, nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "PoolBase : generator is null");
    }
    try {
        Bare([](const Handle&) { return nullptr; }, nullptr);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "PoolBase : terminator is null");
    }
}

}  // namespace
}  // namespace Orrivane::Util
