#pragma once

// The windowed list moved below the controls, which show their items on it; this path keeps the lists
// that include it from here compiling.
#include "tirsane/layout/WindowedStack.h"
