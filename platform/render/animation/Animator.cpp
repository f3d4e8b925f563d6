/*
 * Runs a controller's layers through time and turns them into events and moved transforms. Work
 * that needs the controller goes through Bind, which loads it on first use, resets the parameters
 * and builds one player per layer. LateUpdate calls Evaluate, which steps the layers and sends
 * their events, poses once and then lets transitions pick the next states. Rebind undoes the
 * binding and raises the epoch, by which a step in progress learns that its layers are gone.
 */
#include "platform/render/animation/Animator.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"

namespace platform {

namespace {

// Builds the byte table of the reflected CRC-32 at compile time. Entry 128, for example, shifts
// down to 1 in seven rounds, and the eighth turns it into 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1u) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        }
        table[i] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

using Type = AnimatorControllerParameterType;

}  // namespace

// An empty name hashes to 0, because the start value and the final XOR cancel out; Play reads 0 as
// the current state. Hashes with the top bit set come out as negative ints, so a negative id is a
// valid one.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : name) {
        crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(c)) & 0xFFu] ^ (crc >> 8);
    }
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

void Animator::set_controller(std::string name) {
    controllerName_ = std::move(name);
    // Dropping the controller makes the next Bind load the new name; Rebind alone would bind the
    // old one again.
    controller_.reset();
    Rebind();
}

std::shared_ptr<const AnimatorController> Animator::runtimeAnimatorController() {
    Bind();
    return controller_;
}

int Animator::layerCount() {
    Bind();
    return static_cast<int>(layers_.size());
}

// The typed setters and getters below all end in SetValue and GetValue, which carry each type as a
// float: true and a raised trigger are 1, false and a lowered trigger 0.
void Animator::SetFloat(const std::string& name, float value) {
    SetValue(StringToHash(name), Type::Float, value, name);
}
void Animator::SetFloat(int id, float value) {
    SetValue(id, Type::Float, value, {});
}
float Animator::GetFloat(const std::string& name) {
    return GetValue(StringToHash(name), Type::Float, name);
}
float Animator::GetFloat(int id) {
    return GetValue(id, Type::Float, {});
}
// The value travels as a float, which holds whole numbers exactly up to 16777216 in size.
void Animator::SetInteger(const std::string& name, int value) {
    SetValue(StringToHash(name), Type::Int, static_cast<float>(value), name);
}
void Animator::SetInteger(int id, int value) {
    SetValue(id, Type::Int, static_cast<float>(value), {});
}
int Animator::GetInteger(const std::string& name) {
    return static_cast<int>(GetValue(StringToHash(name), Type::Int, name));
}
int Animator::GetInteger(int id) {
    return static_cast<int>(GetValue(id, Type::Int, {}));
}
void Animator::SetBool(const std::string& name, bool value) {
    SetValue(StringToHash(name), Type::Bool, value ? 1.0f : 0.0f, name);
}
void Animator::SetBool(int id, bool value) {
    SetValue(id, Type::Bool, value ? 1.0f : 0.0f, {});
}
bool Animator::GetBool(const std::string& name) {
    return GetValue(StringToHash(name), Type::Bool, name) != 0.0f;
}
bool Animator::GetBool(int id) {
    return GetValue(id, Type::Bool, {}) != 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    SetValue(StringToHash(name), Type::Trigger, 1.0f, name);
}
void Animator::SetTrigger(int id) {
    SetValue(id, Type::Trigger, 1.0f, {});
}
void Animator::ResetTrigger(const std::string& name) {
    SetValue(StringToHash(name), Type::Trigger, 0.0f, name);
}
void Animator::ResetTrigger(int id) {
    SetValue(id, Type::Trigger, 0.0f, {});
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

// A negative `layer` searches the layers in order and stops at the first that has the state.
// Play(0, 1, 0.5f) moves layer 1 to normalised time 0.5 of the state it is in.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!Bind() || (layer >= 0 && !ValidLayer(layer))) {
        return;
    }
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (layer >= 0 && i != static_cast<std::size_t>(layer)) {
            continue;
        }
        AnimatorLayerPlayer& player = layers_[i];
        const int state = stateNameHash == 0 ? player.stateIndex()
                                             : controller_->FindState(static_cast<int>(i), stateNameHash);
        if (state < 0) {
            continue;
        }
        // An infinite time means none was given: a state that already plays is left alone, another
        // starts at 0. A finite time restarts even the current state.
        if (!std::isinf(normalizedTime) || state != player.stateIndex()) {
            player.Play(state, std::isinf(normalizedTime) ? 0.0 : normalizedTime);
        }
        // Returns even when nothing had to change, so the warning below is left for a state that
        // was not found.
        return;
    }
    Log::Warning("Animator on " + name() + ": no state with hash " + std::to_string(stateNameHash) + " in " +
                 controller_->source());
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    if (!Bind() || !ValidLayer(layer)) {
        return {};
    }
    const AnimatorLayerPlayer& player = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& state = player.state();
    const ClipPlayback& playback = player.playback();
    AnimatorStateInfo info;
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.normalizedTime = static_cast<float>(playback.normalizedTime());
    info.length = static_cast<float>(playback.length());
    // The clip's own factor and the parameter's are reported apart, and the animator's `speed_` is
    // in neither. An empty state reports 1.
    info.speed = state.clip ? state.clip->speed() : 1.0f;
    info.speedMultiplier = state.speedParameter >= 0 ? parameters_.At(state.speedParameter) : 1.0f;
    info.loop = state.clip && state.clip->isLooping();
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) {
    if (!Bind() || !ValidLayer(layer)) {
        return {};
    }
    const AnimationClip* clip = layers_[static_cast<std::size_t>(layer)].playback().clip();
    return clip ? std::vector<AnimatorClipInfo>{{clip, 1.0f}} : std::vector<AnimatorClipInfo>{};
}

// Keeps `controller_`, so the next Bind starts the same controller over without loading it, unless
// the caller has reset it. Parameter values are reset in that Bind, not here.
void Animator::Rebind() {
    bindings_.Restore();
    layers_.clear();
    bound_ = false;
    ++epoch_;
}

void Animator::Evaluate(float seconds) {
    if (!Bind()) {
        return;
    }
    const int epoch = epoch_;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // StepLayer comes first because it answers false when this animator was destroyed, and
        // `epoch_` must not be read then.
        if (!StepLayer(i, seconds) || epoch != epoch_) {
            return;
        }
    }
    // The pose of the time reached comes before any transition, so a clip that ends shows its last key.
    Pose();
    // A state entered here is first posed by the next Evaluate, after that call has advanced it.
    for (AnimatorLayerPlayer& player : layers_) {
        player.Transition(parameters_);
    }
}

void Animator::LateUpdate() {
    Evaluate(Time::deltaTime());
}

void Animator::OnDisable() {
    // Disabling only the component leaves the object active, so state and pose stay. The reset is
    // for an object that went inactive, itself or through a parent.
    if (!gameObject().activeInHierarchy() && !keepAnimatorStateOnDisable_) {
        Rebind();
    }
}

void Animator::Serialize(FieldVisitor& visitor) {
    visitor.Field("controller", controllerName_);
    visitor.Field("speed", speed_);
    visitor.Field("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable_);
    if (visitor.reading()) {
        controller_.reset();
        Rebind();
    }
}

bool Animator::Bind() {
    if (bound_) {
        return controller_ != nullptr;
    }
    // Set before the load, so a missing controller is looked for and warned about once until the
    // next Rebind; calls in between just answer false.
    bound_ = true;
    if (!controller_) {
        controller_ = controllerName_.empty() ? nullptr : AnimatorController::Load(controllerName_);
    }
    if (!controller_) {
        Log::Warning("Animator on " + name() + " has no controller to play");
        return false;
    }
    parameters_.Reset(*controller_, name());
    for (const AnimatorControllerLayer& layer : controller_->layers()) {
        layers_.emplace_back(layer);
    }
    return true;
}

void Animator::SetValue(int hash, AnimatorControllerParameterType type, float value, std::string_view name) {
    if (Bind()) {
        parameters_.Set(hash, type, value, name);
    }
}

float Animator::GetValue(int hash, AnimatorControllerParameterType type, std::string_view name) {
    return Bind() ? parameters_.Get(hash, type, name) : 0.0f;
}

bool Animator::ValidLayer(int layer) {
    if (layer >= 0 && static_cast<std::size_t>(layer) < layers_.size()) {
        return true;
    }
    Log::Error("Animator on " + name() + ": layer " + std::to_string(layer) + " does not exist in " +
               controller_->source());
    return false;
}

// Multiplies the animator's, the clip's and the parameter's factors: 2 * 1.5 * 0.5 gives 1.5, so a
// frame of 0.1 s moves the layer by 0.15 s. A factor of 0 gives a step of 0.
float Animator::SpeedOf(const AnimatorLayerPlayer& layer) const {
    const AnimatorState& state = layer.state();
    const float clipSpeed = state.clip ? state.clip->speed() : 1.0f;
    const float multiplier = state.speedParameter >= 0 ? parameters_.At(state.speedParameter) : 1.0f;
    return speed_ * clipSpeed * multiplier;
}

// Advances one layer and sends the events it passed. False means that this animator was destroyed
// or rebound, and the caller must touch no member after it.
bool Animator::StepLayer(std::size_t index, float seconds) {
    AnimatorLayerPlayer& player = layers_[index];
    const std::vector<const AnimationEvent*> passed =
        player.Advance(static_cast<double>(seconds) * SpeedOf(player));
    if (passed.empty()) {
        return true;
    }
    // A receiver may destroy this animator, rebind it, switch the layer's state or switch controllers
    // (this one is held while its events are out).
    const std::shared_ptr<const AnimatorController> playing = controller_;
    const int generation = player.generation();
    const int epoch = epoch_;
    const Ref<Animator> self(this);
    const std::string clip = player.playback().clip() ? player.playback().clip()->name() : std::string();
    // The order of the tests matters: `layers_` exists only while `self` does, and `index` is sure
    // to be valid only while the epoch is unchanged. `player` is not used after the send, since a
    // rebind would leave it dangling.
    events_.Send(gameObject(), passed, clip,
                 [&] { return self && epoch == epoch_ && layers_[index].generation() == generation; });
    // A mere state switch ends this layer's remaining events but still answers true, so the other
    // layers are stepped.
    return self && epoch == epoch_;
}

void Animator::Pose() {
    // Layers are applied in list order without weights; one in an empty state adds nothing.
    for (const AnimatorLayerPlayer& player : layers_) {
        if (const AnimationClip* clip = player.playback().clip()) {
            bindings_.Apply(transform(), *clip, player.playback().sampleTime());
        }
    }
}

}  // namespace platform
