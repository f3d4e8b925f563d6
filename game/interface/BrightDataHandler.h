#pragma once

// The game's start of the web-indexing SDK: the first stage load calls Init and waits for IsInit.
class BrightDataHandler {
public:
    // The SDK's start has answered; never cleared.
    static inline bool IsInit = false;
    // Set together with IsInit.
    static inline bool IsSupportedDevice = false;

    // Asks the framework's helper to start the SDK; its answer sets both flags, whatever it says, so a
    // call made while a start is already booked sets them at once.
    static void Init();
};
