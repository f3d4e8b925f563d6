/*
 * Drives a repair gauge through its image's fill amount and checks when it counts as full, how it
 * resets and what it logs without an image. SetUp loads a scene with one wired gauge and one whose
 * image field is left out, and keeps pointers to the wired pair. The tests then call the gauge and
 * read either the image or the recorded log.
 */
#include "game/data/components/Gauge.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Image;
using platform::LogType;
using platform::testing::LogRecorder;
using TALMERIX::Gauge;

// A repair gauge as the scenes carry it: an empty filled image and the gauge that drives it.
class GaugeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::PlatformTypes::Register();
        DataTypes::Register();
        WriteAsset("Scenes/Repair.json", R"({"objects": [
            {"id": 1, "name": "Gauge", "components": [
                {"id": 2, "type": "platform.Image", "fields": {"type": 3, "fillAmount": 0}},
                {"id": 3, "type": "TALMERIX.Gauge", "fields": {"_gaugeImage": {"ref": 2}}}]},
            {"id": 4, "name": "Unwired", "components": [{"id": 5, "type": "TALMERIX.Gauge"}]}]})");
        // A failed assertion in SetUp keeps the test body from running, so no test uses the
        // pointers below without a loaded scene.
        ASSERT_TRUE(engine().scenes().LoadNow("Repair"));
        gauge_ = GameObject::Find("Gauge")->GetComponent<Gauge>();
        image_ = GameObject::Find("Gauge")->GetComponent<Image>();
    }

    // Both point at components of the loaded scene; the fixture doesn't own them.
    Gauge* gauge_ = nullptr;
    Image* image_ = nullptr;
};

TEST_F(GaugeTest, FourFillsOfAThirdEndExactlyFullAndAFifthChangesNothing) {
    const bool fullAfter[] = {false, false, false, true, true};
    for (int fill = 0; fill < 5; ++fill) {
        // The amounts add up to 0.3, 0.6 and 0.9, and the fourth fill would reach 1.2 but stops at
        // 1. The final check compares exactly, without a float tolerance.
        gauge_->Fill(0.3f);
        EXPECT_EQ(gauge_->IsFull(), fullAfter[fill]) << "after fill " << fill + 1;
    }
    EXPECT_EQ(image_->fillAmount(), 1.0f);
}

TEST_F(GaugeTest, ResetEmptiesAFullGaugeSoThatItFillsAgain) {
    gauge_->Fill(2.0f);
    ASSERT_TRUE(gauge_->IsFull());
    gauge_->ResetGauge();
    EXPECT_EQ(image_->fillAmount(), 0.0f);
    EXPECT_FALSE(gauge_->IsFull());
    gauge_->Fill(0.25f);
    EXPECT_FLOAT_EQ(image_->fillAmount(), 0.25f);
}

TEST_F(GaugeTest, AGaugeWithoutItsImageLogsEachUseAndNeverReadsFull) {
    Gauge* unwired = GameObject::Find("Unwired")->GetComponent<Gauge>();
    LogRecorder log;
    unwired->Fill(1.0f);
    EXPECT_FALSE(unwired->IsFull());
    unwired->ResetGauge();
    // Fill, IsFull and ResetGauge each log one error, which makes three; the assertion also guards
    // the access to the first message.
    ASSERT_EQ(log.count(LogType::Error), 3);
    EXPECT_EQ(log.messages()[0].text, "Gauge on Unwired: _gaugeImage is not set");
}

TEST_F(GaugeTest, AGaugeWhoseImageWasDestroyedSaysSo) {
    // The field was set and its target is now gone, which the gauge reports in different words
    // from a field that was never set.
    platform::Object::DestroyImmediate(image_);
    LogRecorder log;
    gauge_->Fill(0.5f);
    ASSERT_EQ(log.count(LogType::Error), 1);
    EXPECT_EQ(log.messages()[0].text, "Gauge on Gauge: _gaugeImage was destroyed");
}

}  // namespace
