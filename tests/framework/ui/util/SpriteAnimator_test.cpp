/*
 * Plays a list of three sprites on an image and checks which one shows after a number of frames.
 * The fixture builds the widget inactive, fills the animator's lists, and leaves activation to the
 * test, which then starts playback through playOnAwake or Play. The sprites differ in size so that
 * native sizing can be observed too.
 */
#include "framework/ui/util/SpriteAnimator.h"

#include <gtest/gtest.h>

#include "platform/ui/widgets/SpriteLibrary.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace Orrivane::Util {
namespace {

class SpriteAnimatorTest : public testing_support::UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        WriteAsset("Resources/Frames/sprites.json",
                   R"({"sprites": [{"name": "F0", "size": [10, 10]}, {"name": "F1", "size": [20, 20]},
                                   {"name": "F2", "size": [30, 30]}]})");
        platform::GameObject& object = Widget("Anim", canvas(), {0, 0}, {50, 50});
        image = object.AddComponent<platform::Image>();
        // The object goes inactive before the animator is added, so its fields can be filled
        // before activation starts it.
        object.SetActive(false);
        animator = object.AddComponent<SpriteAnimator>();
        for (const char* name : {"F0", "F1", "F2"}) {
            animator->m_Sprites.push_back(platform::SpriteLibrary::Load(std::string("Frames/") + name));
            animator->m_Names.emplace_back(name);
        }
        animator->m_Image = image;
        animator->m_Interval = 0.1f;
    }
    std::string Shown() const { return image->sprite() ? image->sprite()->name() : "-"; }
    platform::Image* image = nullptr;
    SpriteAnimator* animator = nullptr;
};

TEST_F(SpriteAnimatorTest, WithoutLoopTheLastSpriteShowsAfterTwoIntervalsAndStays) {
    animator->playOnAwake = true;
    animator->m_SetNativeSize = true;
    animator->gameObject().SetActive(true);
    EXPECT_EQ(Shown(), "F0");
    // An interval of 0.1 s is 6 frames. Seven frames pass the first change, and the next six bring
    // the total to 13, just past the second at 12.
    engine().RunFrames(7);
    EXPECT_EQ(Shown(), "F1");
    engine().RunFrames(6);
    EXPECT_EQ(Shown(), "F2");
    // Native sizing replaces the widget's 50x50 with the size of the sprite now shown.
    EXPECT_EQ(image->rectTransform().sizeDelta(), platform::Vector2(30, 30));
    engine().RunFrames(60);
    EXPECT_EQ(Shown(), "F2");
}

TEST_F(SpriteAnimatorTest, ALoopStartsAgainAtTheFirstSprite) {
    animator->gameObject().SetActive(true);
    animator->Play(true);
    // Three sprites take 18 frames, so frame 19 is already in the second pass.
    engine().RunFrames(19);
    EXPECT_EQ(Shown(), "F0");
}

TEST_F(SpriteAnimatorTest, ALoopWithoutIntervalShowsAPassPerFrameInsteadOfHanging) {
    // With no time between sprites a whole pass fits in one step and ends on F2. The loop still
    // has to give up control after each pass, or Play would not return.
    animator->m_Interval = 0.0f;
    animator->gameObject().SetActive(true);
    animator->Play(true);
    EXPECT_EQ(Shown(), "F2");
    engine().RunFrames(3);
    EXPECT_EQ(Shown(), "F2");
}

TEST_F(SpriteAnimatorTest, AnEmptyListEndsAtOnce) {
    animator->m_Sprites.clear();
    animator->gameObject().SetActive(true);
    animator->Play(true);
    engine().RunFrames(3);
    EXPECT_EQ(Shown(), "-");
}

}  // namespace
}  // namespace Orrivane::Util
