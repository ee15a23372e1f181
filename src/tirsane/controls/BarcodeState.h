#pragma once

#include <cstdint>

namespace tirsane {

// What a Barcode draws: bars, or a box saying why not.
enum class BarcodeState : int32_t { Bars = 0, Empty = 1, Invalid = 2, TextMode = 3 };

}  // namespace tirsane
