#pragma once

#include <string>

#include "framework/ui/UiKitTypes.h"
#include "platform/core/scenes/Resources.h"
#include "tests/platform/ui/UiFixture.h"

namespace testing_support {

// The interface fixture with the UI kit's types registered, copies of templates on the canvas, and a count
// of frames until a callback ran.
class UiKitFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Orrivane::UI::UiKitTypes::Register();
    }
    // A copy of the template at `path` under the canvas; nullptr when there is none.
    platform::GameObject* Place(const std::string& path) {
        const platform::GameObject* prefab = platform::Resources::Load(path);
        return prefab != nullptr ? platform::Object::Instantiate(*prefab, &canvas().transform()) : nullptr;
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
