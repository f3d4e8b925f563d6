#include "game/data/components/CharacterModel.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;
using TALMERIX::CharacterModel;

class CharacterModelTest : public testing_support::EngineFixture {
protected:
    // A skin model's root with its animator and the marker.
    CharacterModel& Model(const std::string& name) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<platform::Animator>();
        return *root->AddComponent<CharacterModel>();
    }
    static Transform& Child(Transform& parent, const std::string& name) {
        Transform& child = GameObject::Create(name)->transform();
        child.SetParent(&parent, false);
        child.set_localPosition({1, 2, 3});
        return child;
    }
};

// A model authored without an origin child gets one at its origin, whatever the model's own pose; a
// second set-up finds it instead of making another.
TEST_F(CharacterModelTest, AMissingOriginIsMadeAtTheModelsOriginOnce) {
    CharacterModel& model = Model("Visitor_Skin01");
    model.transform().set_position({4, 0, -2});
    model.transform().set_localRotation(Quaternion::Euler({0, 90, 0}));
    model.transform().set_localScale({2, 2, 2});
    Child(model.transform(), "Mesh");

    model.SetUp();
    ASSERT_TRUE(model.attachPoint_origin);
    const Transform& origin = *model.attachPoint_origin;
    EXPECT_EQ(origin.name(), "AttachPoint");
    EXPECT_EQ(origin.parent(), &model.transform());
    EXPECT_EQ(origin.localPosition(), Vector3::zero());
    EXPECT_EQ(origin.localRotation(), Quaternion::identity());
    EXPECT_EQ(origin.localScale(), Vector3::one());
    EXPECT_EQ(model.anim.Get(), model.GetComponent<platform::Animator>());

    model.SetUp();
    EXPECT_EQ(model.attachPoint_origin.Get(), &origin);
    EXPECT_EQ(model.transform().childCount(), 2);
}

// A model with its origin and hands but no feet: the hands are found, the feet stay empty.
TEST_F(CharacterModelTest, AnAuthoredOriginIsKeptAndMissingPointsStayEmpty) {
    CharacterModel& model = Model("Worker_Skin02");
    Transform& origin = Child(model.transform(), "AttachPoint");
    Transform& body = Child(model.transform(), "Body");
    Transform& rightHand = Child(body, "Hand_R_AttachPoint");
    Transform& leftHand = Child(body, "Hand_L_AttachPoint");

    model.SetUp();
    EXPECT_EQ(model.attachPoint_origin.Get(), &origin);
    EXPECT_EQ(origin.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(model.attachPoint_RHand.Get(), &rightHand);
    EXPECT_EQ(model.attachPoint_LHand.Get(), &leftHand);
    EXPECT_TRUE(model.attachPoint_RFoot.IsUnset());
    EXPECT_TRUE(model.attachPoint_LFoot.IsUnset());
    EXPECT_TRUE(model.attachPoint_Head.IsUnset());
}

// Names that occur twice: a deeper find is replaced by one later in the walk, and a match ends the walk
// of its level, so the siblings after it are never searched.
TEST_F(CharacterModelTest, TheWalkIsDepthFirstAMatchEndsItsLevelAndALaterFindWins) {
    CharacterModel& model = Model("Player_Skin03");
    Transform& root = model.transform();
    Transform& body = Child(root, "Body");
    Transform& spine = Child(body, "Spine");
    Child(spine, "Head");
    Transform& rightHand = Child(spine, "Hand_R_AttachPoint");
    Child(body, "Hand_L_AttachPoint");
    Transform& head = Child(root, "Head");
    Transform& pelvis = Child(root, "Pelvis _AttachPoint");
    Transform& legs = Child(root, "Legs");
    Child(legs, "Pelvis _AttachPoint");
    Transform& leftFoot = Child(legs, "Foot_L_AttachPoint");
    Transform& arm = Child(root, "Arm");
    Transform& leftHand = Child(arm, "Hand_L_AttachPoint");

    model.SetUp();
    EXPECT_EQ(model.attachPoint_Head.Get(), &head);
    EXPECT_EQ(model.attachPoint_LHand.Get(), &leftHand);
    EXPECT_EQ(model.attachPoint_RHand.Get(), &rightHand);
    EXPECT_EQ(model.attachPoint_Chest.Get(), &pelvis);
    EXPECT_EQ(model.attachPoint_LFoot.Get(), &leftFoot);
    EXPECT_TRUE(model.attachPoint_RFoot.IsUnset());
}

}  // namespace
