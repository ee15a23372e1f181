#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/monitor/contracts/FaultLevel.h"
#include "modules/monitor/contracts/FaultOrigin.h"

namespace modules::monitor {

// Named values of a log record, in the record's order; a value may be null on the wire.
using FaultContext = base::wire::Map<std::optional<std::string>>;

// A context of its own for each fault that has none.
FaultContext EmptyFaultContext();

// One occurrence of a fault. Captured faults carry a new GUID as 32 lower-case hex digits for Id.
struct Fault {
  QX_WIRE_RECORD(Fault);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(FaultOrigin, Origin, NullKeepsDefault());
  QX_MEMBER(FaultLevel, Level) = FaultLevel::Warning;
  QX_MEMBER(std::string, Type, NullKeepsDefault());
  QX_MEMBER(std::string, Message, NullKeepsDefault());
  QX_MEMBER(std::optional<std::string>, StackTrace);
  QX_MEMBER(base::DateTimeOffset, At);
  // A missing context reads as an empty one; a null one stays null.
  QX_MEMBER(FaultContext, Context, WhenMissing(EmptyFaultContext())) = EmptyFaultContext();
  QX_MEMBER(std::optional<std::string>, Version);
  // Derived from Type and StackTrace each time; a fingerprint read from the wire is ignored.
  QX_COMPUTED(Fingerprint);

  std::string Fingerprint() const;
};

}  // namespace modules::monitor

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::monitor::Fault);
