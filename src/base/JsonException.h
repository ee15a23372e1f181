#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Exceptions.h"

namespace base {

// The one error kind of the JSON layer: malformed text, too deep a document, or a value that does not
// map. When thrown by the reader it carries the zero-based line and the byte offset within that line,
// and Message() ends with " LineNumber: <n> | BytePositionInLine: <m>.".
class JsonException : public Exception {
 public:
  // What went wrong, for callers that act on it: they decide on this, never on the message's words.
  enum class Kind {
    // Malformed text, or a value that does not map.
    Invalid,
    // The text nests arrays and objects deeper than the reader's limit.
    TooDeep,
    // The document, or the values read from it, would take more memory than the read allows; the text
    // itself may be well formed.
    TooLarge,
  };

  explicit JsonException(std::string message = "The JSON value could not be converted.",
                         std::exception_ptr inner = nullptr);
  JsonException(std::string message, Kind kind);
  // `reason` is a whole sentence; the position is appended to it.
  JsonException(const std::string& reason, std::int64_t lineNumber, std::int64_t bytePositionInLine,
                Kind kind = Kind::Invalid);

  Kind ErrorKind() const { return kind_; }
  const std::optional<std::int64_t>& LineNumber() const { return lineNumber_; }
  const std::optional<std::int64_t>& BytePositionInLine() const { return bytePositionInLine_; }
  QX_EXCEPTION_NAMES(JsonException, "System.Text.Json.JsonException")

 private:
  std::optional<std::int64_t> lineNumber_;
  std::optional<std::int64_t> bytePositionInLine_;
  Kind kind_ = Kind::Invalid;
};

}  // namespace base
