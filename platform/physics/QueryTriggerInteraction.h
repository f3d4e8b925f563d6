#pragma once

namespace platform {

// Whether a query answers trigger volumes.
enum class QueryTriggerInteraction {
    UseGlobal,  // as Physics::queriesHitTriggers says
    Ignore,     // never
    Collide,    // always
};

}  // namespace platform
