// Reads arbitrary bytes as every type the Accounting ports carry so far, the chart's nodes included.
#include "WireFuzzCheck.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return wire_fuzz::CheckEveryType(modules::accounting::AccountingRelayJson::Default(), data, size);
}
