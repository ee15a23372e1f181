// Reads arbitrary bytes as every type the chat store's relay form carries.
#include "WireFuzzCheck.h"
#include "modules/chat/contracts/ChatRelayJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckEveryType(modules::chat::ChatRelayJson::Default(), data, size);
}
