#pragma once

#include "game/data/vocabulary/Singleton.h"

// The stage's worker office; a marker the HUD's office button finds.
class WorkerOffice : public TALMERIX::Singleton<WorkerOffice> {};
