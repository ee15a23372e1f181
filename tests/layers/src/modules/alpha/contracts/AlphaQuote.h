#pragma once

// A fixture of the include check, never compiled: a quote and its terms name each other, a pair allowed.
#include "modules/alpha/contracts/AlphaTerms.h"
