#pragma once

#include "platform/core/objects/Behaviour.h"

// Loads the worn skin into the skin bonuses when its scene object is created, before anything reads them.
class StaticStarter : public platform::Behaviour {
public:
    void Awake() override;
};
