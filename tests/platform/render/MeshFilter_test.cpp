/*
 * Loads a scene with mesh filters and reads back the mesh name, which has to arrive from the
 * component's fields unchanged.
 */
#include "platform/render/MeshFilter.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/render/RenderTypes.h"
#include "tests/support/EngineFixture.h"

namespace {

class MeshFilterTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The base set-up comes first, then the render types; the scene refers to MeshFilter by
        // its registered name, so this must precede LoadNow.
        platform::RenderTypes::Register();
    }
};

TEST_F(MeshFilterTest, ASceneNamesTheMeshAndAFilterWithoutOneIsACube) {
    WriteAsset("Scenes/Meshes.json", R"({"objects": [
      {"id": 1, "name": "Ball", "components": [{"type": "platform.MeshFilter", "fields": {"mesh": "Sphere"}}]},
      {"id": 2, "name": "Crate", "components": [{"type": "platform.MeshFilter"}]}
    ]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Meshes"));
    EXPECT_EQ(platform::GameObject::Find("Ball")->GetComponent<platform::MeshFilter>()->mesh(), "Sphere");
    EXPECT_EQ(platform::GameObject::Find("Crate")->GetComponent<platform::MeshFilter>()->mesh(), "Cube");
}

}  // namespace
