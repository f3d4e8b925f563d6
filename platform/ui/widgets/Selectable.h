#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/widgets/Graphic.h"

namespace platform {

// The base of controls: whether it takes input, and the pointer's press and hover over it.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    // The control's own switch for taking input.
    bool interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    // Takes input now: its own switch and every canvas group above allow it.
    bool IsInteractable() const;
    // The graphic that shows the control's state.
    Ref<Graphic> targetGraphic() const { return targetGraphic_; }
    void set_targetGraphic(Graphic* graphic) { targetGraphic_ = Ref<Graphic>(graphic); }
    // The pointer went down on it and has not come up.
    bool isPointerDown() const { return pointerDown_; }
    // The pointer is over it.
    bool isPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void Serialize(FieldVisitor& visitor) override;

protected:
    // Active, enabled and interactable.
    bool TakesInput() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace platform
