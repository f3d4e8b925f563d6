#pragma once

#include "platform/core/objects/Behaviour.h"

namespace TALMERIX::Cheats {

// A stand-alone developer button that grants two pass tickets.
class PassTicketCheat : public platform::Behaviour {
public:
    void GetPassTicket();
};

}  // namespace TALMERIX::Cheats
