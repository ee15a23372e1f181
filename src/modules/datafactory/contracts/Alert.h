#pragma once

#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "modules/datafactory/contracts/AlertSeverity.h"

namespace modules::datafactory {

// One of the install's notices about its Data Factory. Firing while neither acknowledged nor cleared.
struct Alert {
  QX_WIRE_RECORD(Alert);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(AlertSeverity, Severity) = AlertSeverity::Error;
  QX_MEMBER(std::string, Title, NullKeepsDefault());
  // Why it fired.
  QX_MEMBER(std::string, Why, NullKeepsDefault());
  // The name of what it is about.
  QX_MEMBER(std::string, Target, NullKeepsDefault());
  QX_MEMBER(base::DateTimeOffset, Raised);
  QX_MEMBER(bool, Acknowledged) = false;
  QX_MEMBER(bool, Cleared) = false;
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::Alert);
