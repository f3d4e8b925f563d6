#pragma once

#include <memory>

#include "platform/render/renderers/Material.h"
#include "platform/ui/widgets/Image.h"

// An inverted mask: under a mask it shows only where the mask's stencil is not written, so it cuts a
// hole in itself where the mask is.
class CutoutMaskUI : public platform::Image {
public:
    // A new copy of the usual material with the stencil comparison "_StencilComp" set to not equal (6).
    std::shared_ptr<const platform::Material> materialForRendering() const override;
    // Covers the canvas it belongs to: the canvas's size and position, pivot at the centre. Nothing
    // changes outside a canvas.
    void SetToCanvasSize();
};
