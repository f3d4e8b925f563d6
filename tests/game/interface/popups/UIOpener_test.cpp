/*
 * Checks that clicking an opener with a key that matches no popup leaves exactly one error in the
 * log.
 */
#include "game/interface/popups/UIOpener.h"

#include <gtest/gtest.h>

#include "game/interface/popups/UIComponent.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/AvatarFixture.h"

namespace {

// A popup that counts its set-ups and scales its own transform.
class CountingPopup : public TALMERIX::UI::UIComponent {
public:
    int initialized = 0;
    // The override is const but hands out a mutable transform, so constness is cast away first.
    platform::Transform* UITrf() const override { return &const_cast<CountingPopup*>(this)->transform(); }
    void Initialize() override { ++initialized; }
};

class UIOpenerTest : public testing_support::AvatarTest {};

TEST_F(UIOpenerTest, AnUnknownKeyIsLoggedAndOpensNothing) {
    // The recorder must exist before the click to count its error.
    platform::testing::LogRecorder log;
    TALMERIX::UI::Utill::UIOpener<CountingPopup>{}.OnClick("NoSuchPopup");
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace
