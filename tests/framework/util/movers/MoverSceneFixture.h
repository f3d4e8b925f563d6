#pragma once

#include <string>

#include <gtest/gtest.h>

#include "framework/util/movers/MoverTypes.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/storage/Files.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/maths/Vector3.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorNear.h"

namespace testing_support {

// The scene tests/fixtures/util/MoverScene.json, loaded and past its first frame: a main camera (field of
// view 40) at (0, 5, -10); "Target" at the origin; pose markers "A" at (10, 0, 0) turned 90 degrees with
// scale 2, "B" at (0, 0, 10) turned 180 degrees with scale (1, 3, 1), a second "A" at (-5, 0, 0), "Mid" at
// (5, 10, 5), "L" at local (1, 2, 3) under "Holder" at (100, 0, 0), and "C", placed like the first "A",
// which only the second transformer lists; camera poses "top" (a marker, field of view 60) and "side" (a
// plain transform); and on "Movers" both transformers and the camera controller with the curves "linear",
// "easeIn" (t squared), "overshoot" (1.5 at the middle) and "dip" (-0.5 at the middle).
class MoverSceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::RenderTypes::Register();
        Orrivane::Util::MoverTypes::Register();
        const auto text =
            platform::Files::ReadAllText(std::string(JUBILORA_FIXTURES_DIR) + "/util/MoverScene.json");
        ASSERT_TRUE(text.has_value());
        WriteAsset("Scenes/Movers.json", *text);
        ASSERT_TRUE(engine().scenes().LoadNow("Movers"));
        engine().Tick();
    }

    static platform::GameObject& Find(const std::string& name) {
        platform::GameObject* found = platform::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    template <typename T>
    static T& Mover() {
        return *Find("Movers").GetComponent<T>();
    }
    static platform::Transform& target() { return Find("Target").transform(); }
};

}  // namespace testing_support
