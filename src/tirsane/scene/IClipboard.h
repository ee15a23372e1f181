#pragma once

#include <optional>
#include <string>

namespace tirsane {

// Plain-text clipboard: text controls read it on paste and write it on copy and cut.
class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // The clipboard's text, or nothing when it holds none.
  virtual std::optional<std::string> GetText() = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace tirsane
