#pragma once

#include <string>

#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/NavMeshWalkable.h"
#include "platform/ui/layout/Canvas.h"
#include "tests/support/FacilityFixture.h"

namespace testing_support {

// The facilities' world with a 60 x 60 m walkable floor, the shipped sprites, and the means to make a
// spawner, pooled visitors from the shipped template and stand-ins whose bubble shows what it shows.
class VisitorTest : public FacilityTest {
protected:
    using VisitorSpawner = TALMERIX::Component::Visitors::VisitorSpawner;

    void SetUp() override {
        FacilityTest::SetUp();
        VisitorUnit::skinRoll = nullptr;
        auto* floor = platform::GameObject::Create("Floor")->AddComponent<platform::NavMeshWalkable>();
        floor->shape = platform::NavMeshShape::Quad;
        floor->size = {60.0f, 0.0f, 60.0f};
        platform::NavMeshSystem::Current().Rebuild(platform::SceneManager::GetActiveScene());
        LoadStage1Sprites();
    }
    void TearDown() override {
        VisitorUnit::skinRoll = nullptr;
        FacilityTest::TearDown();
    }

    // A spawner at the south of the floor, its exit 10 m west of it.
    VisitorSpawner& Spawner() {
        platform::GameObject* object = platform::GameObject::Create("VisitorSpawner");
        object->transform().set_position({0.0f, 0.0f, -20.0f});
        auto* spawner = object->AddComponent<VisitorSpawner>();
        spawner->_exitPos = {-10.0f, 0.0f, 0.0f};
        return *spawner;
    }

    // A stand-in without an agent whose bubble has a canvas and a picture.
    VisitorUnit& Bubbled(const std::string& name = "Visitor") {
        VisitorUnit& visitor = Visitor(name);
        platform::GameObject* canvasObject = platform::GameObject::Create("Canvas");
        canvasObject->transform().SetParent(&visitor.transform(), false);
        platform::GameObject* icon = platform::GameObject::Create("Icon");
        icon->transform().SetParent(&canvasObject->transform(), false);
        VisitorUI& bubble = *visitor._visitorUI;
        bubble.iconImg = icon->AddComponent<platform::Image>();
        bubble.canvas = canvasObject->AddComponent<platform::Canvas>();
        canvasObject->SetActive(false);
        return visitor;
    }

    // The name of the picture the bubble shows; empty while it is hidden.
    static std::string Shown(const VisitorUnit& visitor) {
        const VisitorUI& bubble = *visitor._visitorUI;
        if (!bubble.canvas->gameObject().activeSelf() || !bubble.iconImg->sprite()) {
            return "";
        }
        return bubble.iconImg->sprite()->name();
    }
};

}  // namespace testing_support
