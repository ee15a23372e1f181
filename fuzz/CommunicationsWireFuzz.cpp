// Reads arbitrary bytes as every type the Communications serialiser declares.
#include "WireRoundTrip.h"
#include "modules/communications/contracts/CommunicationsRelayJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzWireRoundTrip(modules::communications::CommunicationsRelayJson::Default(), data, size);
}
