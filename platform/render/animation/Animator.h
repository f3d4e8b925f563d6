#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/render/animation/AnimationEventSender.h"
#include "platform/render/animation/AnimatorClipInfo.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/render/animation/AnimatorLayerPlayer.h"
#include "platform/render/animation/AnimatorParameters.h"
#include "platform/render/animation/AnimatorStateInfo.h"
#include "platform/render/animation/TransformBindings.h"

namespace platform {

// Plays a controller of assets/Animation on its object: parameters, a state machine per layer, clip
// events sent to the object's components and key frames that move the object's descendants. It steps in
// LateUpdate, after the frame's Update, routines and tweens have set its parameters, and while disabled it
// keeps its state and the pose it last showed. Deactivating its object starts it over (as Rebind) unless
// `keepAnimatorStateOnDisable`.
class Animator final : public Behaviour {
private:
    std::string controllerName_;
    float speed_ = 1.0f;
    bool keepAnimatorStateOnDisable_ = false;
    std::shared_ptr<const AnimatorController> controller_;
    // Whether the controller was looked for since the last Rebind (it may have been missing).
    bool bound_ = false;
    // Counts rebinds, so that an event that rebinds ends the step that sent it.
    int epoch_ = 0;
    AnimatorParameters parameters_;
    std::vector<AnimatorLayerPlayer> layers_;
    TransformBindings bindings_;
    AnimationEventSender events_;

public:
    // The id a parameter or state name stands for (CRC-32 of the name, as the engine hashes names).
    static int StringToHash(std::string_view name);

    // The controller's name under assets/Animation, without ".json".
    const std::string& controllerName() const { return controllerName_; }
    // Plays another controller from its default states.
    void set_controller(std::string name);
    // The loaded controller, or nullptr when it is missing or damaged.
    std::shared_ptr<const AnimatorController> runtimeAnimatorController();
    // Factor on the playback speed of every layer.
    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }
    // The number of layers of the controller.
    int layerCount();

    // Sets a Float parameter by name or by hash.
    void SetFloat(const std::string& name, float value);
    // Sets a Float parameter by hash.
    void SetFloat(int id, float value);
    // A Float parameter's value (0 when there is no such parameter).
    float GetFloat(const std::string& name);
    // A Float parameter's value by hash.
    float GetFloat(int id);
    // Sets an Int parameter.
    void SetInteger(const std::string& name, int value);
    // Sets an Int parameter by hash.
    void SetInteger(int id, int value);
    // An Int parameter's value.
    int GetInteger(const std::string& name);
    // An Int parameter's value by hash.
    int GetInteger(int id);
    // Sets a Bool parameter.
    void SetBool(const std::string& name, bool value);
    // Sets a Bool parameter by hash.
    void SetBool(int id, bool value);
    // A Bool parameter's value.
    bool GetBool(const std::string& name);
    // A Bool parameter's value by hash.
    bool GetBool(int id);
    // Raises a trigger; it stays raised until a transition consumes it.
    void SetTrigger(const std::string& name);
    // Raises a trigger by hash.
    void SetTrigger(int id);
    // Lowers a trigger that no transition consumed.
    void ResetTrigger(const std::string& name);
    // Lowers a trigger by hash.
    void ResetTrigger(int id);

    // Switches `layer` (or the first layer that has the state, for -1) to a state at a normalised time. The
    // default time keeps a state that already plays where it is and starts any other from its beginning.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // The same by state hash; hash 0 means the layer's current state.
    void Play(int stateNameHash, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // What `layer` plays now; an empty answer (logged) for a layer the controller lacks.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    // The clip `layer` plays now, or nothing for an empty state.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer);
    // Back to the default states and parameter values, with every moved transform in its first pose.
    void Rebind();
    // Moves every layer on by `seconds` of game time: events, the pose, then transitions.
    void Evaluate(float seconds);

    // Steps by the frame's time.
    void LateUpdate() override;
    // Starts over when the object is deactivated, unless told to keep its state.
    void OnDisable() override;
    // Lists "controller", "speed" and "keepAnimatorStateOnDisable".
    void Serialize(FieldVisitor& visitor) override;

private:
    bool Bind();
    void SetValue(int hash, AnimatorControllerParameterType type, float value, std::string_view name);
    float GetValue(int hash, AnimatorControllerParameterType type, std::string_view name);
    bool ValidLayer(int layer);
    float SpeedOf(const AnimatorLayerPlayer& layer) const;
    bool StepLayer(std::size_t index, float seconds);
    void Pose();
};

}  // namespace platform
