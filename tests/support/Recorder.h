/*
 * Lets tests check which lifecycle hooks ran and in what order, by reading them back as text.
 * Hooks and the two callable methods all go through Note, which appends to the single list behind
 * HookCalls, so calls from different objects interleave as they happened. Register ties the types
 * to the names they are looked up by, so it has to run before anything asks for those names.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Event.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"

namespace testing_support {

// Every hook call of every Recorder, as "<label>:<hook>", in call order.
inline std::vector<std::string>& HookCalls() {
    // One list for the whole program, even across source files; entries stay until a caller clears
    // them.
    static std::vector<std::string> calls;
    return calls;
}

// A behaviour that writes down each hook it receives, with a few serialized fields of each kind.
class Recorder : public platform::Behaviour {
public:
    std::string label = "?";
    int count = 0;
    float speed = 1.0f;
    platform::Vector3 offset;
    std::vector<int> numbers;
    platform::Ref<platform::GameObject> partner;
    platform::Ref<Recorder> peer;
    platform::Ref<platform::Transform> anchor;
    platform::Event<> onPing;
    // Left out of Serialize, so it counts from 0 on each new instance.
    int updates = 0;

    void Serialize(platform::FieldVisitor& visitor) override {
        visitor.Field("label", label);
        visitor.Field("count", count);
        visitor.Field("speed", speed);
        visitor.Field("offset", offset);
        visitor.Field("numbers", numbers);
        visitor.Field("partner", partner);
        visitor.Field("peer", peer);
        visitor.Field("anchor", anchor);
        visitor.Field("onPing", onPing);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Three updates leave one "Update" entry and updates at 3, which keeps the list
        // independent of frame count.
        if (updates++ == 0)
            Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    // With label "a", Say("hi") logs "a:Say:hi".
    void Say(std::string text) { Note("Say:" + text); }

    static void Register() {
        platform::TypeRegistry::Register<Recorder>("Tests.Recorder")
            .Method("Ping", &Recorder::Ping)
            .Method("Say", &Recorder::Say);
    }

private:
    // Reads label at call time, so a hook that runs before label is set logs under "?".
    void Note(const std::string& hook) { HookCalls().push_back(label + ":" + hook); }
};

// A behaviour with no per-frame hooks at all.
class Quiet : public platform::Behaviour {
public:
    static void Register() { platform::TypeRegistry::Register<Quiet>("Tests.Quiet"); }
};

}  // namespace testing_support
