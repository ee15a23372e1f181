#pragma once

#include "markup/frames/IHostValues.h"

namespace markup {

// The fixed values a pattern shows without a host, which is how patterns look in a designer. Keys
// match exactly.
class SampleHostValues final : public IHostValues {
 public:
  static const SampleHostValues& Shared();
  // The structured entry, else the text entry, else none.
  HostValue Resolve(std::string_view placeholder) const override;
};

}  // namespace markup
