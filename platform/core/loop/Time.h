#pragma once

namespace platform {

// The engine's clocks. The engine advances them once a frame and around each fixed step; everything
// else only reads them.
class Time {
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0.0;
    static inline double fixedTime_ = 0.0;
    static inline double fixedUnscaledTime_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1.0f;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline bool inFixedStep_ = false;

public:
    // Seconds of the current frame, scaled; inside a fixed step, the fixed step.
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    // Seconds of the current frame, unscaled.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Seconds of one fixed step (0.02 by default).
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void set_fixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    // Scaled seconds since start; inside a fixed step, the fixed clock.
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble() { return inFixedStep_ ? fixedTime_ : time_; }
    // Scaled seconds at the start of the current fixed step.
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static double fixedTimeAsDouble() { return fixedTime_; }
    // Unscaled seconds at the start of the current fixed step: each step adds its length before scaling.
    static float fixedUnscaledTime() { return static_cast<float>(fixedUnscaledTime_); }
    static double fixedUnscaledTimeAsDouble() { return fixedUnscaledTime_; }
    // Unscaled seconds since start.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    // Real seconds since start (the virtual clock's in headless runs).
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeSinceStartupAsDouble() { return realtime_; }
    // Frames begun since start; the first frame is 1.
    static int frameCount() { return frameCount_; }
    // Factor from real to game time; 0 pauses scaled clocks.
    static float timeScale() { return timeScale_; }
    static void set_timeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // Longest frame the scaled clocks accept, so that a stall does not run a burst of fixed steps.
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    // Engine side: back to the state before the first frame.
    static void Reset();
    // Engine side: a new frame that took `realSeconds` of real time.
    static void BeginFrame(double realSeconds);
    // Engine side: true (and the fixed clock advanced) while another fixed step is due this frame.
    static bool BeginFixedStep();
    static void EndFixedStep() { inFixedStep_ = false; }
};

}  // namespace platform
