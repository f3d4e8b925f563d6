/*
 * Gives income code a multiplier that falls back to 1.
 */
#include "game/interface/boost/AdBuff.h"

int AdBuff::IncomeFactor() {
    const AdBuff* buff = Existing();
    return buff && buff->RvList == MainPlaceRvList::Dollars ? buff->BuffAmount : 1;
}
