#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/loop/Time.h"
#include "platform/core/routines/RoutineScheduler.h"
#include "platform/core/tasks/TaskScheduler.h"

namespace platform {

// Plays the engine's part: resets the clocks, steps 1/60 s frames and resumes routines and tasks in the
// order the engine does.
class FrameLoopTest : public ::testing::Test {
protected:
    RoutineScheduler routines;
    TaskScheduler tasks;

    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        routines.Clear();
        tasks.Clear();
        Time::Reset();
    }

    // Begins a frame; Update would run here, before the schedulers resume.
    void BeginFrame() { Time::BeginFrame(1.0 / 60.0); }
    // The schedulers' part of a frame that has begun.
    void EndFrame() {
        routines.ResumeFrame();
        tasks.ResumeFrame();
        routines.ResumeEndOfFrame();
    }
    // Whole frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            BeginFrame();
            EndFrame();
        }
    }
    // Steps until `done` holds and returns the frame it held at, or -1 when `budget` frames ran out.
    int FrameWhen(const std::function<bool()>& done, int budget = 600) {
        for (int i = 0; i < budget; ++i) {
            Step();
            if (done()) {
                return Time::frameCount();
            }
        }
        return -1;
    }
};

}  // namespace platform
