#pragma once

#include <cstdint>
#include <string>

namespace modules::chat {

// The host's verdict on a JSON text: whether it may be saved and how many errors it has.
struct JsonValidation {
  bool CanSave = false;
  std::int32_t ErrorCount = 0;

  bool operator==(const JsonValidation&) const = default;
  std::string ToString() const {
    return std::string("JsonValidation { CanSave = ") + (CanSave ? "True" : "False") +
           ", ErrorCount = " + std::to_string(ErrorCount) + " }";
  }
};

}  // namespace modules::chat
