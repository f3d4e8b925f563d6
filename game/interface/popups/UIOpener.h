#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "game/data/pools/ObjectPool.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/popups/UIInitializer.h"
#include "platform/core/log/Log.h"

namespace TALMERIX::UI::Utill {

// Opens a pooled popup of type T: shows the pool's copy, lets T fill it and plays the HUD's open animation.
template <typename T>
requires std::derived_from<T, Interface::UIInitializer>
class UIOpener {
public:
    void OnClick(std::string_view key) const {
        platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool(key);
        T* component = popup != nullptr ? popup->GetComponent<T>() : nullptr;
        if (component == nullptr) {
            platform::Log::Error("[UIOpener] the pool holds no popup \"" + std::string(key) +
                                 "\" of that type");
            return;
        }
        popup->SetActive(true);
        component->Initialize();
        if (auto* hub = Component::UI::UIIndicator::Existing()) {
            hub->PopUpUI_Open(component->UITrf());
        }
    }
};

}  // namespace TALMERIX::UI::Utill
