// Reads arbitrary bytes as every type the platform client declares.
#include "WireRoundTrip.h"
#include "platform-client/PlatformClientJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzWireRoundTrip(platform_client::PlatformClientJson::Default(), data, size);
}
