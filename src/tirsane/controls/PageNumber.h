#pragma once

#include <string>
#include <vector>

#include "tirsane/controls/PrintTextElement.h"

namespace tirsane {

// The page number line. "{page}" and "{pages}" in Format are placeholders; any other braced text and
// unmatched braces print as they are.
class PageNumber : public PrintTextElement {
 public:
  const std::string& Format() const { return format_; }
  void SetFormat(std::string value) { Assign(format_, std::move(value)); }

  // Without a print context the placeholders are token runs; with one, they are its numbers.
  std::vector<Run> Runs() const override;

 private:
  std::string format_ = "Page {page} of {pages}";
};

}  // namespace tirsane
