/*
 * Feeds short literal texts to SimpleYaml::TryParseYaml and checks the tree that comes back, from
 * the header's version and tag down to scalars and lists. A refused text gives a null root and a
 * log message, so the tests that walk a tree assert the root first.
 */
#include "framework/app/SimpleYaml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Core::SimpleYaml;
using platform::testing::LogRecorder;

using SimpleYamlTest = platform::testing::CoreTest;

TEST_F(SimpleYamlTest, ScalarsListsAndNestedBlocks) {
    const auto root = SimpleYaml::TryParseYaml(
        "%YAML 1.1\n%TAG !x!\n--- !x\napp:\n  name: Demo\n  tags:\n  - a\n  - b\nsize: 3");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->YamlVersion(), "1.1");
    EXPECT_EQ(root->Tag(), "!x!");
    EXPECT_EQ(root->CountOfChild(), 2);
    EXPECT_EQ((*root)["app"]["name"].Value(), "Demo");
    EXPECT_THAT((*root)["app"]["tags"].Values(), testing::ElementsAre("a", "b"));
    EXPECT_EQ((*root)["size"].Value(), "3");
    EXPECT_EQ((*root)["size"].Name(), "size");
    EXPECT_FALSE((*root)["size"].HasChild());
    // An unknown name yields an empty node that can be indexed again, so a chain of lookups needs
    // no check between its steps.
    EXPECT_EQ((*root)["missing"]["deeper"].Value(), "");
}

TEST_F(SimpleYamlTest, EmptyTextAndMissingVersionLineGiveNothing) {
    LogRecorder log;
    EXPECT_EQ(SimpleYaml::TryParseYaml(""), nullptr);
    EXPECT_EQ(SimpleYaml::TryParseYaml("--- \nx: 1"), nullptr);
    ASSERT_EQ(log.messages().size(), 2u);
    EXPECT_EQ(log.messages()[0].text, "[Orrivane.SimpleYaml.TryParseYaml] token 이 null 입니다.");
    EXPECT_EQ(log.messages()[1].text, "[SimpleYaml.TryParse] 버전 정보를 찾을 수 없습니다.");
}

TEST_F(SimpleYamlTest, HeaderWithoutTheBlankAfterTheHyphensHasNoBody) {
    const auto root = SimpleYaml::TryParseYaml("%YAML 1.2\n---\nx: 1");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->HasChild());
}

TEST_F(SimpleYamlTest, WindowsLineEndsKeepTheirCarriageReturnAsAValue) {
    const auto root = SimpleYaml::TryParseYaml("%YAML 1.1\r\n--- \r\nlist:\r\n- a\r\n");
    ASSERT_NE(root, nullptr);
    // "list:" is followed by a carriage return, so the key takes that one character as its value.
    EXPECT_EQ((*root)["list"].Value(), "\r");
    EXPECT_EQ(root->YamlVersion(), "1.1\r");
}

TEST_F(SimpleYamlTest, QuirksOfTheSubset) {
    const auto root = SimpleYaml::TryParseYaml(
        "%YAML 1.1\n--- \nlist:\nnote: a- b\n  x: 1\nsame: first\nsame: second\nempty:\nq: \"#v\"");
    ASSERT_NE(root, nullptr);
    // The "- " inside "note: a- b" makes the line an item of the open list, and cutting those two
    // characters out leaves "note: ab".
    EXPECT_THAT((*root)["list"].Values(), testing::ElementsAre("note: ab"));
    EXPECT_EQ((*root)["  x"].Value(), "1");
    EXPECT_EQ((*root)["same"].Value(), "second");
    EXPECT_EQ((*root)["q"].Value(), "\"#v\"");
    // The four are list, "  x", same and q: a repeated key counts once, and a key with neither
    // value nor items adds no child.
    EXPECT_EQ(root->CountOfChild(), 4);
}

}  // namespace
