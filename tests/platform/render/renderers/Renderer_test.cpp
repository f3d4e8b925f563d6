/*
 * Checks how renderers hand out materials: the shared getters return what was assigned, while
 * material() and materials() first swap in the renderer's own copies, which the shared getters
 * then return too. The last two tests come in through a scene instead: they register the types,
 * write a JSON asset, load the scene by name, then find the object and read its component. All
 * objects live in the engine that the fixture provides.
 */
#include "platform/render/renderers/Renderer.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Material;
using platform::MeshRenderer;

class RendererTest : public testing_support::EngineFixture {};

TEST_F(RendererTest, AskingForMaterialGivesThisRendererItsOwnCopy) {
    auto shared = std::make_shared<Material>("Wall", "Custom/Fade");
    shared->set_color(platform::Color::white());
    auto* front = GameObject::Create("Front")->AddComponent<MeshRenderer>();
    auto* back = GameObject::Create("Back")->AddComponent<MeshRenderer>();
    front->set_sharedMaterial(shared);
    back->set_sharedMaterial(shared);
    // This first call makes the copy and puts it in front's slot, so the alpha of 0.3 set below
    // reaches neither the shared material nor back.
    const auto own = front->material();
    own->set_color({1.0f, 1.0f, 1.0f, 0.3f});
    EXPECT_NE(own, shared);
    // A second call must give the same copy, or changes made through an earlier pointer would be
    // lost.
    EXPECT_EQ(front->material(), own);
    EXPECT_EQ(front->sharedMaterial(), own);
    EXPECT_EQ(back->sharedMaterial(), shared);
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
}

TEST_F(RendererTest, MaterialsMakesACopyOfEverySlotOnce) {
    auto* renderer = GameObject::Create("Shop")->AddComponent<platform::SkinnedMeshRenderer>();
    // An empty renderer has nothing to copy, so the getter gives null rather than a new material.
    EXPECT_EQ(renderer->material(), nullptr);
    const std::vector<std::shared_ptr<Material>> shared{std::make_shared<Material>("A", "Standard"),
                                                        std::make_shared<Material>("B", "Standard")};
    renderer->set_sharedMaterials(shared);
    const auto own = renderer->materials();
    ASSERT_EQ(own.size(), 2u);
    // A copy takes its source's name with " (Instance)" added.
    EXPECT_EQ(own[1]->name(), "B (Instance)");
    // Vectors of shared pointers compare by address, so equality here proves that no slot was
    // copied a second time.
    EXPECT_EQ(renderer->materials(), own);
    EXPECT_EQ(renderer->sharedMaterials(), own);
}

TEST_F(RendererTest, ASceneGivesMaterialsWithTheirQueueAndProperties) {
    // Registration comes before the load because the scene refers to component types by text, such
    // as "platform.MeshRenderer".
    platform::RenderTypes::Register();
    WriteAsset("Scenes/Shop.json", R"({"objects": [{"name": "Roof", "components": [
        {"type": "platform.MeshRenderer", "fields": {"enabled": false, "materials": [
          {"name": "Roof", "shader": "Custom/Fade", "renderQueue": 3000,
           "colors": {"_Color": [1, 0, 0, 1]}, "floats": {"_RenderingMode": 2}}]}}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Shop"));
    auto* renderer = GameObject::Find("Roof")->GetComponent<platform::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->enabled());
    const auto material = renderer->sharedMaterial();
    EXPECT_EQ(material->shader(), "Custom/Fade");
    EXPECT_EQ(material->renderQueue(), 3000);
    EXPECT_EQ(material->color(), platform::Color::red());
    EXPECT_FLOAT_EQ(material->GetFloat("_RenderingMode"), 2.0f);
    // The clone's material looks the same but is a separate object, so recolouring one renderer
    // leaves the other alone.
    auto* copy = platform::Object::Instantiate(*renderer);
    EXPECT_EQ(copy->sharedMaterial()->color(), platform::Color::red());
    EXPECT_NE(copy->sharedMaterial(), material);
}

TEST_F(RendererTest, ASceneGivesASpriteRendererItsTint) {
    platform::RenderTypes::Register();
    WriteAsset("Scenes/Sign.json", R"({"objects": [{"name": "Sign", "components": [
        {"type": "platform.SpriteRenderer", "fields": {"color": [1, 0.5, 0, 1]}}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Sign"));
    auto* sprite = GameObject::Find("Sign")->GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->color(), platform::Color(1.0f, 0.5f, 0.0f, 1.0f));
    // The JSON does not mention "enabled", so the renderer keeps its default of true.
    EXPECT_TRUE(sprite->enabled());
}

}  // namespace
