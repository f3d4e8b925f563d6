#pragma once

// The social pop-up's gate: false while a screen that must not be covered is open.
class SnsPopUp {
public:
    static inline bool isSnsPopupwait = true;
};
