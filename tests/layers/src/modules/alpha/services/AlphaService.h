#pragma once

// A fixture of the include check, never compiled.
#include "host/composition/TimeProvider.h"
