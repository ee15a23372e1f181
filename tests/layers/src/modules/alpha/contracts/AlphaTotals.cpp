// A fixture of the include check, never compiled: a source closes the knot its header does not.
#include "modules/alpha/contracts/AlphaOrder.h"
#include "modules/alpha/contracts/AlphaTotals.h"
