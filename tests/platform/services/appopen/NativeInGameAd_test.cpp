#include "platform/services/appopen/NativeInGameAd.h"

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "tests/support/ServicesFixture.h"

namespace {

using platform::GameObject;
using platform::NativeInGameAd;

class NativeInGameAdTest : public testing_support::ServicesFixture {
protected:
    // A native ad of `unit` whose failures land in `failure`; it starts loading on the next frame.
    NativeInGameAd* Place(const std::string& unit) {
        NativeInGameAd* ad = GameObject::Create("NativeAd")->AddComponent<NativeInGameAd>();
        ad->set_adUnitId(unit);
        ad->onAdLoadFailed().AddListener([this](const std::string& error) {
            ++failures;
            failure = error;
        });
        return ad;
    }
    int LoadCalls() const {
        return static_cast<int>(std::ranges::count(JournalCalls("AppOpenAds"), "LoadNativeAd"));
    }

    int failures = 0;
    std::optional<std::string> failure;
};

// Without fill the started ad raises its load-failed event once, with the SDK's message.
TEST_F(NativeInGameAdTest, FailedLoadRaisesTheEventOnce) {
    ShipSettings(
        {{"AppOpenAds", {{"loadDelay", 0.5}, {"nativeFillRate", 0.0}, {"nativeLoadError", "No fill."}}}});
    Place("native-unit");
    RunUntil([&] { return failure.has_value(); });
    engine().RunFor(2.0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(*failure, "No fill.");
    EXPECT_EQ(LoadCalls(), 1);
}

// A filled load raises nothing.
TEST_F(NativeInGameAdTest, FilledLoadRaisesNothing) {
    ShipSettings({{"AppOpenAds", {{"loadDelay", 0.5}, {"nativeFillRate", 1.0}}}});
    Place("native-unit");
    engine().RunFor(2.0);
    EXPECT_EQ(LoadCalls(), 1);
    EXPECT_EQ(failures, 0);
}

// An ad destroyed while its load is under way hears nothing of the failure.
TEST_F(NativeInGameAdTest, DestroyedAdHearsNoLateFailure) {
    ShipSettings({{"AppOpenAds", {{"loadDelay", 1.0}, {"nativeFillRate", 0.0}}}});
    NativeInGameAd* ad = Place("native-unit");
    engine().RunFor(0.2);
    ASSERT_EQ(LoadCalls(), 1);
    platform::Object::Destroy(&ad->gameObject());
    engine().RunFor(2.0);
    EXPECT_EQ(failures, 0);
}

}  // namespace
