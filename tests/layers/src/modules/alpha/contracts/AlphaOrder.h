#pragma once

// A fixture of the include check, never compiled: the order, its lines and their totals go round.
#include "modules/alpha/contracts/AlphaLine.h"
