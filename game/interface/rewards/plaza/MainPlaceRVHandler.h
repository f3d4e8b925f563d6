#pragma once

#include <cstdint>
#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

class MainPlaceTriggerController;

// The plaza canvas's offer of the income boost: its two buttons are pressed through a per-frame check of
// the pointer, and a rewarded video or pass tickets start the boost.
class MainPlaceRVHandler : public platform::Behaviour {
public:
    enum class ButtonType : std::int32_t { ADBTN = 0, PassTicketBTN = 1 };

    platform::Ref<MainPlaceTriggerController> controller;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::TextMeshProUGUI> passTicketText;
    platform::Ref<platform::Image> passTicketBTNImg;
    platform::Ref<platform::Image> passTicketIconImg;
    // The boost's price in pass tickets.
    int passticketCost = 0;
    // The running button check.
    platform::RoutineHandle ie;
    // A press was taken and has not finished.
    bool isClicked = false;
    // The reward row and buff name.
    std::string RVItemName = "MainPlace";

    static constexpr int kNoVideoText = 17;
    static constexpr const char* kUILayer = "UI";

    // Starts (after colouring the pass-ticket button) or stops the button check.
    void RayCastOnOff(bool isOn);
    // The video button: a rewarded video starts the boost.
    void OnClickBuffButton();
    // The pass-ticket button: the price starts the boost.
    void OnClickPassticketButton();

    // Reads the price and turns the canvas to face the park.
    void Start() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // A pressed video is playing.
    bool videoPlaying_ = false;

    platform::Routine ButtonCheck();
    // The first hit of a press on the "UI" layer decides; true when it was one of the two buttons.
    bool PressAt(platform::Vector2 screen);
    void OnVideoEnded(bool rewarded);
    // Starts the boost and hides the offer.
    void Grant();
    // After a refused press or a video without reward the buttons respond again while the offer shows.
    void CheckAgain();
};
