// A fixture of the include check, never compiled.
#include "modules/alpha/contracts/AlphaQuote.h"
#include "modules/alpha/contracts/AlphaTerms.h"
