#pragma once

// A fixture of the include check, never compiled: the rows below use this header, which uses them.
#include "modules/alpha/screens/rows/AlphaRowGrid.h"
