/*
 * Stores one float per parameter, whatever its type, at the index the parameter has in the
 * controller's list. Get and Set go from hash to index through Slot, which also checks the type,
 * while At, Holds and Consume trust the indices they are given. Reset has to run before those
 * three read a value, and the controller must outlive this object because only its address is
 * kept.
 */
#include "platform/render/animation/AnimatorParameters.h"

#include "platform/core/log/Log.h"
#include "platform/render/animation/AnimatorController.h"
#include "platform/render/animation/AnimatorStateTransition.h"

namespace platform {

void AnimatorParameters::Reset(const AnimatorController& controller, std::string owner) {
    controller_ = &controller;
    owner_ = std::move(owner);
    values_.clear();
    for (const AnimatorControllerParameter& parameter : controller.parameters()) {
        values_.push_back(parameter.defaultValue);
    }
}

float AnimatorParameters::Get(int hash, AnimatorControllerParameterType type, std::string_view name) const {
    const int slot = Slot(hash, type, name);
    return slot < 0 ? 0.0f : values_[static_cast<std::size_t>(slot)];
}

void AnimatorParameters::Set(int hash, AnimatorControllerParameterType type, float value,
                             std::string_view name) {
    const int slot = Slot(hash, type, name);
    if (slot >= 0) {
        values_[static_cast<std::size_t>(slot)] = value;
    }
}

// A transition without conditions holds at once, so its exit time alone can decide when it fires.
bool AnimatorParameters::Holds(const AnimatorStateTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (!Holds(condition, At(condition.parameter))) {
            return false;
        }
    }
    return true;
}

void AnimatorParameters::Consume(const AnimatorStateTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto index = static_cast<std::size_t>(condition.parameter);
        // Only triggers are cleared; a bool, int or float keeps its value after the transition.
        if (controller_->parameters()[index].type == AnimatorControllerParameterType::Trigger) {
            values_[index] = 0.0f;
        }
    }
}

int AnimatorParameters::Slot(int hash, AnimatorControllerParameterType type, std::string_view name) const {
    // Before Reset there is no controller, so each hash counts as missing.
    const int index = controller_ ? controller_->FindParameter(hash) : -1;
    if (index >= 0 && controller_->parameters()[static_cast<std::size_t>(index)].type == type) {
        return index;
    }
    // The insertion succeeds only for a hash not seen before, which limits the log to one line per
    // hash.
    if (reported_.insert(hash).second) {
        const std::string label = name.empty() ? "#" + std::to_string(hash) : "'" + std::string(name) + "'";
        Log::Warning("Animator on " + owner_ + ": parameter " + label +
                     (index < 0 ? " does not exist" : " has another type"));
    }
    return -1;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition, float value) {
    switch (condition.mode) {
        case AnimatorConditionMode::If:
            return value != 0.0f;
        case AnimatorConditionMode::IfNot:
            return value == 0.0f;
        case AnimatorConditionMode::Greater:
            return value > condition.threshold;
        case AnimatorConditionMode::Less:
            return value < condition.threshold;
        // Equality is exact. Whole numbers up to 16777216 are exact in a float, so int parameters
        // in that range compare reliably.
        case AnimatorConditionMode::Equals:
            return value == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

}  // namespace platform
