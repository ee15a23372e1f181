// Reads arbitrary bytes as one of the types the Accounting ports carry, picked by the input's first
// byte, the chart's nodes included. The seed corpus holds one sample of each type behind its index.
#include "WireFuzzCheck.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckOneType(modules::accounting::AccountingRelayJson::Default(), data, size);
}
