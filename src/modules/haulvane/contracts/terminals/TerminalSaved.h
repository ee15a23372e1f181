#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// The result of saving a terminal: the terminal as stored, or the install's refusal.
struct TerminalSaved {
  QX_WIRE_RECORD(TerminalSaved);
  QX_MEMBER(std::optional<haulvane::Terminal>, Terminal);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Stored);

  bool Stored() const { return Terminal.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TerminalSaved);
