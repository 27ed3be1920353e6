#pragma once
// The entries through which the battle heals a unit, puts a status on it or
// frees it from one (ResolveHeal, ResolveStatus, ReleaseStatus), with the
// other status and heal kinds beside them.
#include "battle/resolution/HealResolution.h"
#include "battle/resolution/StatusResolution.h"
