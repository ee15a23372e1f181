#pragma once

// A fixture of the include check, never compiled.
#include "modules/alpha/contracts/AlphaTotals.h"
