/*
 * Makes the developer tools known to the type registry, pairing each component type and its click
 * handlers with a name. Methods that other C++ code calls directly, such as CheatInit, CheatStart
 * and SetPannel, are not registered.
 */
#include "game/interface/cheat/CheatTypes.h"

#include "game/interface/cheat/Cheat.h"
#include "game/interface/cheat/DevelopCheat.h"
#include "game/interface/cheat/FPSDisplay.h"
#include "game/interface/cheat/MoneyCheat.h"
#include "game/interface/cheat/PassTicketCheat.h"
#include "platform/core/objects/TypeRegistry.h"

void CheatTypes::Register() {
    using namespace TALMERIX::Cheats;
    // The string and the method pointer are separate: renaming a C++ method leaves its registered
    // name as it was. StageToMoveBTN is the one handler here that takes an argument, a bool.
    platform::TypeRegistry::Register<Cheat>("Cheat")
        .Method("VerCheckBTN", &Cheat::VerCheckBTN)
        .Method("MoneyCheatBTN", &Cheat::MoneyCheatBTN)
        .Method("TicketCheatBTN", &Cheat::TicketCheatBTN)
        .Method("CandyCheatBTN", &Cheat::CandyCheatBTN)
        .Method("ADCheatBTN", &Cheat::ADCheatBTN)
        .Method("POPupBTN", &Cheat::POPupBTN)
        .Method("ReportBTN", &Cheat::ReportBTN)
        .Method("ResetBTN", &Cheat::ResetBTN)
        .Method("StageToMoveBTN", &Cheat::StageToMoveBTN)
        .Method("PlayerCheat", &Cheat::PlayerCheat)
        .Method("TimeMultiplierCheat", &Cheat::TimeMultiplierCheat);
    platform::TypeRegistry::Register<DevelopCheat>("DevelopCheat")
        .Method("OnClickButton", &DevelopCheat::OnClickButton);
    platform::TypeRegistry::Register<MoneyCheat>("MoneyCheat")
        .Method("OnClickButton", &MoneyCheat::OnClickButton);
    platform::TypeRegistry::Register<PassTicketCheat>("PassTicketCheat")
        .Method("GetPassTicket", &PassTicketCheat::GetPassTicket);
    // Registered without methods, so it has no handler to call by name.
    platform::TypeRegistry::Register<FPSDisplay>("FPSDisplay");
}
