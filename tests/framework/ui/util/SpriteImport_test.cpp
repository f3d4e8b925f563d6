/*
 * Looks up sprites by name in a list and sorts that list in alternating directions. Names and
 * sprites are two parallel vectors, so a position found in one is used in the other and a sort has
 * to move both together. The fixture's mixed upper and lower case and its extra name exercise the
 * comparison and the missing-sprite case.
 */
#include "framework/ui/util/SpriteImport.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/ui/widgets/SpriteLibrary.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

class SpriteImportTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WriteAsset("Resources/Icons/sprites.json",
                   R"({"sprites": [{"name": "banana", "size": [8, 8]}, {"name": "Apple", "size": [8, 8]},
                                   {"name": "cherry", "size": [8, 8]}]})");
        list = platform::GameObject::Create("Icons")->AddComponent<SpriteImport>();
        // There are four names but three sprites, so "durian" has a position without a sprite
        // behind it.
        list->m_Names = {"banana", "Apple", "cherry", "durian"};
        for (const char* name : {"banana", "Apple", "cherry"}) {
            list->m_Sprites.push_back(platform::SpriteLibrary::Load(std::string("Icons/") + name));
        }
    }
    // The sprite names in list order ("-" for none).
    std::string Order() const {
        std::string order;
        for (const auto& sprite : list->m_Sprites) {
            order += (sprite ? sprite->name() : "-") + " ";
        }
        return order;
    }
    SpriteImport* list = nullptr;
};

TEST_F(SpriteImportTest, ASpriteIsFoundByItsNameAndTheIndexIsKept) {
    EXPECT_EQ(list->GetSprite("cherry")->name(), "cherry");
    EXPECT_EQ(list->Index(), 2);
    EXPECT_EQ(list->GetSprite("durian"), nullptr);
    // A null sprite has two meanings that the index tells apart: 3 says the name is listed but has
    // no sprite, and -1 says the name is unknown.
    EXPECT_EQ(list->Index(), 3);
    EXPECT_EQ(list->GetSprite("fig"), nullptr);
    EXPECT_EQ(list->Index(), -1);
}

TEST_F(SpriteImportTest, SortsAlternateTheirDirectionAndCarryTheSpritesAlong) {
    EXPECT_EQ(list->GetSortSymbol(), "");
    list->Sort();
    EXPECT_EQ(list->m_Names, (std::vector<std::string>{"Apple", "banana", "cherry", "durian"}));
    // The sort gives the missing sprite an empty entry, which then travels with "durian" to the
    // front in the descending pass.
    EXPECT_EQ(Order(), "Apple banana cherry - ");
    EXPECT_EQ(list->GetSortSymbol(), " ▲");
    list->Sort();
    EXPECT_EQ(list->m_Names, (std::vector<std::string>{"durian", "cherry", "banana", "Apple"}));
    EXPECT_EQ(Order(), "- cherry banana Apple ");
    EXPECT_EQ(list->GetSortSymbol(), " ▼");
    list->Sort();
    EXPECT_EQ(list->GetSortSymbol(), " ▲");
    EXPECT_EQ(list->m_Names.front(), "Apple");
}

TEST_F(SpriteImportTest, NamesCompareWithoutCaseAndLowerCaseFirstOnATie) {
    EXPECT_TRUE(SpriteImport::NameLess("apple", "Banana"));
    EXPECT_TRUE(SpriteImport::NameLess("item", "Item"));
    EXPECT_FALSE(SpriteImport::NameLess("Item", "item"));
    // Equal names must compare as not less, as a strict ordering for sorting requires.
    EXPECT_FALSE(SpriteImport::NameLess("same", "same"));
    // Digits compare one character at a time, not as numbers: 2 is greater than 1, so "Icon_2"
    // comes after "icon_10".
    EXPECT_FALSE(SpriteImport::NameLess("Icon_2", "icon_10"));
}

}  // namespace
}  // namespace Orrivane::Util
