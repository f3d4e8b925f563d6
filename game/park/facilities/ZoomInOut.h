#pragma once

#include "platform/core/objects/Behaviour.h"

// A marker on service pads with the two camera zooms that scene events call.
class ZoomInOut : public platform::Behaviour {
public:
    // The marker sits on the ticket office's service pad.
    bool isTicketOffice = false;

    void Awake() override;
    // Zooms the camera out unless a zoom runs.
    void ZoomOut();
    // Takes the camera back to its own distance.
    void ZoomReset();
};
