// Reads arbitrary bytes as every one of the 16 types of the platform admin bodies.
#include "WireFuzzCheck.h"
#include "modules/administration/contracts/AdministrationJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckEveryType(modules::administration::AdministrationJson::Default(), data, size);
}
