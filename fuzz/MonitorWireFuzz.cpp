// Reads arbitrary bytes as every one of the 27 types the Monitor ports carry.
#include "WireFuzzCheck.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckEveryType(modules::monitor::MonitorRelayJson::Default(), data, size);
}
