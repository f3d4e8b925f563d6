/*
 * Drives ShowPopup, HidePopup and IsVisiblePopup against a settings asset and a popup prefab
 * written to disk before each test. A sample view component keeps the close callback it is handed,
 * so a test plays the user by calling it, and counts its Hide calls. Answers are gathered in
 * vectors, which shows both the result and how often it came. The last two tests break an asset
 * before the first request and expect a logged error with NotNow.
 */
#include "framework/app/update/UpdateNotifyHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/app/ShellTypes.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Core {
namespace {

using EResult = UpdateNotifyHelper::EResult;

// A view a game would bring: the test closes it with a choice.
class SamplePopupView : public platform::Behaviour, public IUpdateNotifyPopupView {
public:
    // Empty until the first Show, and replaced by every later one.
    std::function<void(UpdateNotifyResult)> close;
    int hides = 0;

    void Show(std::function<void(UpdateNotifyResult)> onCloseCallback) override { close = onCloseCallback; }
    void Hide() override { ++hides; }
};

class UpdateNotifyHelperTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ShellTypes::Register();
        // This name must equal the component type in the prefab below, or the view cannot be
        // created from it.
        platform::TypeRegistry::Register<SamplePopupView>("Tests.SamplePopupView");
        // The path is relative to Resources and has no extension: Popups/Update stands for
        // Resources/Popups/Update.json.
        WriteAsset(
            "Resources/Orrivane/UpdateNotifySettings.json",
            R"({"type": "Orrivane.Core.UpdateNotifySettings", "fields": {"_viewPrefabPath": "Popups/Update"}})");
        WriteAsset("Resources/Popups/Update.json", R"({"object": {"id": 1, "name": "UpdatePopup",
            "components": [{"id": 2, "type": "Tests.SamplePopupView"}]}})");
    }
    // The callback keeps a reference to the vector, so the vector must outlive the popup's answer.
    void Request(std::vector<EResult>& into) {
        UpdateNotifyHelper::ShowPopup([&into](EResult result) { into.push_back(result); });
    }
    // The result is dereferenced unchecked, so call this only after a request that did show the
    // popup.
    static SamplePopupView& View() { return *platform::Object::FindObjectOfType<SamplePopupView>(); }
};

TEST_F(UpdateNotifyHelperTest, ASecondCallerGetsNotNowAndTheFirstTheChoice) {
    std::vector<EResult> first;
    std::vector<EResult> second;
    Request(first);
    Request(second);
    EXPECT_EQ(second, std::vector<EResult>{EResult::NotNow});
    EXPECT_TRUE(first.empty());
    View().close(UpdateNotifyResult::Update);
    // A repeated close must not reach the first caller again, so its list stays at one Update.
    View().close(UpdateNotifyResult::NotNow);
    EXPECT_EQ(first, std::vector<EResult>{EResult::Update});
    EXPECT_FALSE(UpdateNotifyHelper::IsVisiblePopup());
}

TEST_F(UpdateNotifyHelperTest, HidingAShownPopupAnswersNotNowAndAfterItsCloseNothing) {
    std::vector<EResult> answers;
    Request(answers);
    UpdateNotifyHelper::HidePopup();
    EXPECT_EQ(View().hides, 1);
    EXPECT_EQ(answers, std::vector<EResult>{EResult::NotNow});
    Request(answers);
    View().close(UpdateNotifyResult::Update);
    // The popup was already closed through its callback, so this call neither hides the view nor
    // adds a third answer.
    UpdateNotifyHelper::HidePopup();
    EXPECT_EQ(View().hides, 1);
    EXPECT_EQ(answers, (std::vector<EResult>{EResult::NotNow, EResult::Update}));
}

TEST_F(UpdateNotifyHelperTest, WithoutItsSettingsEveryCallLogsAndAnswersNotNow) {
    std::filesystem::remove(folder() / "assets/Resources/Orrivane/UpdateNotifySettings.json");
    platform::testing::LogRecorder log;
    std::vector<EResult> answers;
    Request(answers);
    Request(answers);
    EXPECT_EQ(answers, (std::vector<EResult>{EResult::NotNow, EResult::NotNow}));
    ASSERT_EQ(log.count(platform::LogType::Error), 2);
    EXPECT_EQ(log.messages()[0].text, "[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
}

TEST_F(UpdateNotifyHelperTest, ATemplateWithoutAViewIsLoggedWithItsPath) {
    // The prefab still loads, but without components the search for the view interface finds
    // nothing.
    WriteAsset("Resources/Popups/Update.json", R"({"object": {"id": 1, "name": "UpdatePopup"}})");
    platform::testing::LogRecorder log;
    std::vector<EResult> answers;
    Request(answers);
    EXPECT_EQ(answers, std::vector<EResult>{EResult::NotNow});
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text,
              "[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : "
              "Popups/Update");
}

}  // namespace
}  // namespace Orrivane::Core
