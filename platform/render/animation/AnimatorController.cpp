/*
 * Reads animation files into controllers that animators share read-only. Load answers from a cache
 * or goes through Read and Parse, which take parameters, then clips, then layers, because states
 * and transitions refer back to the earlier lists. Names are resolved here into indexes and clip
 * pointers, so playback need not search by them. An entry with an unknown reference is reported
 * and dropped or given a fallback, while an exception rejects the whole file.
 */
#include "platform/render/animation/AnimatorController.h"

#include <array>
#include <map>
#include <mutex>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/render/animation/Animator.h"

namespace platform {

namespace {

// The spellings a file may use; Lookup matches them exactly, including case.
constexpr std::array<std::pair<const char*, AnimatorControllerParameterType>, 4> kParameterTypes{{
    {"Float", AnimatorControllerParameterType::Float},
    {"Int", AnimatorControllerParameterType::Int},
    {"Bool", AnimatorControllerParameterType::Bool},
    {"Trigger", AnimatorControllerParameterType::Trigger},
}};

constexpr std::array<std::pair<const char*, AnimatorConditionMode>, 6> kConditionModes{{
    {"If", AnimatorConditionMode::If},
    {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater},
    {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},
    {"NotEqual", AnimatorConditionMode::NotEqual},
}};

// The entry of `table` named `name`; false when there is none.
template <typename Table, typename Value>
bool Lookup(const Table& table, const std::string& name, Value& value) {
    // On a miss `value` keeps what it held, so callers must test the result.
    for (const auto& [entryName, entryValue] : table) {
        if (name == entryName) {
            value = entryValue;
            return true;
        }
    }
    return false;
}

// A default given as a number or a boolean.
float NumberOf(const nlohmann::json& json) {
    // Takes true as 1 and false as 0. Other non-numbers, such as a string, throw and so reject the
    // file.
    return json.is_boolean() ? (json.get<bool>() ? 1.0f : 0.0f) : json.get<float>();
}

const nlohmann::json& ListOf(const nlohmann::json& json, const char* name) {
    // Static, because the function returns a reference and the empty list must outlive the call. A
    // list that is found belongs to `json`, which the caller has to keep alive.
    static const nlohmann::json empty = nlohmann::json::array();
    const auto found = json.find(name);
    return found == json.end() ? empty : *found;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    // The shipped files do not change while the game runs: each is read once for every animator that plays
    // it, until the assets folder is set anew.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
    static unsigned loadedRevision = Paths::assetsRevision();
    {
        std::lock_guard lock(mutex);
        if (const unsigned revision = Paths::assetsRevision(); revision != loadedRevision) {
            // Animators that still play an old controller keep it alive through their own
            // pointers; only the cache lets go of it.
            loaded.clear();
            loadedRevision = revision;
        }
        if (const auto found = loaded.find(name); found != loaded.end()) {
            return found->second;
        }
    }
    // Read without the lock, so a slow file does not hold up other threads. Two threads may then
    // read the same file; `emplace` keeps the first result, and the other caller uses its own
    // equal copy.
    std::shared_ptr<const AnimatorController> controller = Read(name);
    // Failures are not cached, so a later Load tries the file again.
    if (controller) {
        std::lock_guard lock(mutex);
        loaded.emplace(name, controller);
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Read(const std::string& name) {
    const std::string source = "Animation/" + name + ".json";
    const std::optional<std::string> text = Files::ReadAllText(Paths::assetsPath() / source);
    if (!text) {
        Log::Error("Animator controller not found: " + source);
        return nullptr;
    }
    return Parse(*text, source);
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text,
                                                                    const std::string& source) {
    auto controller = std::make_shared<AnimatorController>();
    controller->source_ = source;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // This order is required: a state looks up its clip and speed parameter while it is read,
        // and a condition its parameter. With layers first, those lookups would all miss.
        controller->ReadParameters(ListOf(json, "parameters"));
        controller->ReadClips(ListOf(json, "clips"));
        for (const auto& layer : ListOf(json, "layers")) {
            controller->ReadLayer(layer);
        }
    } catch (const std::exception& error) {
        Log::Error("Animator controller " + source + " is damaged: " + error.what());
        return nullptr;
    }
    return controller;
}

// Answers the index of the first match, so of two parameters with one name the later is never
// found. The index stays valid because the list does not change after parsing.
int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Accepts the hash of the short name or of the full path: state "Run" in layer "Base" is found by
// "Run" and by "Base.Run". `layer` is not checked here and must be a valid index.
int AnimatorController::FindState(int layer, int hash) const {
    const auto& states = layers_[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer is valid as long as the controller lives, so a holder must keep the controller too.
// An empty name finds nothing, since clips without a name are refused.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips_) {
        if (clip.name() == name) {
            return &clip;
        }
    }
    return nullptr;
}

void AnimatorController::ReadParameters(const nlohmann::json& json) {
    for (const auto& entry : json) {
        AnimatorControllerParameter parameter;
        parameter.name = entry.at("name").get<std::string>();
        parameter.nameHash = Animator::StringToHash(parameter.name);
        const std::string type = entry.value("type", std::string("Float"));
        if (!Lookup(kParameterTypes, type, parameter.type)) {
            Report("parameter '" + parameter.name + "' has the unknown type '" + type + "'");
            // Leaving the parameter out has consequences further on: transitions with a condition
            // on it are dropped, and states that take their speed from it play at their own.
            continue;
        }
        parameter.defaultValue = NumberOf(entry.value("default", nlohmann::json(0)));
        parameters_.push_back(std::move(parameter));
    }
}

void AnimatorController::ReadClips(const nlohmann::json& json) {
    // States point into the list, so it is filled once and never grows afterwards.
    clips_.reserve(json.size());
    for (const auto& entry : json) {
        // A clip without a name throws here and rejects the whole file, unlike a broken curve,
        // which Read drops by itself.
        clips_.push_back(AnimationClip::Read(entry, source_));
    }
}

void AnimatorController::ReadLayer(const nlohmann::json& json) {
    AnimatorControllerLayer layer;
    layer.name = json.value("name", "Layer " + std::to_string(layers_.size()));
    // All states are read before the default state and the transitions, which name states and are
    // stored as indexes into this list.
    for (const auto& entry : ListOf(json, "states")) {
        layer.states.push_back(ReadState(entry, layer.name));
    }
    if (layer.states.empty()) {
        Report("layer '" + layer.name + "' has no states and is left out");
        // Later layers move down by one: if the file's first layer has no states, its second
        // becomes layer 0 for animators.
        return;
    }
    const std::string defaultState = json.value("defaultState", layer.states.front().name);
    layer.defaultState = StateIndex(layer, defaultState);
    if (layer.defaultState < 0) {
        Report("layer '" + layer.name + "' starts in the missing state '" + defaultState +
               "'; it starts in its first state");
        layer.defaultState = 0;
    }
    for (const auto& entry : ListOf(json, "transitions")) {
        ReadTransition(entry, layer);
    }
    layers_.push_back(std::move(layer));
}

AnimatorState AnimatorController::ReadState(const nlohmann::json& json, const std::string& layerName) const {
    AnimatorState state;
    state.name = json.at("name").get<std::string>();
    state.nameHash = Animator::StringToHash(state.name);
    // Must join layer and state with a dot, as callers hash the same text to address the state by
    // its path.
    state.fullPathHash = Animator::StringToHash(layerName + "." + state.name);
    const std::string clip = json.value("clip", std::string());
    // A state without a clip gets null here and is valid: it plays nothing and draws no report.
    state.clip = FindClip(clip);
    if (!clip.empty() && state.clip == nullptr) {
        Report("state '" + state.name + "' plays the missing clip '" + clip + "'; it plays nothing");
    }
    const std::string speedParameter = json.value("speedParameter", std::string());
    if (!speedParameter.empty()) {
        // Any parameter type will do, as values are read as floats. A miss leaves -1, which
        // Animator takes as a factor of 1.
        state.speedParameter = FindParameter(Animator::StringToHash(speedParameter));
        if (state.speedParameter < 0) {
            Report("state '" + state.name + "' takes its speed from the missing parameter '" +
                   speedParameter + "'; it plays at its own speed");
        }
    }
    return state;
}

void AnimatorController::ReadTransition(const nlohmann::json& json, AnimatorControllerLayer& layer) const {
    const std::string from = json.value("from", std::string("Any"));
    const std::string to = json.at("to").get<std::string>();
    AnimatorStateTransition transition;
    transition.destination = StateIndex(layer, to);
    transition.hasExitTime = json.value("hasExitTime", false);
    transition.exitTime = json.value("exitTime", 1.0f);
    transition.canTransitionToSelf = json.value("canTransitionToSelf", false);
    // Here -1 stands both for "Any" and for a missing state, so the test below looks at `from`
    // again to tell them apart. A state that is itself named "Any" cannot be an origin.
    const int origin = from == "Any" ? -1 : StateIndex(layer, from);
    const std::string name = "transition " + from + " -> " + to;
    if (transition.destination < 0 || (from != "Any" && origin < 0)) {
        Report(name + " joins a missing state and is left out");
        return;
    }
    for (const auto& condition : ListOf(json, "conditions")) {
        if (!ReadCondition(condition, transition)) {
            Report(name + " has a condition on a missing parameter or with an unknown mode and is left out");
            // The whole transition goes, not just the condition; without one of its tests it could
            // fire when it should not.
            return;
        }
    }
    // With neither, nothing would hold the transition back.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Report(name + " has neither conditions nor an exit time and is left out");
        return;
    }
    // `origin` is -1 only for "Any" by now, since a missing origin has already returned.
    auto& list =
        origin < 0 ? layer.anyStateTransitions : layer.states[static_cast<std::size_t>(origin)].transitions;
    list.push_back(std::move(transition));
}

// Appends the condition only once parameter and mode are both known, and answers false otherwise.
// A condition without a "parameter" key throws instead and rejects the file.
bool AnimatorController::ReadCondition(const nlohmann::json& json,
                                       AnimatorStateTransition& transition) const {
    AnimatorCondition condition;
    condition.parameter = FindParameter(Animator::StringToHash(json.at("parameter").get<std::string>()));
    condition.threshold = json.value("threshold", 0.0f);
    if (condition.parameter < 0 ||
        !Lookup(kConditionModes, json.value("mode", std::string("If")), condition.mode)) {
        return false;
    }
    transition.conditions.push_back(condition);
    return true;
}

// Compares names rather than hashes; the first of equal names wins, and -1 means none.
int AnimatorController::StateIndex(const AnimatorControllerLayer& layer, const std::string& name) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AnimatorController::Report(const std::string& what) const {
    Log::Error(source_ + ": " + what);
}

}  // namespace platform
