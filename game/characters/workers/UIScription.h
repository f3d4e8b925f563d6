#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/characters/workers/ScriptionType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/text/TextMeshProUGUI.h"

namespace TALMERIX::Component::Worker {

// The pooled speech bubble of the hire scripts: it types each script of the hire-script table one
// character at a time, over the avatar or over the object that opened it, and scales away after the last.
class UIScription : public platform::Behaviour {
public:
    // The label typed into.
    platform::Ref<platform::TextMeshProUGUI> dialogueText;
    // The script being typed, its number and the next character.
    std::string dialogue;
    int scriptsAmountIndex = 0;
    int scriptionIndex = 0;
    // Seconds per character, and after a script.
    float delayTime = 0.02f;
    float delayTimeScriptEnd = 1.0f;
    // The scripts, in the selected language.
    std::vector<std::string> scriptList;
    // A row naming this sits over the avatar.
    std::string playerStr = "Player";
    // The object the bubble belongs to, and the one it sits on now.
    platform::Ref<platform::Transform> targetTransform;
    platform::Ref<platform::Transform> target;
    // The bubble's full size, and its place above what it sits on.
    platform::Vector3 defaultScale{0.005f, 0.005f, 0.005f};
    platform::Vector3 pos{0.0f, 1.2f, 0.0f};
    // The camera-facing routine, and the running dialogue's cancellation.
    platform::RoutineHandle camCo;
    std::optional<platform::CancellationTokenSource> cts;

    // Starts the scripts of `_scriptionType` from the first.
    void Init(ScriptionType _scriptionType);
    // Sits on `_parent`, above it, unturned, at full size.
    void SetPos(platform::Transform& _parent);
    // Scales away and goes back to the pool; the object that opened it forgets it.
    void Finish();
    // The hire button of the bubble; it has nothing to do.
    void PushWorkerHireBTN() {}
    // Deactivated (closed or back in the pool): the dialogue ends.
    void OnDisable() override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Task<void> Dialogue(platform::CancellationToken token);
    // Types `dialogue` into the label.
    platform::Task<void> Type(platform::CancellationToken token);
    platform::Task<void> Away();
    platform::Routine FaceCamera();
    void Clear();
};

}  // namespace TALMERIX::Component::Worker
