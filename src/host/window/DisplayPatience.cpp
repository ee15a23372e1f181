#include "host/window/DisplayPatience.h"

#include <charconv>
#include <cstdlib>

#include "base/NumberFormat.h"

namespace host {
namespace {

constexpr std::string_view kPatienceVariable = "QUARNIX_DISPLAY_PATIENCE";

// Digits with at most one decimal point among them: no sign, exponent, hexadecimal, "inf" or "nan",
// which strtod would take, and no blanks.
bool IsPlainDecimal(std::string_view text) {
  bool digit = false, point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

std::string PatienceSeconds(std::chrono::milliseconds span) {
  return base::Format(static_cast<double>(span.count()) / 1000.0, "0.###") +
         (span == std::chrono::seconds(1) ? " second" : " seconds");
}

// The value as the sentence shows it: what cannot be printed as it is becomes "?", and a long one is cut.
std::string PatienceShown(std::string_view text) {
  std::string shown;
  for (const char c : text.substr(0, 40)) shown += c >= ' ' && c != '\x7f' ? c : '?';
  if (text.size() > 40) shown += "…";
  return "\"" + shown + "\"";
}

DisplayPatience PatienceRefused(std::string_view set, std::string_view why) {
  return {DisplayPatience::kDefault, std::string(kPatienceVariable) + " " + PatienceShown(set) + " " +
                                         std::string(why) + "; the window waits " +
                                         PatienceSeconds(DisplayPatience::kDefault) + " for its display."};
}

}  // namespace

DisplayPatience DisplayPatience::Read(std::optional<std::string_view> set) {
  if (!set) return {};
  if (!IsPlainDecimal(*set)) return PatienceRefused(*set, "is not a number of seconds (such as 15 or 0.5)");
  double seconds = 0;
  // A plain decimal, "5." and ".5" included, is read whole by from_chars.
  std::from_chars(set->data(), set->data() + set->size(), seconds);
  if (!(seconds > 0)) return PatienceRefused(*set, "is no time at all");
  if (seconds > 86400) return PatienceRefused(*set, "is more than a day");
  const std::chrono::milliseconds patience(static_cast<long long>(seconds * 1000 + 0.5));
  if (patience < kLeast)
    return {kLeast, std::string(kPatienceVariable) + " " + PatienceShown(*set) +
                        " is under a tenth of a second; the window waits " + PatienceSeconds(kLeast) +
                        " for its display."};
  return {patience, {}};
}

DisplayPatience DisplayPatience::FromEnvironment() {
  const char* set = std::getenv(kPatienceVariable.data());
  return Read(set ? std::optional<std::string_view>(set) : std::nullopt);
}

}  // namespace host
