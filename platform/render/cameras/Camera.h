#pragma once

#include <memory>

#include "platform/core/objects/Behaviour.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Matrix4x4.h"
#include "platform/runtime/maths/Ray.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// A view of the scene from its object's transform, looking along the object's forward axis, over the whole
// screen. Screen points are pixels from the bottom-left corner with z the distance in front of the camera.
class Camera final : public Behaviour {
private:
    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    int cullingMask_ = -1;
    Color backgroundColor_ = Color(0.19215687f, 0.3019608f, 0.4745098f, 0.0f);
    std::shared_ptr<RenderTexture> targetTexture_;

public:
    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();

    // Vertical field of view in degrees (perspective cameras).
    float fieldOfView() const { return fieldOfView_; }
    void set_fieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Whether the view is a parallel projection.
    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the height of an orthographic view in world units.
    float orthographicSize() const { return orthographicSize_; }
    void set_orthographicSize(float size) { orthographicSize_ = size; }
    // Distances of the near and far clipping planes.
    float nearClipPlane() const { return nearClipPlane_; }
    void set_nearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void set_farClipPlane(float distance) { farClipPlane_ = distance; }
    // The layers the camera draws, one bit per layer (all by default).
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int mask) { cullingMask_ = mask; }
    // The colour the view is cleared with.
    Color backgroundColor() const { return backgroundColor_; }
    void set_backgroundColor(Color color) { backgroundColor_ = color; }
    // The texture the camera renders into instead of the screen, or none.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void set_targetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    // Renders the view once into the target texture, whether or not the camera is enabled. Headless runs
    // draw no geometry: the view is its background colour. Without a target there is nothing to keep.
    void Render();
    // An enabled camera with a target texture renders into it once every frame, after the updates.
    void LateUpdate() override;
    // Width over height of the screen.
    float aspect() const;
    // The size of the camera's picture in pixels: the whole screen, which every camera fills.
    int pixelWidth() const;
    int pixelHeight() const;

    // View space as the projection expects it: the camera at the origin looking down -Z.
    Matrix4x4 worldToCameraMatrix() const;
    // View space to clip space: perspective or orthographic, with the screen's aspect.
    Matrix4x4 projectionMatrix() const;
    // The screen point of a world point; a point behind the camera gets a negative z (and mirrored x, y).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at a screen point, z units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Lists the lens fields by their property names.
    void Serialize(FieldVisitor& visitor) override;
};

}  // namespace platform
