/*
 * Composes the message and stores the position; only the constructor taking a line and byte offset
 * fills the two optionals.
 */
#include "base/JsonException.h"

#include <utility>

namespace base {

// The kind stays Invalid, from the member's default.
JsonException::JsonException(std::string message, std::exception_ptr inner)
    : Exception(std::move(message), std::move(inner)) {}

JsonException::JsonException(std::string message, Kind kind) : Exception(std::move(message)), kind_(kind) {}

// Reason "Bad." at 0 and 5 gives "Bad. LineNumber: 0 | BytePositionInLine: 5."
JsonException::JsonException(const std::string& reason, std::int64_t lineNumber,
                             std::int64_t bytePositionInLine, Kind kind)
    : Exception(reason + " LineNumber: " + std::to_string(lineNumber) +
                " | BytePositionInLine: " + std::to_string(bytePositionInLine) + "."),
      lineNumber_(lineNumber),
      bytePositionInLine_(bytePositionInLine),
      kind_(kind) {}

}  // namespace base
