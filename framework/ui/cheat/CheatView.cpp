/*
 * Builds the overlay's tabs once and its rows on demand. Init() makes the tabs, wires the close
 * button and leaves the overlay hidden; a chosen tab goes to the owner's handler, whose answer
 * decides which tab is highlighted. Rows come one at a time through CreateCheatItemView() and last
 * until ClearRows() or Hide(), so the owner has to make them again after a hide. Hiding works
 * through the canvas group and leaves the tabs in place.
 */
#include "framework/ui/cheat/CheatView.h"

#include <utility>

#include "framework/ui/cheat/CheatItemButton.h"
#include "framework/ui/cheat/CheatItemCheckBox.h"
#include "framework/ui/cheat/CheatItemInputField.h"
#include "framework/ui/cheat/CheatItemLabel.h"
#include "framework/ui/cheat/CheatItemSlider.h"
#include "framework/util/ObjectUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"

namespace Orrivane::Util {

namespace {

// The row of `kind` from its template under `parent`, or nullptr.
CheatItemView* MakeRow(E_CheatType kind, platform::Transform* parent) {
    switch (kind) {
        case E_CheatType::Button:
            return ObjectUtil::LoadAndInstantiate<CheatItemButton>("CheatItemButton", parent);
        case E_CheatType::CheckBox:
            return ObjectUtil::LoadAndInstantiate<CheatItemCheckBox>("CheatItemCheckBox", parent);
        case E_CheatType::InputField:
            return ObjectUtil::LoadAndInstantiate<CheatItemInputField>("CheatItemInputField", parent);
        case E_CheatType::Slider:
            return ObjectUtil::LoadAndInstantiate<CheatItemSlider>("CheatItemSlider", parent);
        case E_CheatType::Label:
            return ObjectUtil::LoadAndInstantiate<CheatItemLabel>("CheatItemLabel", parent);
    }
    // Reached only by a value outside the enumeration, since each named kind returns above.
    return nullptr;
}

// Scales 0..255 channels to 0..1: COLOR_SELECTED {0, 220, 255, 255} becomes about (0, 0.863, 1,
// 1).
platform::Color Colour(platform::Color32 color) {
    return platform::Color(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
}

}  // namespace

void CheatView::Init(const std::vector<std::string>& groupNames, TabHandler onTab, int selectIndex) {
    if (_btnClose) {
        // The listener holds a Ref instead of a bare `this`, so a click after the view is gone
        // does nothing. The id is kept for OnDestroy().
        closeListener_ = _btnClose->onClick().AddListener([view = platform::Ref<CheatView>(this)] {
            if (view) {
                view->Hide();
            }
        });
    }
    _groupButtons.clear();
    for (std::size_t i = 0; i < groupNames.size(); ++i) {
        auto* tab = ObjectUtil::LoadAndInstantiate<CheatGroupButton>(
            "CheatGroupButton", _rtfGroup ? &_rtfGroup->transform() : &transform());
        if (tab == nullptr) {
            platform::Log::Error("[Orrivane.Util.CheatView.Init] no tab template \"CheatGroupButton\"");
            continue;
        }
        // Each tab gets its own copy of `onTab`. The view is tested after that call, so one
        // destroyed by then is not repainted.
        tab->Init(groupNames[i], [view = platform::Ref<CheatView>(this), onTab, index = static_cast<int>(i)] {
            const int selected = onTab(index);
            if (view) {
                view->RefreshUI(selected);
            }
        });
        _groupButtons.emplace_back(tab);
    }
    RefreshUI(selectIndex);
    Hide();
}

// Repaints every living tab, so the former selection need not be known; an index that fits no tab,
// such as -1, leaves them all deselected.
void CheatView::RefreshUI(int selectIndex) {
    for (std::size_t i = 0; i < _groupButtons.size(); ++i) {
        if (_groupButtons[i]) {
            _groupButtons[i]->SetColor(
                Colour(static_cast<int>(i) == selectIndex ? COLOR_SELECTED : COLOR_DESELECTED));
        }
    }
}

void CheatView::CreateCheatItemView(const CheatItem& item, const std::string& status) {
    CheatItemView* row = MakeRow(item.CheatType, _rtfItem ? &_rtfItem->transform() : &transform());
    if (row != nullptr) {
        row->Init(item.Name, item.Description, status, item.OnExecute);
    }
}

void CheatView::ClearRows() {
    if (!_rtfItem) {
        return;
    }
    for (platform::Transform* row : _rtfItem->transform().children()) {
        platform::Object::Destroy(&row->gameObject());
    }
}

void CheatView::Show() {
    if (_panelGroup) {
        _panelGroup->set_alpha(1.0f);
        _panelGroup->set_interactable(true);
        _panelGroup->set_blocksRaycasts(true);
    }
}

void CheatView::Hide() {
    if (_panelGroup) {
        // Zero alpha alone would leave an unseen panel that still catches clicks, so input is
        // switched off with it.
        _panelGroup->set_alpha(0.0f);
        _panelGroup->set_interactable(false);
        _panelGroup->set_blocksRaycasts(false);
    }
    ClearRows();
}

void CheatView::OnDestroy() {
    // An id of 0 means that Init() added no listener.
    if (_btnClose && closeListener_ != 0) {
        _btnClose->onClick().RemoveListener(closeListener_);
    }
    for (const auto& tab : _groupButtons) {
        if (tab) {
            tab->Release();
        }
    }
}

void CheatView::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_panelGroup", _panelGroup);
    visitor.Field("_rtfGroup", _rtfGroup);
    visitor.Field("_rtfItem", _rtfItem);
    visitor.Field("_btnClose", _btnClose);
}

}  // namespace Orrivane::Util
