#pragma once

#include <functional>

namespace platform {

// What a suspended routine waits for. The awaitable fills phase and ready; the scheduler stamps when.
struct RoutineWait {
    // Which scheduler pass resumes the routine.
    enum class Phase { Frame, EndOfFrame, FixedStep };

    // The pass that checks the wait.
    Phase phase = Phase::Frame;
    // Checked at each ResumeFrame from the next frame on; empty means "due".
    std::function<bool()> ready;
    // Time::frameCount() when the wait began; a Frame wait ends no earlier than the next frame.
    int frame = 0;
    // ResumeEndOfFrame passes run when the wait began; an EndOfFrame wait ends at the next such pass.
    int endPass = 0;
    // ResumeFixedStep passes run when the wait began; a FixedStep wait ends at the next such pass.
    int fixedPass = 0;
};

}  // namespace platform
