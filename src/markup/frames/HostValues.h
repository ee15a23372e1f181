#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "markup/frames/IHostValues.h"

namespace markup {

// How a frame answers a pattern's placeholders: what is a placeholder, what the host (or, without one,
// the sample values) gives for it, and structured values as one line of text.
class HostValues {
 public:
  // Longer than two characters, "{" first and "}" last; nothing in between is examined.
  static bool IsToken(const std::optional<std::string_view>& text);
  // The text itself when it is not a token; otherwise the host's answer (the samples' without a host).
  static HostValue ResolveValue(const std::optional<std::string_view>& text, const IHostValues* host);
  // Never absent: a token's text value, the caption of a structured one, or empty text.
  static std::string Resolve(const std::optional<std::string_view>& text, const IHostValues* host);
  // Crumbs joined with " › ", commands with " · ", a status's label (else its value); none otherwise.
  static std::optional<std::string> Caption(const HostValue& value);
};

}  // namespace markup
