// Reads arbitrary bytes as every one of the 56 types the Data Factory ports carry.
#include "WireFuzzCheck.h"
#include "modules/datafactory/contracts/DataFactoryRelayJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckEveryType(modules::datafactory::DataFactoryRelayJson::Default(), data, size);
}
