// A fixture of the include check, never compiled.
#include "modules/alpha/screens/AlphaCanvas.h"
#include "modules/alpha/screens/AlphaTextWidth.h"
#include "modules/alpha/screens/rows/AlphaRowsPage.h"
