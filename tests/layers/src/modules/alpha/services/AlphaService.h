#pragma once

// A fixture of the include check, never compiled: the seam is allowed, the tile cache is not.
#include "host/composition/TimeProvider.h"
#include "host/tiles/CachedTileSource.h"
