#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/animation/AnimationClip.h"
#include "platform/render/animation/AnimatorControllerLayer.h"
#include "platform/render/animation/AnimatorControllerParameter.h"

namespace platform {

// An animation file of assets/Animation (its format is in assets/Animation/README.md): parameters, layers
// of states and transitions, and the clips the states play. The legacy Animation component plays the clips
// of a file that has no layers. A loaded controller never changes, so animators share it.
class AnimatorController {
private:
    std::string source_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<AnimationClip> clips_;

public:
    // The file assets/Animation/<name>.json, or nullptr (logged) when it is missing or damaged. Entries it
    // cannot use (an unknown parameter type, a transition to a missing state) are logged and left out. A
    // file is read once and its controller shared, until the assets folder is set anew
    // (Paths::SetAssetsPath); a missing or damaged one is tried again at each load.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    // The same from a file's text; `source` names it in messages.
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text,
                                                           const std::string& source);

    // The file's name, for messages.
    const std::string& source() const { return source_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    // The index of the parameter with that name hash, or -1.
    int FindParameter(int nameHash) const;
    // The index of the state of `layer` whose name (or "<layer>.<state>") hashes to `hash`, or -1.
    int FindState(int layer, int hash) const;
    // The clip of that name, or nullptr.
    const AnimationClip* FindClip(std::string_view name) const;

private:
    // The file of `name` read and parsed, without the shared controllers.
    static std::shared_ptr<const AnimatorController> Read(const std::string& name);
    void ReadParameters(const nlohmann::json& json);
    void ReadClips(const nlohmann::json& json);
    void ReadLayer(const nlohmann::json& json);
    AnimatorState ReadState(const nlohmann::json& json, const std::string& layerName) const;
    void ReadTransition(const nlohmann::json& json, AnimatorControllerLayer& layer) const;
    bool ReadCondition(const nlohmann::json& json, AnimatorStateTransition& transition) const;
    int StateIndex(const AnimatorControllerLayer& layer, const std::string& name) const;
    void Report(const std::string& what) const;
};

}  // namespace platform
