/*
 * Checks that registering the render types is enough for a scene file to build a camera rig, an
 * animator and mesh filters. The tests write the assets, load the scene, tick the engine where
 * components have to act, and then read the results from the objects. Types are registered in the
 * set-up because scenes name components by string.
 */
#include "platform/render/RenderTypes.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/cameras/CameraBrain.h"
#include "platform/render/cameras/VirtualCamera.h"
#include "platform/render/renderers/MeshFilter.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;

class RenderTypesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::RenderTypes::Register();
    }
};

TEST_F(RenderTypesTest, ASceneBuildsARigAndAnAnimatorThatFilesCanDrive) {
    // The transition has no "from", so it can be taken from whatever state is current, and only
    // the trigger Open holds it back.
    WriteAsset("Animation/Gate.json", R"({"parameters": [{"name": "Open", "type": "Trigger"}],
      "layers": [{"states": [{"name": "Shut"}, {"name": "Opening"}],
                  "transitions": [{"to": "Opening", "conditions": [{"parameter": "Open"}]}]}]})");
    WriteAsset("Scenes/Gate.json", R"({"objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera", "components": [
        {"type": "platform.Camera", "fields": {"fieldOfView": 40}},
        {"type": "platform.CameraBrain", "fields": {"defaultBlend": 0.5}}]},
      {"id": 2, "name": "Avatar", "position": [1, 0, 1]},
      {"id": 3, "name": "Follow", "components": [{"type": "platform.VirtualCamera",
        "fields": {"priority": 11, "follow": {"ref": 2}, "followOffset": [0, 5, -5], "fieldOfView": 35}}]},
      {"id": 4, "name": "Gate", "components": [{"type": "platform.Animator", "fields": {"controller": "Gate"}}]}
    ]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Gate"));
    // The camera is placed and given its lens during a tick; loading alone would leave the values
    // from the scene.
    engine().Tick();
    const GameObject* camera = GameObject::Find("Main Camera");
    // The avatar at (1, 0, 1) plus the offset (0, 5, -5) gives (1, 5, -4). The view of 35 replaces
    // the camera's own 40 on the first tick, with no trace of the blend of 0.5.
    EXPECT_EQ(camera->transform().position(), platform::Vector3(1.0f, 5.0f, -4.0f));
    EXPECT_FLOAT_EQ(platform::Camera::main()->fieldOfView(), 35.0f);
    EXPECT_FLOAT_EQ(camera->GetComponent<platform::CameraBrain>()->defaultBlend(), 0.5f);
    auto* animator = GameObject::Find("Gate")->GetComponent<platform::Animator>();
    // Calls the method by name with a text argument, as data can. The trigger only takes effect in
    // the tick that follows.
    ASSERT_TRUE(platform::TypeRegistry::Invoke(*animator, "SetTrigger", "Open"));
    engine().Tick();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
}

// A ride's car names its mesh in the scene file; a filter without one names none.
TEST_F(RenderTypesTest, AMeshFilterKeepsTheNameOfItsMesh) {
    WriteAsset("Scenes/Cars.json", R"({"objects": [
      {"name": "Car", "components": [{"type": "platform.MeshFilter", "fields": {"mesh": "Coaster_Car"}},
                                     {"type": "platform.MeshRenderer"}]},
      {"name": "Bare", "components": [{"type": "platform.MeshFilter"}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Cars"));
    EXPECT_EQ(GameObject::Find("Car")->GetComponent<platform::MeshFilter>()->mesh(), "Coaster_Car");
    EXPECT_EQ(GameObject::Find("Bare")->GetComponent<platform::MeshFilter>()->mesh(), "");
}

}  // namespace
