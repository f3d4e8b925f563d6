#pragma once

#include "framework/ui/UiKitTypes.h"
#include "tests/platform/ui/UiFixture.h"

namespace testing_support {

// The interface fixture with the UI kit's types registered, and a count of frames until a callback ran.
class UiKitFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Orrivane::UI::UiKitTypes::Register();
    }
    // Frames ticked until `calls` reached `count`, or -1 once `limit` frames ran without it.
    int FramesUntil(const int& calls, int count, int limit) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (calls >= count) {
                return frames;
            }
            engine().Tick();
        }
        return -1;
    }
};

}  // namespace testing_support
