/*
 * Checks that selecting an index leaves only that mark's object active, that an index past the end
 * or a disable leaves none, and that a null mark or an empty list logs one error. The fixture
 * builds three images, each test hands its marks to a selector, and `Shown` reads the outcome back
 * from the objects' active flags.
 */
#include "game/interface/upgrade/UISelector.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using TALMERIX::Azurel::UISelector;

class UISelectorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (int i = 0; i < 3; ++i) {
            images_.emplace_back(platform::GameObject::Create("Mark")->AddComponent<platform::Image>());
        }
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const platform::Ref<platform::Image>& image : images_) {
            // The null test comes first, so an emptied slot reads as hidden and the result keeps
            // one entry per image.
            shown.push_back(image && image->gameObject().activeSelf());
        }
        return shown;
    }

    std::vector<platform::Ref<platform::Image>> images_;
};

TEST_F(UISelectorTest, SelectingShowsOneMarkAndDisablingHidesThemAll) {
    UISelector selector(images_);
    selector.SelectUI(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    selector.SelectUI(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // Index 7 lies past the three marks: mark 2 from the previous call still goes off, and nothing
    // replaces it.
    selector.SelectUI(7);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    selector.SelectUI(0);
    selector.DisableUI();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(UISelectorTest, AMissingMarkIsLoggedAndTheOthersStillSwitch) {
    images_[1] = nullptr;
    UISelector selector(images_);
    platform::testing::LogRecorder log;
    selector.SelectUI(2);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(UISelectorTest, ASelectorWithoutMarksLogsAndDoesNothing) {
    UISelector selector({});
    platform::testing::LogRecorder log;
    selector.SelectUI(0);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace
