#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Sprite.h"

namespace platform {

// A choice among options. A click opens or closes the list; choosing sets the value, which the caption
// shows. Headless, the open list is a state (IsExpanded) and choosing is setting the value.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    // One option: a text and an optional picture.
    struct OptionData {
        std::string text;
        std::shared_ptr<const Sprite> image;
        // Lists the fields as a nested record.
        void Serialize(FieldVisitor& visitor);
    };

    // The options in list order; setting them keeps the value within them.
    const std::vector<OptionData>& options() const { return options_; }
    void set_options(std::vector<OptionData> options);
    // Adds options with these texts.
    void AddOptions(const std::vector<std::string>& texts);
    // Removes every option.
    void ClearOptions();
    // The chosen option's index, kept within the options; a new value raises onValueChanged.
    int value() const { return value_; }
    void set_value(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // The label and picture that show the chosen option.
    Ref<TextMeshProUGUI> captionText() const { return captionText_; }
    void set_captionText(TextMeshProUGUI* label);
    // The picture of the chosen option.
    Ref<Image> captionImage() const { return captionImage_; }
    void set_captionImage(Image* image);
    // Raised with the new index.
    Event<int>& onValueChanged() { return onValueChanged_; }

    // Whether the list is open.
    bool IsExpanded() const { return expanded_; }
    // Opens the list (when it takes input).
    void Show() { expanded_ = TakesInput(); }
    // Closes the list.
    void Hide() { expanded_ = false; }
    // Shows the chosen option on the caption.
    void RefreshShownValue();

    void OnPointerClick(PointerEventData& eventData) override;
    void Serialize(FieldVisitor& visitor) override;

private:
    void Set(int value, bool notify);
    int Clamp(int value) const;

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<TextMeshProUGUI> captionText_;
    Ref<Image> captionImage_;
    Event<int> onValueChanged_;
    bool expanded_ = false;
};

}  // namespace platform
