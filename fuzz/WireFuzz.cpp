// Reads arbitrary bytes as every type the platform client declares.
#include "WireFuzzCheck.h"
#include "platform-client/PlatformClientJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckEveryType(platform_client::PlatformClientJson::Default(), data, size);
}
