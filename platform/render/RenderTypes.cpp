#include "platform/render/RenderTypes.h"

#include "platform/core/objects/TypeRegistry.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/VirtualCamera.h"

namespace platform {

void RenderTypes::Register() {
    TypeRegistry::Register<MeshFilter>("platform.MeshFilter");
    TypeRegistry::Register<MeshRenderer>("platform.MeshRenderer");
    TypeRegistry::Register<SkinnedMeshRenderer>("platform.SkinnedMeshRenderer");
    TypeRegistry::Register<SpriteRenderer>("platform.SpriteRenderer");
    TypeRegistry::Register<ParticleSystem>("platform.ParticleSystem");
    TypeRegistry::Register<Animator>("platform.Animator")
        .Method("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::ResetTrigger))
        .Method("Rebind", &Animator::Rebind);
    TypeRegistry::Register<Animation>("platform.Animation").Method("Stop", &Animation::Stop);
    TypeRegistry::Register<Camera>("platform.Camera");
    TypeRegistry::Register<VirtualCamera>("platform.VirtualCamera");
    TypeRegistry::Register<CameraBrain>("platform.CameraBrain");
}

}  // namespace platform
