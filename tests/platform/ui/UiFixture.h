#pragma once

#include <string>

#include "platform/core/input/Input.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/gui/GuiRecorder.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

// A running engine with the interface types registered, an event system and an overlay canvas that
// covers the 1080 x 1920 screen at scale 1 (canvas units are screen pixels, origin at the centre).
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::UiTypes::Register();
        platform::GuiRecorder::Reset();
        eventSystem_ = platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        canvas_ = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        platform::GuiRecorder::Reset();
        EngineFixture::TearDown();
    }

    // A root overlay canvas with a raycaster.
    platform::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        platform::GameObject* object = platform::GameObject::Create(name);
        platform::RectTransform::Of(*object);
        auto* canvas = object->AddComponent<platform::Canvas>();
        canvas->set_sortingOrder(sortingOrder);
        object->AddComponent<platform::GraphicRaycaster>();
        return canvas;
    }
    // A child rectangle centred at `position` (from the parent's centre) of `size`.
    platform::GameObject& Widget(const std::string& name, platform::GameObject& parent,
                                 platform::Vector2 position, platform::Vector2 size) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->transform().SetParent(&parent.transform(), false);
        platform::RectTransform& rect = platform::RectTransform::Of(*object);
        rect.set_sizeDelta(size);
        rect.set_anchoredPosition(position);
        return *object;
    }
    // A widget with an image that catches hits, plus a component of type T.
    template <typename T>
    T* Add(const std::string& name, platform::GameObject& parent, platform::Vector2 position,
           platform::Vector2 size) {
        platform::GameObject& object = Widget(name, parent, position, size);
        object.AddComponent<platform::Image>();
        return object.AddComponent<T>();
    }
    // The screen point of a canvas position (the canvas's centre is the screen's).
    static platform::Vector2 Screen(platform::Vector2 canvasPoint) {
        return canvasPoint + platform::Vector2(540, 960);
    }
    // A press and release at a screen point, a frame each.
    void Click(platform::Vector2 screenPoint) {
        platform::Input::PointerDown(screenPoint);
        engine().Tick();
        platform::Input::PointerUp(screenPoint);
        engine().Tick();
    }
    platform::GameObject& canvas() { return canvas_->gameObject(); }
    platform::EventSystem& eventSystem() { return *eventSystem_; }

private:
    platform::EventSystem* eventSystem_ = nullptr;
    platform::Canvas* canvas_ = nullptr;
};

}  // namespace testing_support
