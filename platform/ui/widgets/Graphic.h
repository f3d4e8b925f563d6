#pragma once

#include <memory>

#include "platform/core/objects/Behaviour.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/widgets/VertexHelper.h"

namespace platform {

class Camera;

class Canvas;
class Material;
class RectTransform;

// Something drawn on a canvas: a colour and whether it catches pointer hits. Headless runs keep it as
// state; the window front end will draw it.
class Graphic : public Behaviour {
public:
    // The tint; its alpha multiplies with the canvas groups above.
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    // Whether pointer hits may land here.
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool value) { raycastTarget_ = value; }
    // The material it draws with: its own, or the shared default interface material when none is set.
    std::shared_ptr<const Material> material() const;
    void set_material(std::shared_ptr<const Material> material) { material_ = std::move(material); }
    // What the canvas draws it with; a graphic that draws differently answers a changed copy of its
    // material here.
    virtual std::shared_ptr<const Material> materialForRendering() const { return material(); }
    // The shader "UI/Default" with the stencil test off ("_StencilComp" 8, always).
    static const std::shared_ptr<const Material>& defaultMaterial();

    // The object's rectangle (added when missing).
    RectTransform& rectTransform();
    // The canvas it draws on, or nullptr outside any canvas.
    Canvas* canvas() const;
    // The alpha it shows with: its own times its canvas groups'.
    float effectiveAlpha() const;
    // True when a pointer at the screen point lands here: live, a hit target, inside the rectangle, and let
    // through by every filter above (canvas groups, masks) up to a canvas that sorts on its own. A graphic
    // of a world-space canvas is hit through that canvas's `camera`.
    virtual bool Raycast(Vector2 screenPoint, const Camera* camera = nullptr) const;

    // The mesh it draws: its rectangle's quad, then what the enabled mesh modifiers on its object make of
    // it, in component order; rebuilt after SetVerticesDirty.
    const VertexHelper& mesh();
    // Asks for the mesh to be built again.
    void SetVerticesDirty() { verticesDirty_ = true; }

    void Serialize(FieldVisitor& visitor) override;

protected:
    // The graphic's own geometry: the rectangle as one quad in its colour, texture 0 to 1.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    bool PassesFilters(Vector2 screenPoint) const;

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<const Material> material_;
    VertexHelper mesh_;
    bool verticesDirty_ = true;
};

}  // namespace platform
