/*
 * Keeps a list of options, the index of the chosen one and a caption that mirrors it. Index
 * changes go through Set, which clamps, refreshes the caption and then raises the event if asked.
 * The index stays within the options, or at 0 when there are none, and RefreshShownValue relies on
 * that when it reads the list.
 */
#include "platform/ui/widgets/Dropdown.h"

#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace platform {

void Dropdown::OptionData::Serialize(FieldVisitor& visitor) {
    visitor.Field("text", text);
    visitor.Field("image", image);
}

void Dropdown::set_options(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Fits the old index to the new list: with index 4 and only two new options it becomes 1, and
    // onValueChanged is raised.
    Set(value_, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        options_.push_back({text, nullptr});
    }
    // Appending cannot put the index out of range, but the first options added to an empty list
    // need to reach the caption.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    set_options({});
}

void Dropdown::set_captionText(TextMeshProUGUI* label) {
    captionText_ = Ref<TextMeshProUGUI>(label);
    RefreshShownValue();
}

void Dropdown::set_captionImage(Image* image) {
    captionImage_ = Ref<Image>(image);
    RefreshShownValue();
}

int Dropdown::Clamp(int value) const {
    const int last = static_cast<int>(options_.size()) - 1;
    // An empty list answers 0, not -1.
    return value < 0 || last < 0 ? 0 : value > last ? last : value;
}

void Dropdown::Set(int value, bool notify) {
    const int next = Clamp(value);
    const bool changed = next != value_;
    // Stored and shown before the event, so listeners find the new value and caption in place.
    value_ = next;
    RefreshShownValue();
    if (changed && notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Dropdown::RefreshShownValue() {
    const bool any = !options_.empty();
    // With no options a blank one is shown, which clears the caption's text and picture.
    const OptionData shown = any ? options_[static_cast<std::size_t>(value_)] : OptionData{};
    if (captionText_) {
        captionText_->set_text(shown.text);
    }
    if (captionImage_) {
        captionImage_->set_sprite(shown.image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& /*eventData*/) {
    // Show leaves the list closed when the control takes no input.
    expanded_ ? Hide() : Show();
}

void Dropdown::Serialize(FieldVisitor& visitor) {
    Selectable::Serialize(visitor);
    visitor.Field("options", options_);
    visitor.Field("value", value_);
    visitor.Field("captionText", captionText_);
    visitor.Field("captionImage", captionImage_);
    visitor.Field("onValueChanged", onValueChanged_);
    // Clamped once both fields have been visited, because the limit depends on the options.
    value_ = Clamp(value_);
}

}  // namespace platform
