/*
 * Raises the shared player record's pass-ticket balance by two on every call, unconditionally.
 */
#include "game/interface/cheat/PassTicketCheat.h"

#include "game/data/boot/DataManager.h"

namespace TALMERIX::Cheats {

void PassTicketCheat::GetPassTicket() {
    DB::User& user = DB::DataManager::user;
    user.set_PassTicket(user.PassTicket() + 2.0f);
}

}  // namespace TALMERIX::Cheats
