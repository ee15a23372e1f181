#pragma once

#include <optional>
#include <string>

#include "base/DateTime.h"

namespace tirsane {

// One print run, as print elements see it. Without one, they draw their placeholders as tokens.
struct PrintContext {
  // Text mode prints in the fixed-pitch face, upper case, and cannot print barcodes.
  bool TextMode = false;
  int PageNumber = 1;
  int PageCount = 1;
  // When the run prints; none leaves the date as its token.
  std::optional<base::DateTime> PrintTime;

  bool operator==(const PrintContext&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane
