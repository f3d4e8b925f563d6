#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/util/movers/CameraInfo.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/runtime/maths/AnimationCurve.h"

namespace Orrivane::Util::SimpleCC {

// Moves the scene's main camera to named poses along named curves, or cuts there. A pose is a marker
// (with a field of view) or a plain transform. At most one move runs; a new move or a cut stops it where
// the camera stands. Position and rotation follow the curve, clamped to 0..1; the field of view changes
// linearly in time. Failures log one error.
class CameraController : public platform::Behaviour {
public:
    // A named pose: the marker when there is one, else the transform.
    struct CameraData {
        std::string Key;
        platform::Ref<platform::Transform> Transform;
        platform::Ref<CameraInfo> InfoCollector;

        void Serialize(platform::FieldVisitor& visitor);
    };
    // A named curve; it may be missing.
    struct CurveData {
        std::string Key;
        std::optional<platform::AnimationCurve> Curve;

        void Serialize(platform::FieldVisitor& visitor);
    };

    std::vector<CameraData> _cameraInfos;
    std::vector<CurveData> _curveInfos;
    // The move in flight.
    platform::RoutineHandle _coMoveTo;
    // The lookups by key, built when the object is created; a later entry with the same key wins.
    std::optional<std::unordered_map<std::string, CameraData>> _cameraInfoSet;
    std::optional<std::unordered_map<std::string, CurveData>> _curveInfoSet;

    void Awake() override;

    // Moves the main camera to the pose `cameraKey` along the curve `curveType` over `duration` seconds;
    // a missing curve cuts to the pose instead.
    void CameraMoveTo(const std::string& cameraKey, const std::string& curveType, float duration);
    // Cuts to the pose at once; a marker also sets its field of view.
    void CameraMoveToImmediate(const std::string& cameraKey);

    // The entries by key, or nullptr.
    const CameraData* GetCameraInfo(const std::string& key) const;
    const CurveData* GetCurve(const std::string& type) const;

    // Lists "_cameraInfos" and "_curveInfos".
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Routine Co_CameraMoveTo(platform::Ref<platform::Transform> targetTf, float destFieldOfView,
                                      platform::AnimationCurve curve, float duration);
};

}  // namespace Orrivane::Util::SimpleCC
