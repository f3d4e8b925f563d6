#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/widgets/IMeshModifier.h"

namespace Orrivane::UI::Util {

// Mirrors the graphic on its object horizontally, vertically or both, and can lay it down (a quarter turn
// with the rectangle's aspect kept), by rewriting the graphic's mesh whenever it is built.
class SpriteFlip : public platform::Behaviour, public platform::IMeshModifier {
public:
    // The rectangle's centre in fractions of its size.
    static constexpr platform::Vector2 Center{0.5f, 0.5f};
    // The quarter turn of a laid-down graphic.
    static platform::Quaternion RotZ90() { return platform::Quaternion::Euler(0.0f, 0.0f, 90.0f); }

    bool IsLay() const { return isLay; }
    void set_IsLay(bool value) { Set(horizontal, vertical, value); }
    bool Horizontal() const { return horizontal; }
    void set_Horizontal(bool value) { Set(value, vertical, isLay); }
    bool Vertical() const { return vertical; }
    void set_Vertical(bool value) { Set(horizontal, value, isLay); }
    // Sets the mirrors and asks the graphic for a new mesh.
    void Set(bool newHorizontal, bool newVertical) { Set(newHorizontal, newVertical, isLay); }
    void Set(bool newHorizontal, bool newVertical, bool newIsLay);

    // Lays the vertices down and mirrors them; one mirror alone reverses the triangles so that they keep
    // facing the camera.
    void ModifyMesh(platform::VertexHelper& vh) override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    bool isLay = false;
    bool horizontal = false;
    bool vertical = false;
};

}  // namespace Orrivane::UI::Util
