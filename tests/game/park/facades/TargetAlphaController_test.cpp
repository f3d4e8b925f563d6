/*
 * Checks that a roof turns partly transparent while the avatar stands in its trigger and opaque
 * again afterwards, and that an unsuitable material is reported as an error. The fade is read from
 * the alpha of "_BaseColor", both on the controller's material and on the one the renderer shows.
 */
#include "game/park/facades/TargetAlphaController.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/log/Log.h"

#include "platform/physics/BoxCollider.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::TargetAlphaController;

// The staff room's roof: a volume beside the avatar's start whose mesh fades while the avatar is in it.
class TargetAlphaControllerTest : public testing_support::AvatarTest {
protected:
    // The object stays inactive until its renderer and target alpha are assigned, so code that
    // runs on activation finds both. With baseColor false the material never receives
    // "_BaseColor", which is the error case.
    TargetAlphaController& Roof(bool baseColor) {
        platform::GameObject* object = platform::GameObject::Create("StaffRoomRoof");
        object->SetActive(false);
        object->transform().set_position({8, 0, 0});
        object->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
        auto* mesh = object->AddComponent<platform::MeshRenderer>();
        auto material = std::make_shared<platform::Material>("Roof", "Toon");
        if (baseColor) {
            material->SetColor("_BaseColor", {1, 1, 1, 1});
        }
        mesh->set_sharedMaterials({material});
        auto* roof = object->AddComponent<TargetAlphaController>();
        roof->_meshRenderer = mesh;
        roof->enterAlpha = 0.4f;
        object->SetActive(true);
        return *roof;
    }
};

TEST_F(TargetAlphaControllerTest, TheRoofFadesWhileTheAvatarIsInsideAndComesBack) {
    TargetAlphaController& roof = Roof(true);
    avatar().transform().set_position({8, 0, 0});
    engine().RunFor(0.4);
    EXPECT_NEAR(roof.material->GetColor("_BaseColor").a, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(roof._meshRenderer->sharedMaterial()->GetColor("_BaseColor").a, 0.4f)
        << "the renderer's own copy fades";
    avatar().transform().set_position({-8, 0, 0});
    engine().RunFor(0.4);
    EXPECT_NEAR(roof.material->GetColor("_BaseColor").a, 1.0f, 1e-4f);
}

TEST_F(TargetAlphaControllerTest, AMaterialWithoutTheBaseColourIsAWrongShader) {
    std::vector<std::string> errors;
    // The hook goes in before the roof exists so that errors from its set-up are caught as well.
    // It captures a local vector by reference and therefore has to be removed before the test
    // returns.
    const int hook = platform::Log::AddMessageHook(
        [&errors](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) {
                errors.push_back(text);
            }
        });
    TargetAlphaController& roof = Roof(false);
    roof.AlphaDown();
    engine().RunFor(0.3);
    platform::Log::RemoveMessageHook(hook);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Wrong Shader"), errors.end());
    // The failed fade must not add the missing property to the material as a side effect.
    EXPECT_FALSE(roof.material->HasProperty("_BaseColor"));
}

}  // namespace
