#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::communications {

// The answer to testing a channel connection, with its transcript.
struct ConnectionTestResult {
  QX_WIRE_RECORD(ConnectionTestResult);
  QX_MEMBER(bool, Passed) = false;
  QX_MEMBER(base::DateTimeOffset, At);
  // Line by line; a line the install sent as null stays null.
  QX_MEMBER(base::wire::List<std::optional<std::string>>, Lines);
  QX_MEMBER(std::optional<std::string>, Error);
  QX_COMPUTED(Verdict);

  std::string Verdict() const { return Passed ? "Passed" : "Failed"; }
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::ConnectionTestResult);
