#include "modules/chat/contracts/Numeric.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/FloatParse.h"
#include "base/Text.h"
#include "base/Utf16.h"

namespace modules::chat {
namespace {

// Decimal digits of any script start and continue a number, as they are digits; only ASCII ones then
// parse, so a span of other digits reads as no number.
std::size_t SkipDigits(std::string_view text, std::size_t offset, bool& any) {
  while (offset < text.size()) {
    std::size_t next = offset;
    if (!base::IsDigit(base::DecodeUtf8(text, next))) break;
    any = true;
    offset = next;
  }
  return offset;
}

}  // namespace

std::optional<double> Numeric::FirstNumber(std::string_view text) {
  std::size_t start = 0;
  for (;;) {
    if (start >= text.size()) return std::nullopt;
    std::size_t next = start;
    const char32_t c = base::DecodeUtf8(text, next);
    if (c == U'+' || c == U'-' || base::IsDigit(c)) break;
    start = next;
  }
  std::size_t end = start;
  if (text[end] == '+' || text[end] == '-') ++end;
  bool digits = false;
  end = SkipDigits(text, end, digits);
  if (end < text.size() && (text[end] == '.' || text[end] == ',')) end = SkipDigits(text, end + 1, digits);
  if (!digits) return std::nullopt;

  std::string span(text.substr(start, end - start));
  std::replace(span.begin(), span.end(), ',', '.');
  return base::ParseInvariantDouble(span);
}

std::int32_t Numeric::RoundClamp(double value, std::int32_t minimum, std::int32_t maximum) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= minimum)) return minimum;
  if (rounded > maximum) return maximum;
  return static_cast<std::int32_t>(rounded);
}

}  // namespace modules::chat
