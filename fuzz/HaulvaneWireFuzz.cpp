// Reads arbitrary bytes as one of the types the haulage ports carry, picked by the input's first two
// bytes (there are more than 256), the appointment board's slots in their array form included. The
// seed corpus holds one sample of each type behind its index, a list's with one element.
#include "WireFuzzCheck.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckOneType(modules::haulvane::HaulvaneRelayJson::Default(), data, size);
}
