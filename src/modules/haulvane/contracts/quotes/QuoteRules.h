#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/quotes/QuoteKind.h"

namespace modules::haulvane {

// What the quote editor checks of its container lines before it saves.
class QuoteRules {
 public:
  // Size, quantity and note of one line, as the editor holds it.
  using ContainerLine = std::tuple<base::wire::NullableText, std::int32_t, base::wire::NullableText>;

  // A price sheet with any line; else a line with a blank size or a quantity below one. The note is never
  // looked at, and a quote without lines passes. A null list is refused naming "lines".
  static std::optional<std::string> ContainersRefusal(QuoteKind kind,
                                                      const base::wire::List<ContainerLine>& lines);
};

}  // namespace modules::haulvane
