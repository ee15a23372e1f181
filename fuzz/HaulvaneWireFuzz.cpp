// Reads arbitrary bytes as every type the haulage ports carry, the appointment board's slots in their
// array form included. The seed corpus holds one sample of each type, a list's with one element.
#include "WireFuzzCheck.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckEveryType(modules::haulvane::HaulvaneRelayJson::Default(), data, size);
}
