#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/boot/DataManager.h"
#include "game/interface/camera/CameraManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/BuildingSetController.h"
#include "game/park/facilities/Facility.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/facilities/StaffController.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/runtime/records/Enum.h"
#include "tests/support/AvatarFixture.h"

namespace testing_support {

// The avatar's world with a fresh stage record, and facilities built as a stage scene holds them: the root
// with its `Facility`, the building object whose children are the level models (each with its variants),
// a money pile with three note meshes and, when asked, a service pad and a staff gauge.
class FacilityTest : public AvatarTest {
protected:
    using Facility = TALMERIX::Component::GameObjects::Buildings::Facility;
    using Building = TALMERIX::Component::GameObjects::Buildings::Building;
    using Spawner = TALMERIX::Component::GameObjects::Buildings::BuildingMoneySpawner;

    static constexpr int kNoteMeshes = 3;

    // How one facility is laid out.
    struct Layout {
        FacilityKeys key = FacilityKeys::TicketOffice;
        // Variants of levels 0, 1 and 2.
        std::vector<int> variants{1, 1, 1};
        // Its saved level (-1 locked) and staff, when the record is planted before it is made.
        int level = -1;
        bool hired = false;
        bool pad = true;
        bool staff = true;
        int maxWaiting = 6;
        // Corners of each line, relative to the root.
        std::vector<std::vector<platform::Vector3>> lines{{{0, 0, 0}, {0, 0, 3}}};
        platform::Vector3 position = {};
        // Adds the facility's ride or shop to the building object before it wakes.
        std::function<void(platform::GameObject&)> kind = nullptr;
        // Adds what the facility's root carries besides the facility (breakdowns, see-through) before it
        // wakes.
        std::function<void(platform::GameObject&)> root = nullptr;
    };

    // What the scene holds of one facility.
    struct Parts {
        Facility* facility = nullptr;
        Building* building = nullptr;
        Spawner* pile = nullptr;
        ServeTrigger* pad = nullptr;
        TALMERIX::StaffController* staff = nullptr;
        platform::GameObject* gauge = nullptr;
        TALMERIX::DB::BuildingData& record() const {
            return TALMERIX::DB::DataManager::stageData().buildingDatas[facility->_FacilityKey];
        }
        // Variant `index` of level `level`.
        platform::GameObject& Model(int level, int index) const {
            return building->transform().GetChild(level)->GetChild(index)->gameObject();
        }
    };

    void SetUp() override {
        AvatarTest::SetUp();
        TALMERIX::DB::DataManager::stageDataDic.clear();
    }

    // Plants the record of `layout` (unless it is locked and unstaffed) and makes the facility; its
    // creation and start steps run.
    Parts Make(const Layout& layout) {
        if (layout.level >= 0 || layout.hired) {
            auto& record = TALMERIX::DB::DataManager::stageData().buildingDatas[layout.key];
            record.Level = layout.level;
            record.HireStaff = layout.hired;
        }
        Parts parts;
        platform::GameObject* root =
            platform::GameObject::Create(std::string(platform::Enum<FacilityKeys>::Name(layout.key)));
        root->SetActive(false);
        root->transform().set_position(layout.position);
        platform::GameObject* model = Child(*root, "Building");
        for (std::size_t level = 0; level < layout.variants.size(); ++level) {
            platform::GameObject* levelObject = Child(*model, "Level" + std::to_string(level));
            for (int variant = 0; variant < layout.variants[level]; ++variant) {
                Child(*levelObject, "Variant" + std::to_string(variant));
            }
        }
        parts.building = model->AddComponent<Building>();
        parts.building->_maxWaitingVisitor = layout.maxWaiting;
        parts.building->_colWaitingVisitor = static_cast<int>(layout.lines.size());
        for (std::size_t line = 0; line < layout.lines.size(); ++line) {
            for (std::size_t corner = 0; corner < layout.lines[line].size(); ++corner) {
                platform::GameObject* point =
                    Child(*root, "Line" + std::to_string(line) + "_" + std::to_string(corner));
                point->transform().set_localPosition(layout.lines[line][corner]);
                parts.building->linePoints[line].emplace_back(&point->transform());
            }
        }
        parts.building->_enterPos = &Child(*root, "Enter")->transform();
        if (layout.staff) {
            parts.staff = model->AddComponent<TALMERIX::StaffController>();
            parts.gauge = Child(*root, "StaffCanvas");
            parts.staff->staffCanvas = parts.gauge;
            parts.staff->_gaugeImage = parts.gauge->AddComponent<platform::Image>();
        }
        platform::GameObject* pileObject = Child(*root, "MoneyPile");
        pileObject->set_layer(platform::LayerMask::NameToLayer("PlayerTrigger"));
        pileObject->transform().set_localPosition({2, 0, 0});
        platform::GameObject* meshes = Child(*pileObject, "Notes");
        for (int i = 0; i < kNoteMeshes; ++i) {
            Child(*meshes, "Note" + std::to_string(i));
        }
        pileObject->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
        parts.pile = pileObject->AddComponent<Spawner>();
        parts.building->_moneySpawner = parts.pile;
        if (layout.pad) {
            platform::GameObject* padObject = Child(*root, "ServeTrigger");
            padObject->set_layer(platform::LayerMask::NameToLayer("PlayerTrigger"));
            padObject->transform().set_localPosition({-2, 0, 0});
            padObject->AddComponent<platform::BoxCollider>()->set_isTrigger(true);
            parts.pad = padObject->AddComponent<ServeTrigger>();
            parts.pad->_building = parts.building;
        }
        if (layout.kind) {
            layout.kind(*model);
        }
        if (layout.root) {
            layout.root(*root);
        }
        parts.facility = root->AddComponent<Facility>();
        parts.facility->_FacilityKey = layout.key;
        parts.facility->_building = parts.building;
        parts.facility->_buildingViewPoint = &Child(*root, "ViewPoint")->transform();
        root->SetActive(true);
        engine().RunFrames(1);
        return parts;
    }

    // A visitor stand-in without an agent: it stays where the building's calls leave it. Its bubble has
    // no canvas, so it shows nothing, but keeps the emotion.
    VisitorUnit& Visitor(const std::string& name = "Visitor") {
        platform::GameObject* object = platform::GameObject::Create(name);
        auto* visitor = object->AddComponent<VisitorUnit>();
        visitor->_visitorUI = object->AddComponent<VisitorUI>();
        return *visitor;
    }

    static FacilityManager& manager() { return FacilityManager::Instance(); }

    // A stand-in without an agent "arrives" where it was sent: its first continuation runs.
    static bool Arrive(VisitorUnit& visitor) {
        if (visitor.actionQueue.empty()) {
            return false;
        }
        std::function<void()> next = std::move(visitor.actionQueue.front());
        visitor.actionQueue.pop_front();
        next();
        return true;
    }

    // Whether a sound player is playing the effect `name`.
    static bool Playing(std::string_view name) {
        for (platform::AudioSource* source : platform::Object::FindObjectsOfType<platform::AudioSource>()) {
            if (source->isPlaying() && source->clip() && source->clip()->name() == name) {
                return true;
            }
        }
        return false;
    }

    // A new object `name` under `parent`.
    static platform::GameObject* Child(platform::GameObject& parent, const std::string& name) {
        platform::GameObject* child = platform::GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }
};

}  // namespace testing_support
