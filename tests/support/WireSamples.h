#pragma once

#include <string>
#include <vector>

#include "base/wire/Context.h"

namespace test_support {

struct WrittenSample {
  std::string Type;
  std::string Json;
};

// Every type a serialiser context declares, filled in every member by its kind's sample (lists of two,
// text the writer escapes, fractions of a second at an offset).
class WireSamples {
 public:
  // Each declared type's sample, written once, in declaration order.
  static std::vector<WrittenSample> Written(const base::wire::Context& json);
  // Each sample written, read back and written again: one line for every type that does not come back
  // equal, or not as the same text.
  static std::vector<std::string> RoundTripFaults(const base::wire::Context& json);
};

}  // namespace test_support
