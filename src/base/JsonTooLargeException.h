#pragma once

#include <string>

#include "base/JsonException.h"

namespace base {

// A document, or the values read from it, would take more memory than a read allows: the text itself
// may be fine. Callers that name where the text came from turn it into their own sentence.
class JsonTooLargeException : public JsonException {
 public:
  explicit JsonTooLargeException(std::string message) : JsonException(std::move(message)) {}
  QX_EXCEPTION_NAMES(JsonTooLargeException, "System.Text.Json.JsonException")
};

}  // namespace base
