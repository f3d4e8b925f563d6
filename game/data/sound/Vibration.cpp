/*
 * Keeps the haptics preference in memory after its first read, so frequent taps do not go back to
 * storage.
 */
#include "game/data/sound/Vibration.h"

#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/services/Services.h"

void Vibration::Vibrate() {
    if (!IsHapticOff()) {
        platform::Services::Get<platform::Haptics>().LightTap();
    }
}

bool Vibration::IsHapticOff() {
    if (!isHapticOff) {
        isHapticOff = platform::PlayerPrefs::GetInt(KeyStore::HAPTIC_OFF) == 1;
    }
    return *isHapticOff;
}

void Vibration::set_IsHapticOff(bool off) {
    // Asking through IsHapticOff fills the cache first, so the comparison is with the stored
    // setting.
    if (IsHapticOff() == off) {
        return;
    }
    isHapticOff = off;
    platform::PlayerPrefs::SetInt(KeyStore::HAPTIC_OFF, off ? 1 : 0);
}
