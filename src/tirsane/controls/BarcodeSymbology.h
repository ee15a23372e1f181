#pragma once

#include <cstdint>

namespace tirsane {

// Qr is declared for documents that name it; it is not drawn yet.
enum class BarcodeSymbology : int32_t { Code128 = 0, Qr = 1 };

}  // namespace tirsane
