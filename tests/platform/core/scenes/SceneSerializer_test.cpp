/*
 * Tests the way between JSON entries and object trees: building from entries, writing back, and
 * copying a tree directly. Build takes an array of root entries and a label that opens its
 * messages, and gives back the roots it could make. References are written as ids, so the tests
 * look closely at when an id resolves, when it stays empty and when a copy points into itself.
 * Damaged input is judged by three things together: what was built, how many errors or warnings
 * were logged, and how many objects the world holds afterwards.
 */
#include "platform/core/scenes/SceneSerializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/scenes/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

namespace {

using platform::GameObject;
using platform::Object;
using testing_support::HookCalls;
using testing_support::Recorder;

// A gate whose recorder points forward at its child and at the child's recorder, and calls the child
// when pinged; the child says "hi" through a bound argument.
constexpr const char* kGate = R"({"object":
  {"id": 1, "name": "Gate", "position": [1, 2, 3], "rotation": [0, 90, 0],
   "components": [{"id": 2, "type": "Tests.Recorder", "fields": {
       "label": "gate", "count": 7, "speed": 2.5, "offset": [0, 1, 0], "numbers": [3, 1, 2],
       "partner": {"ref": 3}, "peer": {"ref": 4}, "anchor": {"ref": 3},
       "onPing": {"listeners": [{"target": {"ref": 4}, "method": "Say", "argument": "hi"}]}}}],
   "children": [{"id": 3, "name": "Door", "position": [0, 0, 5],
                 "components": [{"id": 4, "type": "Tests.Recorder", "fields": {"label": "door"}}]}]}})";

// A component whose field list differs between writing and reading, as a slip in a `Serialize` would:
// the second field renamed, read as another type, or the last one dropped when reading.
class Shifty : public platform::Behaviour {
public:
    enum class Slip { Renamed, Retyped, Dropped };
    // Static, because the original writes and the copy reads: both objects must see the same slip.
    // A test sets it before it copies.
    static inline Slip slip = Slip::Renamed;
    int first = 0;
    int second = 0;
    // Takes the second field when it is read as another type. It must stay at zero, since an int
    // may not be read into it.
    float secondAsFloat = 0.0f;
    int third = 0;

    void Serialize(platform::FieldVisitor& visitor) override {
        visitor.Field("first", first);
        // Writing gives first, second, third, whatever the slip. Reading gives first, other, third
        // when renamed; first, second as a float, third when retyped; and first, second when
        // dropped.
        if (!visitor.reading() || slip == Slip::Dropped) {
            visitor.Field("second", second);
        } else if (slip == Slip::Renamed) {
            visitor.Field("other", second);
        } else {
            visitor.Field("second", secondAsFloat);
        }
        if (!visitor.reading() || slip != Slip::Dropped) {
            visitor.Field("third", third);
        }
    }
    static void Register() { platform::TypeRegistry::Register<Shifty>("Tests.Shifty"); }
};

// A component of a type nobody registered.
class Unlisted : public platform::Component {};

class SceneSerializerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Recorder and Shifty are registered by name and Unlisted is left out on purpose, because
        // one test needs a type the registry does not know.
        Recorder::Register();
        Shifty::Register();
        HookCalls().clear();
        WriteAsset("Resources/Pools/Gate.json", kGate);
    }
    // What writing `root` and building the entry back makes, written again.
    nlohmann::json CopiedThroughTheFile(const GameObject& root) {
        // Build wants an array of entries, so the single tree is wrapped in one. Using `at(0)`
        // makes a tree that failed to build throw instead of reading past the end.
        const auto roots = platform::SceneSerializer::Build(
            engine().world(), nlohmann::json::array({platform::SceneSerializer::Write(root)}), "file");
        return platform::SceneSerializer::Write(*roots.at(0));
    }
};

TEST_F(SceneSerializerTest, TemplateFieldsAndForwardReferencesAreRead) {
    GameObject* gate = platform::Resources::Load("Pools/Gate");
    ASSERT_NE(gate, nullptr);
    auto* recorder = gate->GetComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->label, "gate");
    EXPECT_EQ(recorder->count, 7);
    EXPECT_FLOAT_EQ(recorder->speed, 2.5f);
    EXPECT_EQ(recorder->offset, platform::Vector3(0, 1, 0));
    EXPECT_THAT(recorder->numbers, testing::ElementsAre(3, 1, 2));
    // The ids 3 and 4 come later in the file than the fields that use them, so references can be
    // settled only after the objects exist. Id 3 stands for the child object here and, in the
    // `anchor` field, for its transform.
    EXPECT_EQ(recorder->partner.Get(), &gate->transform().GetChild(0)->gameObject());
    EXPECT_EQ(recorder->peer->label, "door");
    EXPECT_TRUE(HookCalls().empty()) << "templates never run hooks";
    // A template belongs to no running scene, so it is not active in a hierarchy although its own
    // flag is on.
    EXPECT_FALSE(gate->activeInHierarchy());
}

TEST_F(SceneSerializerTest, CopiesPointInsideThemselvesAndKeepOutsideReferences) {
    GameObject* gate = platform::Resources::Load("Pools/Gate");
    GameObject* outside = GameObject::Create("Outside");
    // The template's reference is turned to an object outside its tree, while `peer` and `anchor`
    // still point inside; the copy must treat the two kinds differently.
    gate->GetComponent<Recorder>()->partner = outside;

    GameObject* copy = Object::Instantiate(*gate);
    auto* recorder = copy->GetComponent<Recorder>();
    EXPECT_EQ(copy->name(), "Gate(Clone)");
    EXPECT_EQ(recorder->partner.Get(), outside);
    ASSERT_TRUE(recorder->peer);
    EXPECT_EQ(&recorder->peer->gameObject(), &copy->transform().GetChild(0)->gameObject());
    // A reference carried over unchanged would point at the template's door, which looks the same,
    // so the pointers are compared too.
    EXPECT_NE(recorder->peer.Get(), gate->GetComponent<Recorder>()->peer.Get());
    EXPECT_EQ(recorder->anchor.Get(), copy->transform().GetChild(0)) << "a transform inside the copy too";

    recorder->onPing.Invoke();
    // The text is made of the target's label, the method and the bound argument, so all three
    // parts of the listener came through the copy.
    EXPECT_THAT(HookCalls(), testing::Contains("door:Say:hi"));
}

TEST_F(SceneSerializerTest, InstantiateUnderAParentKeepsLocalPlacementOrWorldPlacement) {
    GameObject* gate = platform::Resources::Load("Pools/Gate");
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().set_position({10, 0, 0});

    // Here the template's own place (1, 2, 3) is read relative to the parent at x = 10, which
    // gives (11, 2, 3).
    GameObject* local = Object::Instantiate(*gate, &parent->transform());
    // The last argument keeps the place in the world instead, so the copy stands at (1, 2, 3)
    // whatever its parent's position.
    GameObject* world = Object::Instantiate(*gate, &parent->transform(), true);
    EXPECT_EQ(local->transform().position(), platform::Vector3(11, 2, 3));
    EXPECT_EQ(world->transform().position(), platform::Vector3(1, 2, 3));
    EXPECT_EQ(local->transform().parent(), &parent->transform());
    EXPECT_TRUE(local->activeInHierarchy());
    EXPECT_THAT(HookCalls(), testing::Contains("gate:Awake"));
}

TEST_F(SceneSerializerTest, DamagedFieldsKeepDefaultsAndUnknownTypesAreSkipped) {
    // The hook takes every message without looking at its type, so the count of three below covers
    // errors and warnings alike.
    std::vector<std::string> errors;
    const int hook = platform::Log::AddMessageHook(
        [&](const std::string& text, const std::string&, platform::LogType) { errors.push_back(text); });
    WriteAsset("Scenes/Odd.json", R"({"objects": [{"name": "Odd", "components": [
        {"type": "Tests.Missing"},
        {"type": "Tests.Recorder", "fields": {"label": "odd", "count": "seven", "offset": [1, 2]}}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Odd"));
    // The hook writes into a local list by reference, so it has to go before that list does.
    platform::Log::RemoveMessageHook(hook);

    auto* recorder = GameObject::Find("Odd")->GetComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->label, "odd");
    EXPECT_EQ(recorder->count, 0);
    // Two numbers are too few for a vector. The field is refused as a whole, and no half-filled
    // (1, 2, 0) appears.
    EXPECT_EQ(recorder->offset, platform::Vector3());
    // One message for the unknown type, one for the text given as a count and one for the short
    // offset. The component after the unknown one is still built.
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Tests.Missing"));
}

TEST_F(SceneSerializerTest, AReferenceToAnIdTheFileDoesNotHoldIsLoggedAndStaysEmpty) {
    platform::testing::LogRecorder log;
    WriteAsset("Scenes/Dangling.json", R"({"objects": [{"id": 1, "name": "Gate", "components": [
        {"id": 2, "type": "Tests.Recorder", "fields": {"partner": {"ref": 9}, "peer": {"ref": 2}}}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Dangling"));

    auto* recorder = GameObject::Find("Gate")->GetComponent<Recorder>();
    EXPECT_FALSE(recorder->partner);
    // Id 2 is the very component that holds the field: pointing at oneself is allowed, and only id
    // 9 is reported.
    EXPECT_EQ(recorder->peer.Get(), recorder);
    ASSERT_EQ(log.count(platform::LogType::Warning), 1);
    EXPECT_THAT(log.messages().back().text, testing::HasSubstr("id 9"));
}

TEST_F(SceneSerializerTest, WriteThenBuildGivesTheSameTree) {
    GameObject* gate = platform::Resources::Load("Pools/Gate");
    const nlohmann::json written = platform::SceneSerializer::Write(*gate);
    const auto roots =
        platform::SceneSerializer::Build(engine().world(), nlohmann::json::array({written}), "test");
    ASSERT_EQ(roots.size(), 1u);
    // Comparing the written forms checks names, places, fields and references in one go, without
    // naming each field here.
    EXPECT_EQ(platform::SceneSerializer::Write(*roots[0]), written);
}

TEST_F(SceneSerializerTest, ACopyPointsIntoItselfKeepsOutsideTargetsAndLeavesDeadOnesEmpty) {
    GameObject* gate = platform::Resources::Load("Pools/Gate");
    auto* original = gate->GetComponent<Recorder>();
    auto* outside = GameObject::Create("Outside")->AddComponent<Recorder>();
    // A second listener is added behind the one from the file, so one target lies inside the tree
    // and one outside.
    original->onPing.AddPersistentListener({outside, "Ping", nullptr});
    // The file let `anchor` point at the child; now it points at the root, which the copy must
    // replace with its own root.
    original->anchor = &gate->transform();
    original->partner = &outside->gameObject();
    // This object is destroyed before the copy is made, so `peer` refers to something that no
    // longer exists and the copy must leave it empty.
    GameObject* gone = GameObject::Create("Gone");
    original->peer = gone->AddComponent<Recorder>();
    Object::DestroyImmediate(gone);

    GameObject& copy = platform::SceneSerializer::Copy(engine().world(), *gate);
    auto* recorder = copy.GetComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->anchor.Get(), &copy.transform()) << "the copy's own transform";
    EXPECT_EQ(recorder->partner.Get(), &outside->gameObject());
    EXPECT_FALSE(recorder->peer);
    const auto& listeners = recorder->onPing.persistentListeners();
    // Both listeners are there in their old order: the first now aims at the copy's own door, the
    // second still at the outside recorder.
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners[0].target.Get(), copy.transform().GetChild(0)->GetComponent<Recorder>());
    EXPECT_EQ(listeners[0].argument, "hi");
    EXPECT_EQ(listeners[1].target.Get(), outside);
    EXPECT_EQ(listeners[1].method, "Ping");
    // Copying directly and going through JSON are two routes, and they must end in the same tree.
    EXPECT_EQ(platform::SceneSerializer::Write(copy), CopiedThroughTheFile(*gate));
}

TEST_F(SceneSerializerTest, ACopyKeepsInactiveAndDisabledFlagsAndRunsNoHookUntilPlaced) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Recorder>()->label = "root";
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&root->transform());
    auto* disabled = child->AddComponent<Recorder>();
    disabled->label = "child";
    // The child is inactive and its recorder disabled, while the grandchild below it keeps both
    // flags on. The copy must carry each flag as it was set, not the effect of the parents on it.
    disabled->set_enabled(false);
    GameObject* grandchild = GameObject::Create("Grandchild");
    grandchild->transform().SetParent(&child->transform());
    grandchild->AddComponent<Recorder>()->label = "grandchild";
    child->SetActive(false);
    // The objects were made in the running scene and have already called hooks; these are dropped
    // so that calls made by the copying would show.
    HookCalls().clear();

    GameObject& copy = platform::SceneSerializer::Copy(engine().world(), *root);
    EXPECT_TRUE(HookCalls().empty());
    EXPECT_FALSE(copy.activeInHierarchy()) << "detached";
    const GameObject& childCopy = copy.transform().GetChild(0)->gameObject();
    EXPECT_FALSE(childCopy.activeSelf());
    EXPECT_FALSE(childCopy.GetComponent<Recorder>()->enabled());
    EXPECT_TRUE(childCopy.transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_TRUE(copy.GetComponent<Recorder>()->enabled());
    EXPECT_TRUE(childCopy.transform().GetChild(0)->gameObject().GetComponent<Recorder>()->enabled())
        << "each behaviour keeps its own flag, whatever one of its type before it had";

    // Placing the copy is what starts its life. Only the root wakes: the child is inactive, and
    // the grandchild, though its own flags are on, lies beneath it.
    engine().world().Place(copy, platform::SceneManager::GetActiveScene(), nullptr);
    EXPECT_THAT(HookCalls(), testing::ElementsAre("root:Awake", "root:OnEnable"));
}

TEST_F(SceneSerializerTest, AComponentOfAnUnregisteredTypeIsLeftOutOfTheCopyWithALogLine) {
    GameObject* root = GameObject::Create("Mixed");
    // The unregistered component stands before the recorder, so the test also shows that leaving
    // it out does not end the copying of the others.
    root->AddComponent<Unlisted>();
    root->AddComponent<Recorder>()->label = "kept";
    platform::testing::LogRecorder log;

    GameObject& copy = platform::SceneSerializer::Copy(engine().world(), *root);
    EXPECT_EQ(copy.GetComponent<Unlisted>(), nullptr);
    ASSERT_NE(copy.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Recorder>()->label, "kept");
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_THAT(log.messages().back().text, testing::HasSubstr("cannot be copied"));
}

// A field list that differs between writing and reading copies the fields up to the slip, logs the slip
// with its owner and field, and leaves the rest at the copy's defaults.
TEST_F(SceneSerializerTest, AFieldListThatDiffersWhenReadingStopsTheCopyAtTheSlip) {
    // For each slip, the value `second` should have in the copy and the field name its message
    // should contain.
    struct Case {
        Shifty::Slip slip;
        int second;
        const char* mentioned;
    };
    // The original holds 5, 7 and 9. Renamed and retyped stop at the second field and give 5, 0,
    // 0; dropped reads two fields and gives 5, 7, 0, with the unread third one named in the
    // message.
    for (const Case& slipCase :
         {Case{Shifty::Slip::Renamed, 0, "\"other\""}, Case{Shifty::Slip::Retyped, 0, "\"second\""},
          Case{Shifty::Slip::Dropped, 7, "\"third\""}}) {
        Shifty::slip = slipCase.slip;
        GameObject* root = GameObject::Create("Slipping");
        auto* shifty = root->AddComponent<Shifty>();
        shifty->first = 5;
        shifty->second = 7;
        shifty->third = 9;
        platform::testing::LogRecorder log;

        const auto* copied = platform::SceneSerializer::Copy(engine().world(), *root).GetComponent<Shifty>();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->first, 5);
        EXPECT_EQ(copied->second, slipCase.second);
        EXPECT_EQ(copied->secondAsFloat, 0.0f);
        // The third field is zero in each case: after a slip the reading does not pick up again,
        // even where the next name would match.
        EXPECT_EQ(copied->third, 0);
        ASSERT_EQ(log.count(platform::LogType::Error), 1) << slipCase.mentioned;
        // The message opens with the tree being copied, followed by the component's type and its
        // object, so a slip can be traced to its `Serialize`.
        EXPECT_THAT(log.messages().back().text,
                    testing::StartsWith("copy of Slipping: Tests.Shifty on Slipping: "));
        EXPECT_THAT(log.messages().back().text, testing::HasSubstr(slipCase.mentioned));
    }
}

// A hostile scene nested 20,000 levels deep: the objects down to the depth limit are built, the rest is
// refused with one error naming the object, and the stack is never run out.
TEST_F(SceneSerializerTest, AnEndlesslyNestedSceneStopsAtTheDepthLimit) {
    std::string text = R"({"name": "Leaf"})";
    // The text grows from the inside out: Level20000 is wrapped around the leaf first and Level1
    // comes last, on the outside. The number in a name is therefore its depth, counted from the
    // root as 1.
    for (int depth = 20000; depth > 0; --depth) {
        text = R"({"name": "Level)" + std::to_string(depth) + R"(", "children": [)" + text + "]}";
    }
    platform::testing::LogRecorder log;
    const auto roots =
        platform::SceneSerializer::Build(engine().world(), nlohmann::json::parse("[" + text + "]"), "deep");
    ASSERT_EQ(roots.size(), 1u);
    const platform::Transform* deepest = &roots[0]->transform();
    // A loop follows the first child downwards, so the test does not recurse either.
    while (deepest->childCount() > 0) {
        deepest = deepest->GetChild(0);
    }
    // Level128 is the last one built; Level129 and what lies inside it are missing.
    EXPECT_EQ(deepest->gameObject().name(), "Level128");
    // One error for the whole cut, not one for each of the thousands of levels left out.
    ASSERT_EQ(log.count(platform::LogType::Error), 1);
    EXPECT_THAT(log.messages().back().text, testing::HasSubstr("\"Level128\" nests deeper than 128 levels"));
}

// A layer that is none of the 32 (1e300 would not even convert to a number of layers) is layer 0 with
// an error; the object is built as the rest of its entry says.
TEST_F(SceneSerializerTest, ALayerOutsideTheThirtyTwoIsLayerZero) {
    platform::testing::LogRecorder log;
    const auto roots = platform::SceneSerializer::Build(
        engine().world(),
        nlohmann::json::parse(R"([{"name": "Far", "layer": 1e300}, {"name": "Below", "layer": -1},
                                  {"name": "Huge", "layer": 18446744073709551615}, {"name": "Fine", "layer": 31}])"),
        "layers");
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[0]->layer(), 0);
    EXPECT_EQ(roots[1]->layer(), 0);
    EXPECT_EQ(roots[2]->layer(), 0);
    EXPECT_EQ(roots[3]->layer(), 31);
    // Three errors for four entries: the layer 31 is taken as it stands.
    EXPECT_EQ(log.count(platform::LogType::Error), 3);
}

// Numbers a float or an id cannot hold (1e300, a text) are refused with an error and the default is
// used; nothing is converted out of range.
TEST_F(SceneSerializerTest, CoordinatesAndInstancesOutOfRangeTakeTheirDefaults) {
    platform::testing::LogRecorder log;
    const auto roots = platform::SceneSerializer::Build(engine().world(), nlohmann::json::parse(R"([
            {"name": "Far", "position": [1e300, 0, 0], "scale": [2, 2, 2], "rotation": [0, 0, 0, 1e39]},
            {"name": "Text", "position": [1, "two", 3], "rotation": [0, -1e300, 0],
             "components": [{"type": "Tests.Recorder", "fields": {"partner": {"instance": 1e300},
                                                                  "peer": {"instance": 99999999999}}}]}])"),
                                                        "numbers");
    // A bad coordinate costs its own member only, so both entries are built, and "Far" even keeps
    // its scale of (2, 2, 2).
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->transform().localPosition(), platform::Vector3::zero());
    EXPECT_EQ(roots[0]->transform().localScale(), platform::Vector3(2, 2, 2));
    // 1e39 is beyond the largest float, about 3.4e38. The rotation falls back as a whole, because
    // a quaternion with one part replaced would be another rotation.
    EXPECT_EQ(roots[0]->transform().localRotation(), platform::Quaternion::identity());
    EXPECT_EQ(roots[1]->transform().localPosition(), platform::Vector3::zero());
    EXPECT_EQ(roots[1]->transform().localRotation(), platform::Quaternion::identity());
    auto* recorder = roots[1]->GetComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(recorder->partner);
    EXPECT_FALSE(recorder->peer);
    // Two positions and two rotations make the four errors; the two instance numbers that fit no
    // id are reported as warnings.
    EXPECT_EQ(log.count(platform::LogType::Error), 4);
    EXPECT_EQ(log.count(platform::LogType::Warning), 2);
}

// An entry that turns out damaged deep inside (a child named by a number) is skipped whole: none of the
// objects it had begun stays in the world, and a reference to them from another entry stays empty.
TEST_F(SceneSerializerTest, ASkippedEntryLeavesNoObjectBehind) {
    // Counted first, because the world may already hold objects, and only the difference tells
    // what Build left behind.
    const int before = engine().world().objectCount();
    platform::testing::LogRecorder log;
    const auto roots = platform::SceneSerializer::Build(engine().world(), nlohmann::json::parse(R"([
            {"id": 1, "name": "Broken", "children": [{"id": 2, "name": "Fine"}, {"id": 3, "name": 5}]},
            {"id": 4, "name": "Kept", "components": [{"type": "Tests.Recorder",
                                                      "fields": {"partner": {"ref": 2}}}]}])"),
                                                        "skipped");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "Kept");
    // "Broken" and its child "Fine" were begun before the child named 5 gave the entry away. Both
    // must be gone, which leaves "Kept" as the only addition.
    EXPECT_EQ(engine().world().objectCount(), before + 1);
    // Id 2 had been given to "Fine" before it was removed, so the reference must not lead to the
    // destroyed object.
    EXPECT_FALSE(roots[0]->GetComponent<Recorder>()->partner);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

// Members the builder does not know, falling before, between and after the ones it reads (an object keeps
// its members sorted by name), are passed over, in object and component entries alike.
TEST_F(SceneSerializerTest, MembersBesideTheKnownOnesAreIgnoredWhereverTheyFall) {
    platform::testing::LogRecorder log;
    // Many of the strangers are near misses: "identity" beside "id", "names" beside "name", "typ"
    // before "type". A comparison by beginnings would take the wrong one, and "Tests.Missing"
    // under "typ" would then show in the log.
    const auto roots = platform::SceneSerializer::Build(engine().world(), nlohmann::json::parse(R"([
            {"": 0, "a": 1, "active": false, "b": 2, "children": [{"name": "Child", "zz": true}],
             "comment": "x", "components": [
                 {"aa": 1, "enabled": false, "extra": 2, "fields": {"label": "odd", "partner": {"ref": 1}},
                  "id": 2, "typ": "Tests.Missing", "type": "Tests.Recorder", "zzz": 3}],
             "id": 1, "identity": 9, "layer": 5, "name": "Odd", "names": "Other", "position": [1, 2, 3],
             "rotation": [0, 0, 0, 1], "rotations": 4, "scale": [2, 2, 2], "tag": "Player", "tags": "x",
             "zz": null}])"),
                                                        "unknown");
    ASSERT_EQ(roots.size(), 1u);
    const GameObject& odd = *roots[0];
    EXPECT_EQ(odd.name(), "Odd");
    EXPECT_EQ(odd.tag(), "Player");
    EXPECT_EQ(odd.layer(), 5);
    EXPECT_FALSE(odd.activeSelf());
    EXPECT_EQ(odd.transform().localPosition(), platform::Vector3(1, 2, 3));
    EXPECT_EQ(odd.transform().localScale(), platform::Vector3(2, 2, 2));
    ASSERT_EQ(odd.transform().childCount(), 1);
    EXPECT_EQ(odd.transform().GetChild(0)->gameObject().name(), "Child");
    const auto* recorder = odd.GetComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(recorder->enabled());
    EXPECT_EQ(recorder->label, "odd");
    // Sorted by name, the components come before the object's own id, so the reference is met
    // before id 1 is known and must still be settled.
    EXPECT_EQ(recorder->partner.Get(), &odd);
    // The text after `<<` is put together only when the check fails, and then the list has a first
    // message; with an empty log `front` is not called.
    EXPECT_TRUE(log.messages().empty()) << log.messages().front().text;
}

// An entry that leaves members out takes the defaults of the missing ones.
TEST_F(SceneSerializerTest, AnEntryWithoutMembersTakesTheDefaults) {
    // The first entry is quite empty and still makes an object; the second adds a component that
    // has a type and nothing more.
    const auto roots = platform::SceneSerializer::Build(
        engine().world(), nlohmann::json::parse(R"([{}, {"components": [{"type": "Tests.Recorder"}]}])"),
        "bare");
    ASSERT_EQ(roots.size(), 2u);
    for (const GameObject* object : roots) {
        EXPECT_EQ(object->name(), "GameObject");
        EXPECT_EQ(object->tag(), "Untagged");
        EXPECT_EQ(object->layer(), 0);
        EXPECT_TRUE(object->activeSelf());
        EXPECT_EQ(object->transform().localPosition(), platform::Vector3::zero());
        EXPECT_EQ(object->transform().localRotation(), platform::Quaternion::identity());
        EXPECT_EQ(object->transform().localScale(), platform::Vector3::one());
    }
    const auto* recorder = roots[1]->GetComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_TRUE(recorder->enabled());
    // The recorder's own starting label, untouched because the entry has no fields.
    EXPECT_EQ(recorder->label, "?");
}

// Members of the wrong kind skip their root entry whole, as reading them does: a name, tag, type that is
// no text, a flag that is no boolean, a child or component that is no object.
TEST_F(SceneSerializerTest, MembersOfTheWrongKindSkipTheirRootEntry) {
    // Each entry has one fault. The one with children puts a good child before the bad one, so an
    // object already begun has to be taken back.
    for (const char* entry :
         {R"({"name": 5})", R"({"tag": []})", R"({"active": 1})", R"({"children": [{"name": "Fine"}, 3]})",
          R"({"components": ["Tests.Recorder"]})", R"({"components": [{"type": 7}]})",
          R"({"components": [{"type": "Tests.Recorder", "enabled": "no"}]})"}) {
        // Count and recorder are made anew for each entry, so one case cannot hide what another
        // left behind or logged.
        const int before = engine().world().objectCount();
        platform::testing::LogRecorder log;
        const auto roots = platform::SceneSerializer::Build(
            engine().world(), nlohmann::json::array({nlohmann::json::parse(entry)}), "wrong");
        EXPECT_TRUE(roots.empty()) << entry;
        EXPECT_EQ(engine().world().objectCount(), before) << entry;
        ASSERT_EQ(log.count(platform::LogType::Error), 1) << entry;
        EXPECT_THAT(log.messages().back().text, testing::HasSubstr("a damaged object entry was skipped"))
            << entry;
    }
}

// References by id find their objects whatever order the file gives the ids in; an id given twice names
// what it was given last, and one given again by an entry that was skipped names nothing.
TEST_F(SceneSerializerTest, IdsResolveInAnyOrderAndTheLastOneGivenHolds) {
    // `partner` is the name that id 3 should lead to, or null where it should lead nowhere.
    struct Case {
        const char* entries;
        const char* partner;
    };
    for (const Case& idCase : {
             // In turn: ids in falling order, an id given twice where the later object wins, and
             // an id given again inside an entry that is skipped. In the last case the reference
             // does not go back to "Kept", although that object is in the world.
             Case{R"([{"id": 9, "name": "Nine"}, {"id": 3, "name": "Three"}])", "Three"},
             Case{R"([{"id": 3, "name": "First"}, {"id": 3, "name": "Second"}])", "Second"},
             Case{R"([{"id": 3, "name": "Kept"}, {"id": 4, "name": "Broken", "children": [
                       {"id": 3, "name": "Again"}, {"name": 5}]}])",
                  nullptr},
         }) {
        nlohmann::json entries = nlohmann::json::parse(idCase.entries);
        // The reader is added last, so it is the last root however many entries before it were
        // skipped.
        entries.push_back(
            nlohmann::json::parse(R"({"name": "Reader", "components": [{"type": "Tests.Recorder",
            "fields": {"partner": {"ref": 3}, "anchor": {"ref": 9}}}]})"));
        platform::testing::LogRecorder log;
        const auto roots = platform::SceneSerializer::Build(engine().world(), entries, "ids");
        const auto* recorder = roots.back()->GetComponent<Recorder>();
        ASSERT_NE(recorder, nullptr) << idCase.entries;
        if (idCase.partner == nullptr) {
            EXPECT_FALSE(recorder->partner) << idCase.entries;
            // An empty reference is not enough: the log must also name the id, so that the author
            // of a file can find it.
            EXPECT_THAT(log.messages(),
                        testing::Contains(testing::Field(&platform::testing::LoggedMessage::text,
                                                         testing::HasSubstr("id 3"))))
                << idCase.entries;
        } else {
            ASSERT_TRUE(recorder->partner) << idCase.entries;
            EXPECT_EQ(recorder->partner->name(), idCase.partner);
        }
        // Only the first case has an object with id 9. It is found by searching the text, so the
        // cases must keep the exact spacing of `"id": 9`.
        const bool nine = std::string(idCase.entries).find("\"id\": 9") != std::string::npos;
        EXPECT_EQ(static_cast<bool>(recorder->anchor), nine) << idCase.entries;
    }
}

// The owner of the fields is named in each bad field's message (it is put together only when a message
// needs it).
TEST_F(SceneSerializerTest, ABadFieldNamesItsFileTypeAndObject) {
    platform::testing::LogRecorder log;
    platform::SceneSerializer::Build(engine().world(),
                                     nlohmann::json::parse(R"([{"name": "Gate", "components": [
            {"type": "Tests.Recorder", "fields": {"count": "seven", "speed": "fast"}}]}])"),
                                     "owners");
    // Two text values stand where numbers belong. Each gives its own warning, so the second field
    // is still read after the first was refused.
    ASSERT_EQ(log.count(platform::LogType::Warning), 2);
    for (const auto& message : log.messages()) {
        // The label handed to Build comes first, then the type and the object, and the field
        // follows; this is the order in which a reader would look for the place.
        EXPECT_THAT(message.text, testing::HasSubstr("owners: Tests.Recorder on Gate: field"))
            << message.text;
    }
}

}  // namespace
