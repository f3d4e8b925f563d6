#pragma once

#include <string>
#include <vector>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// Every trigger event any TriggerLog heard, as "<label>:<Enter|Stay|Exit>:<other object's name>".
inline std::vector<std::string>& TriggerEvents() {
    static std::vector<std::string> events;
    return events;
}

// A behaviour that writes down the trigger events of its object.
class TriggerLog : public platform::Behaviour {
public:
    std::string label = "?";

    void Serialize(platform::FieldVisitor& visitor) override { visitor.Field("label", label); }

    void OnTriggerEnter(platform::Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(platform::Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(platform::Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* event, platform::Collider& other) {
        TriggerEvents().push_back(label + ":" + event + ":" + other.name());
    }
};

// An engine over the shipped layer settings; its physics scene reads them when first asked for.
class PhysicsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::PhysicsTypes::Register();
        const auto shipped =
            platform::Files::ReadAllText(std::string(JUBILORA_ASSETS_DIR) + "/Settings/Layers.json");
        ASSERT_TRUE(shipped.has_value());
        WriteAsset("Settings/Layers.json", *shipped);
        TriggerEvents().clear();
    }
    void TearDown() override {
        platform::Physics::set_queriesHitTriggers(true);
        EngineFixture::TearDown();
    }

    // An object at `position` with a trigger box of `size` and a log labelled after the object.
    static platform::GameObject& Volume(const std::string& name, platform::Vector3 position,
                                        platform::Vector3 size = platform::Vector3::one()) {
        platform::GameObject& object = Placed(name, position);
        auto* box = object.AddComponent<platform::BoxCollider>();
        box->set_size(size);
        box->set_isTrigger(true);
        return object;
    }
    // An object at `position` with a capsule, a kinematic body and a log labelled after the object.
    static platform::GameObject& Body(const std::string& name, platform::Vector3 position) {
        platform::GameObject& object = Placed(name, position);
        object.AddComponent<platform::CapsuleCollider>();
        object.AddComponent<platform::Rigidbody>()->set_isKinematic(true);
        return object;
    }
    // An object at `position` with a TriggerLog labelled after it.
    static platform::GameObject& Placed(const std::string& name, platform::Vector3 position) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->transform().set_position(position);
        object->AddComponent<TriggerLog>()->label = name;
        return *object;
    }
};

}  // namespace testing_support
