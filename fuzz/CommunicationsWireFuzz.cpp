// Reads arbitrary bytes as every one of the 50 types the Communications ports carry.
#include "WireFuzzCheck.h"
#include "modules/communications/contracts/CommunicationsRelayJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckEveryType(modules::communications::CommunicationsRelayJson::Default(), data, size);
}
