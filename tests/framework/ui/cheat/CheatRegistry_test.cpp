/*
 * Checks the cheat registry from registration to the rows on screen and the status values kept in
 * a meta file. A test calls Init with its group names, registers cheats, and then calls Show,
 * which builds the rows of the selected tab. Init puts an app info tab with two label rows before
 * the given groups, so tab 1 is the first named group and the first id a test receives is 3.
 * Executing a row runs its callback and stores its value, which a later registry reads back. Tests
 * that depend on a stored tab write the meta file before they create the registry.
 */
#include "framework/ui/cheat/CheatRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/ui/cheat/CheatManager.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/Files.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Slider.h"
#include "tests/framework/ui/cheat/CheatFixture.h"

namespace Orrivane::Util {
namespace {

// The values run against the order of declaration, so a list sorted by value can be told from one
// in declared order.
enum class TestGroup { Park = 1, Shop = 0 };

// The unnamed parameter only selects the overload for this enum. Park comes first here too, so the
// expected Shop, Park order has to come from sorting.
constexpr auto EnumMembers(TestGroup) {
    return std::to_array<platform::EnumMember<TestGroup>>(
        {{TestGroup::Park, "Park"}, {TestGroup::Shop, "Shop"}});
}

class CheatRegistryTest : public testing_support::CheatFixture {
protected:
    // Takes a path below the row, so nested parts work too, such as
    // OBJ_Description/TXT_Description. The part must exist and carry a text component, as nothing
    // is checked for null on the way.
    std::string Text(int index, const std::string& part) {
        return Rows()
            .GetChild(index)
            ->Find(part)
            ->gameObject()
            .GetComponent<platform::TextMeshProUGUI>()
            ->text();
    }
    std::string RowName(int index) { return Text(index, "TXT_Name"); }
    // A meta file that selects tab `index` at the next start.
    static void SelectAtStart(int index) {
        // Call this before the registry is created. A failed assertion returns from this helper
        // but does not stop the calling test.
        ASSERT_TRUE(platform::Files::WriteAllText(
            CheatMetaData::FILE_PATH(),
            R"({"_lastSelectGroupIndex": )" + std::to_string(index) + R"(, "_cheatStatusDatas": []})"));
    }
};

TEST_F(CheatRegistryTest, TheManagerNamesItsGroupsAfterTheMembersInValueOrder) {
    EXPECT_EQ(CheatManager<TestGroup>::GroupNames(), (std::vector<std::string>{"Shop", "Park"}));
    // The child reports through its return value, 0 for success, because the checks inside it are
    // plain conditions and not test macros.
    EXPECT_EQ(RunInChild([] {
                  CheatManager<TestGroup>& manager = CheatManager<TestGroup>::Instance();
                  platform::testing::LogRecorder log;
                  // Instance has already initialized the manager, so this second Init only logs
                  // its message.
                  manager.Init({});
                  const bool once =
                      log.messages().size() == 1 &&
                      log.messages()[0].text == "CheatManager 싱글턴은 이미 Initialize 되었습니다.";
                  // Ids 1 and 2 belong to the app info labels, so the first registered cheat gets
                  // 3.
                  return once && manager.RegisterButton(TestGroup::Park, "Gold", "", [] {}) == 3 ? 0 : 1;
              }),
              0);
}

TEST_F(CheatRegistryTest, ANameIsTakenOncePerGroup) {
    CheatRegistry registry;
    registry.Init({"Shop", "Park"});
    platform::testing::LogRecorder log;
    EXPECT_EQ(registry.RegisterButton("Shop", "Gold", "Adds gold", [] {}), 3);
    EXPECT_EQ(registry.RegisterButton("Shop", "Gold", "Again", [] {}), -1);
    EXPECT_EQ(log.messages().back().text,
              "해당 그룹에 동일한 이름의 치트가 존재합니다.groupType(Shop)Name(Gold)");
    // Names need to be unique only within a group. The refused registration used up no id, so this
    // one follows 3 with 4.
    EXPECT_EQ(registry.RegisterButton("Park", "Gold", "Elsewhere", [] {}), 4);
    EXPECT_EQ(registry.RegisterButton("Zoo", "Gold", "", [] {}), -1);
    EXPECT_EQ(log.messages().back().text, "해당 그룹이 초기화되지 않았습니다.groupType(Zoo)Name(Gold)");
}

TEST_F(CheatRegistryTest, AStoredTabBeyondTheGroupsSelectsTheLast) {
    // The tabs are app info 0, Shop 1 and Park 2, so the stored 9 is brought down to 2.
    ASSERT_TRUE(platform::Files::WriteAllText(CheatMetaData::FILE_PATH(),
                                              R"({"_lastSelectGroupIndex": 9, "_cheatStatusDatas": []})"));
    CheatRegistry registry;
    registry.Init({"Shop", "Park"});
    EXPECT_EQ(registry.GetSelectGroupName(), "Park");
}

TEST_F(CheatRegistryTest, ACheckBoxStatusThatIsNoBoolReadsUncheckedAndRunsNothing) {
    SelectAtStart(1);
    CheatRegistry registry;
    registry.Init({"Shop"});
    int runs = 0;
    const int free = registry.RegisterCheckBox("Shop", "Free", "Free purchases", [&runs](bool) { ++runs; });
    ASSERT_GT(free, 0);
    platform::testing::LogRecorder log;
    // Stores the text directly, without executing the cheat, so the bad value is first read when
    // the row is built.
    registry.SaveStatus("Shop", "Free", "maybe");
    registry.Show();
    ASSERT_EQ(Rows().childCount(), 1);
    EXPECT_FALSE(Rows().GetChild(0)->Find("ICON_Check")->gameObject().activeSelf());
    EXPECT_EQ(runs, 0);
    // Building a row from an unreadable status is silent; executing with one logs an error, as the
    // next test shows.
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(CheatRegistryTest, AValueThatDoesNotReadIsReportedRunsNothingAndIsStillSaved) {
    SelectAtStart(1);
    CheatRegistry registry;
    registry.Init({"Shop"});
    int runs = 0;
    const int free = registry.RegisterCheckBox("Shop", "Free", "", [&runs](bool) { ++runs; });
    const int speed = registry.RegisterSlider("Shop", "Speed", "", [&runs](float) { ++runs; });
    platform::testing::LogRecorder log;
    registry.Item(free)->OnExecute("maybe");
    EXPECT_EQ(log.messages().back().text, "bool으로 형변환에 실패했습니다.");
    registry.Item(speed)->OnExecute("fast");
    EXPECT_EQ(log.messages().back().text, "float으로 형변환에 실패했습니다.");
    EXPECT_EQ(runs, 0);
    // The text is stored even though the conversion failed and the callback did not run.
    EXPECT_EQ(registry.GetStatus("Shop", "Free"), "maybe");
    registry.Show();
    ASSERT_EQ(Rows().childCount(), 2);
    // The stored "fast" is no number, so the slider falls back to 0.
    EXPECT_EQ(Rows().GetChild(1)->Find("SLD_Value")->gameObject().GetComponent<platform::Slider>()->value(),
              0.0f);
    // Reads the meta file afresh, which shows that both rejected values reached the disk.
    EXPECT_EQ(CheatMetaData::CreateMetaData().StatusDatas().size(), 2u);
}

TEST_F(CheatRegistryTest, RowsExecuteTheirCheatsAndRememberTheValues) {
    SelectAtStart(1);
    CheatRegistry shop;
    shop.Init({"Shop"});
    std::vector<std::string> heard;
    shop.RegisterButton("Shop", "Gold", "Adds gold", [&heard] { heard.push_back("gold"); });
    shop.RegisterCheckBox("Shop", "Free", "",
                          [&heard](bool on) { heard.push_back(on ? "free on" : "free off"); });
    shop.RegisterInputField("Shop", "Name", "",
                            [&heard](const std::string& text) { heard.push_back("name " + text); });
    shop.RegisterSlider("Shop", "Speed", "",
                        [&heard](float v) { heard.push_back("speed " + std::to_string(v)); });
    platform::testing::LogRecorder log;
    shop.Show();
    // Rows appear in order of registration: 0 is Gold, 1 is Free, 2 is Name and 3 is Speed.
    ASSERT_EQ(Rows().childCount(), 4);
    EXPECT_EQ(RowName(0), "Gold");
    EXPECT_EQ(Text(0, "OBJ_Description/TXT_Description"), "Adds gold");
    EXPECT_FALSE(Rows().GetChild(0)->Find("OBJ_Description")->gameObject().activeSelf());
    Press(0, "BTN_Info");
    EXPECT_TRUE(Rows().GetChild(0)->Find("OBJ_Description")->gameObject().activeSelf());
    Press(0, "BTN_Execute");
    // The box starts unchecked, so executing it turns it on and passes true to the callback.
    Press(1, "BTN_Execute");
    // Setting the text or the slider does not run the cheat; the value is taken when the execute
    // button is pressed.
    Rows().GetChild(2)->Find("IF_Value")->gameObject().GetComponent<platform::InputField>()->set_text("Ann");
    Press(2, "BTN_Execute");
    // After execution the placeholder shows the value that was run.
    EXPECT_EQ(Text(2, "TXT_Placeholder"), "Ann");
    Rows().GetChild(3)->Find("SLD_Value")->gameObject().GetComponent<platform::Slider>()->set_value(0.5f);
    Press(3, "BTN_Execute");
    // The callback formats 0.5 with std::to_string, which prints six decimals, while the registry
    // stores the same value as "0.5".
    EXPECT_EQ(heard, (std::vector<std::string>{"gold", "free on", "name Ann", "speed 0.500000"}));
    EXPECT_EQ(shop.GetStatus("Shop", "Free"), "True");
    EXPECT_EQ(shop.GetStatus("Shop", "Name"), "Ann");
    EXPECT_EQ(shop.GetStatus("Shop", "Speed"), "0.5");
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(CheatRegistryTest, TheTabAndTheValuesSurviveARestart) {
    for (int run = 0; run < 2; ++run) {
        // Each pass has its own child and its own registry, so the second can learn the tab and
        // the check box state only from what the first stored on disk. The passes must therefore
        // run in this order.
        EXPECT_EQ(RunInChild([this, run] {
                      CheatRegistry registry;
                      registry.Init({"Shop", "Park"});
                      registry.RegisterCheckBox("Park", "Rain", "", [](bool) {});
                      if (run == 0) {
                          // The third tab is "Park"; its check box is switched on.
                          auto* view = registry.View();
                          view->GroupButtons()[2]->_groupBtn->onClick().Invoke();
                          registry.Show();
                          Press(0, "BTN_Execute");
                          return registry.GetSelectGroupName() == "Park" ? 0 : 1;
                      }
                      // No tab is clicked and no box is pressed in this pass; the selection and
                      // the check mark come from the meta file.
                      registry.Show();
                      const bool checked = Rows().GetChild(0)->Find("ICON_Check")->gameObject().activeSelf();
                      return registry.GetSelectGroupName() == "Park" &&
                                     registry.GetStatus("Park", "Rain") == "True" && checked
                                 ? 0
                                 : 1;
                  }),
                  0)
            << run;
    }
}

TEST_F(CheatRegistryTest, AfterUnregisteringEverythingNothingIsAcceptedOrShown) {
    CheatRegistry registry;
    registry.Init({"Shop"});
    const int gold = registry.RegisterButton("Shop", "Gold", "", [] {});
    registry.UnRegister(gold);
    // Unregistering frees the name but not the id, so the new button gets the next number.
    EXPECT_EQ(registry.RegisterButton("Shop", "Gold", "", [] {}), gold + 1);
    registry.UnRegisterAll();
    EXPECT_EQ(registry.RegisterButton("Shop", "Silver", "", [] {}), -1);
    // UnRegisterAll drops the groups along with their cheats, so even the built-in app info group
    // refuses a label.
    EXPECT_EQ(registry.RegisterLabel("AppInfo", "Time", "", [] { return std::string("now"); }), -1);
    registry.Show();
    EXPECT_EQ(Rows().childCount(), 0);
    // With nothing to show, the panel stays transparent.
    EXPECT_EQ(registry.View()->_panelGroup->alpha(), 0.0f);
}

TEST_F(CheatRegistryTest, TheAppInfoLabelsRefreshAndAnUnchangedValueIsNotWrittenAgain) {
    platform::Application::SetIdentity("1.2.3", "com.orrivane.test", "Jubilora");
    CheatRegistry registry;
    registry.Init({});
    registry.Show();
    ASSERT_EQ(Rows().childCount(), 2);
    EXPECT_EQ(Text(0, "TXT_Label"), "Jubilora");
    EXPECT_EQ(Text(1, "TXT_Label"), "1.2.3");
    engine().Tick();
    // With the file removed, any later write would bring it back, so its absence at the end proves
    // that nothing was saved while the labels refreshed.
    std::filesystem::remove(CheatMetaData::FILE_PATH());
    platform::Application::SetIdentity("1.2.4", "com.orrivane.test", "Jubilora");
    engine().RunFrames(13);
    EXPECT_EQ(Text(1, "TXT_Label"), "1.2.4");
    EXPECT_FALSE(std::filesystem::exists(CheatMetaData::FILE_PATH()));
}

TEST_F(CheatRegistryTest, ADamagedMetaFileIsLoggedAndStartsEmpty) {
    ASSERT_TRUE(platform::Files::WriteAllText(CheatMetaData::FILE_PATH(), "{not json"));
    platform::testing::LogRecorder log;
    const CheatMetaData meta = CheatMetaData::CreateMetaData();
    EXPECT_EQ(meta.LastSelectGroupIndex(), 0);
    EXPECT_TRUE(meta.StatusDatas().empty());
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    // Only the beginning of the message is fixed, so the test searches for it instead of comparing
    // the whole text.
    EXPECT_NE(log.messages()[0].text.find("Failed to load CheatMetaData: "), std::string::npos);
}

TEST_F(CheatRegistryTest, TabsSwitchTheRowsAndHighlightTheChosenOne) {
    CheatRegistry registry;
    registry.Init({"Shop"});
    registry.RegisterButton("Shop", "Gold", "", [] {});
    registry.Show();
    // Without a meta file the selected index is 0, the app info tab, so its first label is shown
    // and not the Gold button.
    EXPECT_EQ(RowName(0), "Product Id");
    const auto& tabs = registry.View()->GroupButtons();
    ASSERT_EQ(tabs.size(), 2u);
    tabs[1]->_groupBtn->onClick().Invoke();
    // Gives the old rows a frame to go away before the new ones are read.
    engine().Tick();
    EXPECT_EQ(RowName(Rows().childCount() - 1), "Gold");
    // Color channels run from 0 to 1, so 220 of 255 is about 0.863. The chosen tab is checked by
    // its background and the other by its inner image.
    EXPECT_EQ(tabs[1]->_imgBg->color(), platform::Color(0, 220 / 255.0f, 1, 1));
    EXPECT_EQ(tabs[0]->_imgInner->color(), platform::Color(0, 117 / 255.0f, 137 / 255.0f, 1));
    registry.View()->_btnClose->onClick().Invoke();
    engine().Tick();
    EXPECT_EQ(Rows().childCount(), 0);
}

}  // namespace
}  // namespace Orrivane::Util
