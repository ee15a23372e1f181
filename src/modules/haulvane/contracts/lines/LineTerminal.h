#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A shipping line's arrangements at one terminal.
struct LineTerminal {
  QX_WIRE_RECORD(LineTerminal);
  QX_MEMBER(base::wire::NullableText, LineOrganizationId);
  QX_MEMBER(base::wire::NullableText, TerminalId);
  QX_MEMBER(base::wire::NullableText, Services, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Empties, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, FreeTime, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, ChassisPool, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, AppointmentSystem, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<bool>, DualTransactions);  // none when the install has no answer
  QX_COMPUTED(Id);

  // "ORG-1:T-9"; a null part adds nothing.
  std::string Id() const {
    return base::wire::TextOf(LineOrganizationId) + ":" + base::wire::TextOf(TerminalId);
  }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LineTerminal);
