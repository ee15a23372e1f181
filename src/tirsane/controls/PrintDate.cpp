/*
 * Builds the date line from an optional prefix and one date run, holding either the formatted time
 * or the braced pattern.
 */
#include "tirsane/controls/PrintDate.h"

#include "base/DateTimeFormat.h"

namespace tirsane {

std::vector<PrintTextElement::Run> PrintDate::Runs() const {
  std::string_view pattern = format_.empty() ? DefaultFormat : std::string_view(format_);
  Run date;
  if (Context() && Context()->PrintTime) {
    date = {FormatDateTime(*Context()->PrintTime, pattern), false};
  } else {
    date = {"{" + std::string(pattern) + "}", true};
  }
  // An empty prefix adds no run, so the date comes first.
  if (prefix_.empty()) return {date};
  return {{prefix_, false}, date};
}

std::string PrintDate::FormatDateTime(const base::DateTime& time, std::string_view pattern) {
  return base::FormatDateTime(time, pattern);
}

}  // namespace tirsane
