/*
 * Checks how a cancellation request travels from a source to its tokens, their registered
 * callbacks and the sources linked to them. The plain tests step no frames, since Cancel runs the
 * callbacks inside the call itself. The CancelAfter tests use the frame-loop fixture, because the
 * delay is a wait that the scheduler counts down as frames are stepped.
 */
#include "platform/core/tasks/CancellationToken.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/OperationCanceledException.h"
#include "tests/platform/core/FrameLoopTest.h"

namespace platform {
namespace {

TEST(CancellationTokenTest, NoneIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    bool called = false;
    none.Register([&] { called = true; });
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(called);
}

TEST(CancellationTokenTest, CancelRunsEachCallbackOnceInOrder) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<int> calls;
    token.Register([&] { calls.push_back(1); });
    token.Register([&] { calls.push_back(2); });
    EXPECT_FALSE(token.IsCancellationRequested());
    // A copy shares its state with the source it came from. The cancel through the copy runs both
    // callbacks, and the one through the original finds the request already made, so calls stays
    // {1, 2} and does not become {1, 2, 1, 2}.
    CancellationTokenSource copy = source;
    copy.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, std::vector<int>({1, 2}));
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationTokenTest, RegisteringOnACancelledTokenRunsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    bool called = false;
    source.Token().Register([&] { called = true; });
    EXPECT_TRUE(called);
}

TEST(CancellationTokenTest, DisposedRegistrationDoesNotRun) {
    CancellationTokenSource source;
    bool disposedCalled = false;
    bool keptCalled = false;
    CancellationRegistration disposed = source.Token().Register([&] { disposedCalled = true; });
    // The returned registration is dropped here and the callback still runs: letting go of a
    // registration does not unregister it.
    source.Token().Register([&] { keptCalled = true; });
    disposed.Dispose();
    disposed.Dispose();
    source.Cancel();
    EXPECT_FALSE(disposedCalled);
    EXPECT_TRUE(keptCalled);
}

TEST(CancellationTokenTest, CallbackMayDisposeALaterOne) {
    CancellationTokenSource source;
    // Declared ahead of the first callback, which captures it by reference and reads it only while
    // Cancel runs; by then it holds the second registration.
    CancellationRegistration later;
    bool laterCalled = false;
    source.Token().Register([&] { later.Dispose(); });
    later = source.Token().Register([&] { laterCalled = true; });
    source.Cancel();
    EXPECT_FALSE(laterCalled);
}

TEST(CancellationTokenTest, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
    CancellationTokenSource first;
    CancellationTokenSource second;
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource(first.Token(), second.Token());
    EXPECT_FALSE(linked.IsCancellationRequested());
    second.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(first.IsCancellationRequested());

    CancellationTokenSource other = CancellationTokenSource::CreateLinkedTokenSource(first.Token());
    other.Cancel();
    EXPECT_FALSE(first.IsCancellationRequested());
}

TEST(CancellationTokenTest, LinkedToACancelledTokenStartsCancelled) {
    CancellationTokenSource parent;
    parent.Cancel();
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource(parent.Token()).IsCancellationRequested());
}

TEST(CancellationTokenTest, DroppedLinkedSourceLeavesNothingBehindInTheParent) {
    CancellationTokenSource parent;
    bool parentCallback = false;
    { CancellationTokenSource::CreateLinkedTokenSource(parent.Token()); }
    // The linked source above died at the end of its own statement, so this cancel must reach the
    // callback without touching the dead link.
    parent.Token().Register([&] { parentCallback = true; });
    parent.Cancel();
    EXPECT_TRUE(parentCallback);
}

using CancelAfterTest = FrameLoopTest;

TEST_F(CancelAfterTest, CancelsOnceTheDelayPassed) {
    CancellationTokenSource source;
    // At 60 frames a second 0.51 s is 30.6 frames, so the request comes in frame 31.
    source.CancelAfter(0.51f);
    EXPECT_EQ(FrameWhen([&] { return source.IsCancellationRequested(); }), 31);
    EXPECT_EQ(tasks.PendingCount(), 0);
}

TEST_F(CancelAfterTest, EarlyCancelEndsTheTimer) {
    CancellationTokenSource source;
    source.CancelAfter(10.0f);
    EXPECT_EQ(tasks.PendingCount(), 1);
    source.Cancel();
    Step();
    EXPECT_EQ(tasks.PendingCount(), 0);
}

}  // namespace
}  // namespace platform
