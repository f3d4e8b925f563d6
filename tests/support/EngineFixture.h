#pragma once

#include <memory>
#include <string>

#include "platform/core/loop/Engine.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "tests/support/CoreFixture.h"

namespace testing_support {

// A running engine over a fresh assets folder and data folder; tests write the scenes and templates they
// need with WriteAsset.
class EngineFixture : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        platform::Paths::SetAssetsPath(folder() / "assets");
        engine_ = std::make_unique<platform::Engine>();
    }
    void TearDown() override {
        engine_.reset();
        platform::Paths::SetAssetsPath({});
        CoreTest::TearDown();
    }

    // Writes assets/<relative> with `text`.
    void WriteAsset(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(platform::Files::WriteAllText(folder() / "assets" / relative, text));
    }
    platform::Engine& engine() { return *engine_; }

private:
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support
