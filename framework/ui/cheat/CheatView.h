#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/cheat/CheatGroupButton.h"
#include "framework/ui/cheat/CheatItem.h"
#include "framework/util/BehaviourBase.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color32.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace Orrivane::Util {

// The cheat panel's overlay: a tab per group and the rows of the selected group.
class CheatView : public BehaviourBase {
public:
    // Answers the tab index to highlight after a tab was chosen.
    using TabHandler = std::function<int(int)>;

    static constexpr platform::Color32 COLOR_SELECTED{0, 220, 255, 255};
    static constexpr platform::Color32 COLOR_DESELECTED{0, 117, 137, 255};

    platform::Ref<platform::CanvasGroup> _panelGroup;
    // The tab container.
    platform::Ref<platform::RectTransform> _rtfGroup;
    // The row container.
    platform::Ref<platform::RectTransform> _rtfItem;
    platform::Ref<platform::Button> _btnClose;

    // Makes a tab per group name, highlights `selectIndex` and hides the overlay.
    void Init(const std::vector<std::string>& groupNames, TabHandler onTab, int selectIndex);
    // Highlights tab `selectIndex`.
    void RefreshUI(int selectIndex);
    // Adds the row of `item` with its saved status.
    void CreateCheatItemView(const CheatItem& item, const std::string& status);
    // Destroys every row.
    void ClearRows();
    void Show();
    // Hides the overlay and destroys its rows.
    void Hide();
    // The tabs, in group order.
    const std::vector<platform::Ref<CheatGroupButton>>& GroupButtons() const { return _groupButtons; }

    void OnDestroy() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    std::vector<platform::Ref<CheatGroupButton>> _groupButtons;
    int closeListener_ = 0;
};

}  // namespace Orrivane::Util
