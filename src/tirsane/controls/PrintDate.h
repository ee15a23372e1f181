#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "tirsane/controls/PrintTextElement.h"
#include "tirsane/text/Culture.h"

namespace tirsane {

// The print date line: an optional prefix, then the date as a token showing its pattern.
class PrintDate : public PrintTextElement {
 public:
  static constexpr std::string_view DefaultFormat = "MMM d, yyyy h:mm tt";

  // A date and time pattern ("MMM d, yyyy h:mm tt"); empty uses the default.
  const std::string& Format() const { return format_; }
  void SetFormat(std::string value) { Assign(format_, std::move(value)); }
  const std::string& Prefix() const { return prefix_; }
  void SetPrefix(std::string value) { Assign(prefix_, std::move(value)); }
  // Kept for the print pass; dates always format with the invariant culture.
  const std::shared_ptr<const tirsane::Culture>& Culture() const { return culture_; }
  void SetCulture(std::shared_ptr<const tirsane::Culture> value) { Assign(culture_, std::move(value)); }

  // Without a print time the date run is the pattern in braces, as a token; with one, the formatted
  // time as plain text.
  std::vector<Run> Runs() const override;

  // The time in the pattern, with the invariant culture's month, day and AM/PM names.
  static std::string FormatDateTime(const base::DateTime& time, std::string_view pattern);

 private:
  std::string format_{DefaultFormat};
  std::string prefix_;
  std::shared_ptr<const tirsane::Culture> culture_ = tirsane::Culture::Invariant();
};

}  // namespace tirsane
