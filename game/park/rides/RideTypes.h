#pragma once

// Registers the rides' component types and the operations their animation events call.
class RideTypes {
public:
    static void Register();
};
