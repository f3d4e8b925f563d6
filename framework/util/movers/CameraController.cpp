/*
 * Resolves a pose key and a curve key against maps built once in Awake, then either starts a
 * coroutine that blends the main camera to the pose or writes the pose straight away. Until Awake
 * has run the maps are unset and each search finds nothing. Both ways in share the handle
 * _coMoveTo and stop the routine in it before they go on, so two moves never write the camera
 * together. A request that fails its checks returns before that stop and leaves a running move
 * alone.
 */
#include "framework/util/movers/CameraController.h"

#include <utility>

#include "framework/util/MathUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/render/cameras/Camera.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Util::SimpleCC {

namespace {

using platform::Camera;
using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

// The main camera, else nullptr after logging that there is none.
Camera* RequireMainCamera(const char* operation) {
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        platform::Log::Error(std::string("[SimpleCameraController.") + operation +
                             "] 메인 카메라를 찾을 수 없습니다.");
    }
    return camera;
}

// Copies the entries into the map, so a change made to the source vector afterwards is not seen by
// lookups.
template <typename Entry>
std::unordered_map<std::string, Entry> ByKey(const std::vector<Entry>& entries) {
    std::unordered_map<std::string, Entry> set;
    for (const Entry& entry : entries) {
        set[entry.Key] = entry;
    }
    return set;
}

// An unset map counts as not found. The pointer leads into the map itself and holds only while
// that map is left unchanged.
template <typename Entry>
const Entry* Lookup(const std::optional<std::unordered_map<std::string, Entry>>& set,
                    const std::string& key) {
    if (!set) {
        return nullptr;
    }
    const auto found = set->find(key);
    return found != set->end() ? &found->second : nullptr;
}

}  // namespace

void CameraController::CameraData::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Key", Key);
    visitor.Field("Transform", Transform);
    visitor.Field("InfoCollector", InfoCollector);
}

void CameraController::CurveData::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Key", Key);
    visitor.Field("Curve", Curve);
}

// The camera map stands for both: they are built together, so a second call keeps them and the
// pointers handed out from them.
void CameraController::Awake() {
    if (!_cameraInfoSet) {
        _cameraInfoSet = ByKey(_cameraInfos);
        _curveInfoSet = ByKey(_curveInfos);
    }
}

// The curve is checked last because a missing one is not the end: the pose is known to be usable
// by then, and the call falls back to a cut.
void CameraController::CameraMoveTo(const std::string& cameraKey, const std::string& curveType,
                                    float duration) {
    const CameraData* pose = GetCameraInfo(cameraKey);
    if (pose == nullptr) {
        platform::Log::Error(
            "[SimpleCameraController.CameraMoveTo] 해당 키 의 카메라 정보를 찾을 수 없습니다. key: " +
            cameraKey);
        return;
    }
    Camera* camera = RequireMainCamera("CameraMoveTo");
    if (camera == nullptr) {
        return;
    }
    Ref<Transform> target = pose->Transform;
    // A pose without a marker has no field of view of its own, so the current one becomes the
    // destination and the coroutine's change is 0. If an earlier move from 60 to 40 is interrupted
    // at 50, the view stays at 50.
    float destFieldOfView = camera->fieldOfView();
    if (pose->InfoCollector) {
        target = &pose->InfoCollector->transform();
        destFieldOfView = pose->InfoCollector->FieldOfView();
    }
    if (!target) {
        platform::Log::Error(
            "[SimpleCameraController.CameraMoveTo] 해당 키 의 Transform 정보를 찾을 수 없습니다. camera: " +
            cameraKey);
        return;
    }
    const CurveData* curve = GetCurve(curveType);
    // An entry whose key exists but whose optional curve is empty is treated like an unknown key.
    if (curve == nullptr || !curve->Curve) {
        platform::Log::Error(
            "[SimpleCameraController.CameraMoveTo] 해당 키 의 커브 정보를 찾을 수 없습니다. 카메라를 즉시 "
            "이동시킵니다. curve: " +
            curveType);
        CameraMoveToImmediate(cameraKey);
        return;
    }
    // Stopping comes first; otherwise the old routine would go on writing the camera next to the
    // new one. The curve is passed by value, so the routine does not lean on the map entry.
    StopCoroutine(_coMoveTo);
    _coMoveTo = StartCoroutine(Co_CameraMoveTo(std::move(target), destFieldOfView, *curve->Curve, duration));
}

void CameraController::CameraMoveToImmediate(const std::string& cameraKey) {
    const CameraData* pose = GetCameraInfo(cameraKey);
    if (pose == nullptr) {
        platform::Log::Error(
            "[Brittlesnap.SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 "
            "없습니다. " +
            cameraKey);
        return;
    }
    // The marker is preferred even when the entry also has a transform, the same choice as in
    // CameraMoveTo.
    const Transform* source = pose->InfoCollector ? &pose->InfoCollector->transform() : pose->Transform.Get();
    if (source == nullptr) {
        platform::Log::Error(
            "[SimpleCameraController.CameraMoveToImmediate] 해당 키 의 Transform 정보를 찾을 수 없습니다. "
            "camera: " +
            cameraKey);
        return;
    }
    Camera* camera = RequireMainCamera("CameraMoveToImmediate");
    if (camera == nullptr) {
        return;
    }
    // The running move must end before the pose is written, or its next frame would pull the
    // camera back onto the old path.
    StopCoroutine(_coMoveTo);
    _coMoveTo = {};
    camera->transform().SetPositionAndRotation(source->position(), source->rotation());
    if (pose->InfoCollector) {
        camera->set_fieldOfView(pose->InfoCollector->FieldOfView());
    }
}

const CameraController::CameraData* CameraController::GetCameraInfo(const std::string& key) const {
    return Lookup(_cameraInfoSet, key);
}

const CameraController::CurveData* CameraController::GetCurve(const std::string& type) const {
    return Lookup(_curveInfoSet, type);
}

void CameraController::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_cameraInfos", _cameraInfos);
    visitor.Field("_curveInfos", _curveInfos);
}

// Start and target poses are read once, so a marker that moves later is not followed. A duration
// of 0 or less skips the loop, which also keeps timer / duration from dividing by zero, and lands
// on the target directly.
platform::Routine CameraController::Co_CameraMoveTo(Ref<Transform> targetTf, float destFieldOfView,
                                                    platform::AnimationCurve curve, float duration) {
    const Ref<Camera> camera = Camera::main();
    const Vector3 beginPosition = camera->transform().position();
    const Quaternion beginRotation = camera->transform().rotation();
    const float beginFieldOfView = camera->fieldOfView();
    const Vector3 targetPosition = targetTf->position();
    const Quaternion targetRotation = targetTf->rotation();
    const float change = destFieldOfView - beginFieldOfView;
    float timer = 0.0f;
    while (timer < duration) {
        const float u = timer / duration;
        // Two parameters are in play: u is plain elapsed time and c is the curve's answer. At 0.5
        // of 2 seconds u is 0.25; if the curve gives 0.1 there, the position is 10% of the way
        // while a field of view going from 60 to 40 is already at 55.
        const float c = curve.Evaluate(u);
        camera->transform().SetPositionAndRotation(
            Vector3::LerpUnclamped(beginPosition, targetPosition, static_cast<float>(MathUtil::Clamp01(c))),
            Quaternion::Lerp(beginRotation, targetRotation, c));
        camera->set_fieldOfView(beginFieldOfView + u * change);
        co_await platform::NextFrame{};
        timer += platform::Time::deltaTime();
        // A camera destroyed meanwhile ends the move.
        if (!camera) {
            co_return;
        }
    }
    // The last pass of the loop ran with timer below duration, and the curve need not end at 1, so
    // the exact target is written here.
    camera->transform().SetPositionAndRotation(targetPosition, targetRotation);
    camera->set_fieldOfView(destFieldOfView);
    _coMoveTo = {};
}

}  // namespace Orrivane::Util::SimpleCC
