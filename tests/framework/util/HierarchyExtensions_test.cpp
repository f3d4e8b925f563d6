/*
 * Checks searches through a transform tree and the helpers for layers. A search visits a parent
 * before its children and follows the children in order, which decides the first match and the
 * order of names. Searches differ in whether the starting transform itself can match.
 */
#include "framework/util/HierarchyExtensions.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using HX = HierarchyExtensions;

class HierarchyExtensionsTest : public testing_support::EngineFixture {
protected:
    platform::Transform* Add(const char* name, platform::Transform* under) {
        platform::Transform* made = &platform::GameObject::Create(name)->transform();
        if (under != nullptr) {
            made->SetParent(under);
        }
        return made;
    }
};

TEST_F(HierarchyExtensionsTest, SearchesWalkInPreOrder) {
    platform::Transform* menu = Add("Menu", nullptr);
    platform::Transform* play = Add("Btn_Play", menu);
    // Puts the same name at two depths, so the tests can tell apart repeated names and separate
    // objects.
    Add("Btn_Play", play);
    platform::Transform* quit = Add("Btn_Quit", menu);
    // GetChildWith may return its starting point, while FindRecursive looks only below it.
    EXPECT_EQ(HX::GetChildWith(menu, "Menu"), menu);
    EXPECT_EQ(HX::FindRecursive(menu, "Menu"), nullptr);
    EXPECT_EQ(HX::GetChildWith(menu, "Btn_Quit"), quit);
    // The prefix is cut off and each name is listed once, so two Btn_Play objects give a single
    // Play. The object search below still returns both.
    EXPECT_EQ(HX::GetChildNames(menu, "Btn_", false), (std::vector<std::string>{"Play", "Quit"}));
    EXPECT_EQ(HX::GetChildsWithName(menu, "Btn_Play", false).size(), 2u);
    // An empty prefix matches each name, the start included, and cuts nothing off.
    EXPECT_EQ(HX::GetChildNames(menu, "", false), (std::vector<std::string>{"Menu", "Btn_Play", "Btn_Quit"}));
    // Switching off the outer Btn_Play also makes the inner one inactive in the tree, so the
    // searches that skip inactive objects lose both.
    play->gameObject().SetActive(false);
    EXPECT_EQ(HX::GetChildNames(menu, "Btn_", true), (std::vector<std::string>{"Quit"}));
    EXPECT_TRUE(HX::GetChildsWithName(menu, "Btn_Play", true).empty());
    EXPECT_EQ(HX::FindTransform(&menu->gameObject(), "Btn_Play/Btn_Play")->parent(), play);
    EXPECT_EQ(HX::FindGameObject(&menu->gameObject(), "Btn_Quit"), &quit->gameObject());
    EXPECT_EQ(HX::FindComponent<platform::Transform>(menu, "Nothing"), nullptr);
    EXPECT_EQ(HX::FindTransform(static_cast<platform::Transform*>(nullptr), "x"), nullptr);
}

TEST_F(HierarchyExtensionsTest, LayersOfSubTreesAndMasks) {
    platform::testing::LogRecorder log;
    platform::Transform* top = Add("Top", nullptr);
    platform::Transform* child = Add("Child", top);
    HX::SetLayerWithChildren(&top->gameObject(), 4);
    EXPECT_EQ(child->gameObject().layer(), 4);
    // A null object is logged and otherwise ignored.
    HX::SetLayerWithChildren(static_cast<platform::GameObject*>(nullptr), 4);
    EXPECT_EQ(log.messages().back().text, "[SetLayerWithChildren] This object is null !");
    // Layer numbers wrap at 32: 33 means bit 1, which is set in 0b10, and 32 means bit 0, which is
    // not.
    EXPECT_TRUE(HX::HasLayer(0b10, 33));
    EXPECT_FALSE(HX::HasLayer(0b10, 32));
    // Bit 31 is the sign bit, so this mask is negative; a test for a result above zero would miss
    // it.
    EXPECT_TRUE(HX::HasLayer(static_cast<int>(0x80000000u), 31));
}

}  // namespace
}  // namespace Orrivane::Util
