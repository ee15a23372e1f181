// A fixture of the include check, never compiled: a source above the rows may use them.
#include "modules/alpha/screens/rows/AlphaRowsPage.h"
