/*
 * Registers the rendering, animation and camera components with the type registry, each under a
 * fixed name. For the two animation components it also lists methods by name, which makes those
 * callable without knowing the class at compile time. A method left out of the list is not
 * registered here.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/objects/TypeRegistry.h"
#include "platform/render/animation/Animation.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/cameras/CameraBrain.h"
#include "platform/render/cameras/VirtualCamera.h"
#include "platform/render/renderers/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/render/renderers/ParticleSystemRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/renderers/SpriteRenderer.h"

namespace platform {

void RenderTypes::Register() {
    TypeRegistry::Register<MeshFilter>("platform.MeshFilter");
    TypeRegistry::Register<MeshRenderer>("platform.MeshRenderer");
    TypeRegistry::Register<ParticleSystemRenderer>("platform.ParticleSystemRenderer");
    TypeRegistry::Register<SkinnedMeshRenderer>("platform.SkinnedMeshRenderer");
    TypeRegistry::Register<SpriteRenderer>("platform.SpriteRenderer");
    TypeRegistry::Register<ParticleSystem>("platform.ParticleSystem");
    // The casts pick the overload that takes a string, since the address of an overloaded method
    // is ambiguous by itself. Rebind and Stop are passed without one, so giving either a second
    // overload would call for a cast here too.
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
