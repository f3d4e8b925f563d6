#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/animation/AnimatorCondition.h"
#include "platform/render/animation/AnimatorControllerParameter.h"

namespace platform {

class AnimatorController;
struct AnimatorStateTransition;

// The live values of an animator's parameters, in the order the controller declares them. A call on a
// missing parameter, or on one of another type, is logged once for that parameter and changes nothing.
class AnimatorParameters {
private:
    const AnimatorController* controller_ = nullptr;
    std::vector<float> values_;
    std::string owner_;
    // The parameters already reported, so a call made every frame logs once.
    mutable std::set<int> reported_;

public:
    // Starts every parameter of `controller` at its default; `owner` names the animator in messages.
    void Reset(const AnimatorController& controller, std::string owner);

    // The value of the parameter with that hash if it has that type; 0 (reported) otherwise.
    // `name` is the name the caller used, for the message (empty when it gave a hash).
    float Get(int hash, AnimatorControllerParameterType type, std::string_view name) const;
    // Sets the parameter with that hash if it has that type.
    void Set(int hash, AnimatorControllerParameterType type, float value, std::string_view name);
    // The value at a parameter index (a state's speed parameter).
    float At(int index) const { return values_[static_cast<std::size_t>(index)]; }

    // Whether every condition of the transition holds now.
    bool Holds(const AnimatorStateTransition& transition) const;
    // Clears the triggers the transition tested, as a fired transition consumes them.
    void Consume(const AnimatorStateTransition& transition);

private:
    int Slot(int hash, AnimatorControllerParameterType type, std::string_view name) const;
    static bool Holds(const AnimatorCondition& condition, float value);
};

}  // namespace platform
