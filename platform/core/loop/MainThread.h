#pragma once

#include <functional>

namespace platform {

// The one way another thread reaches game state: it posts a function, and the engine runs it on the main
// thread at the start of the next frame.
class MainThread {
public:
    // Queues `fn` to run on the main thread at the next drain; callable from any thread.
    static void Post(std::function<void()> fn);
    // Main thread: runs, in posting order, everything posted before this drain began; what is posted while
    // it runs waits for the next drain. A function that throws is logged and the drain goes on.
    static void Drain();
    // True on the thread the engine runs on.
    static bool IsMainThread();
    // Makes the calling thread the main thread. Until then it is the thread that loaded the program (the
    // one that ran static initialisation).
    static void BindToCurrentThread();
    // Drops every pending post without running it (engine shutdown, tests).
    static void Clear();
};

}  // namespace platform
