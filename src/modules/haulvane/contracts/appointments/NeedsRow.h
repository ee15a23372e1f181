#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/Container.h"

namespace modules::haulvane {

// A container that still needs an appointment, with its terminal's and line's names.
struct NeedsRow {
  QX_WIRE_RECORD(NeedsRow);
  QX_MEMBER(std::optional<haulvane::Container>, Container);
  QX_MEMBER(base::wire::NullableText, Terminal);
  QX_MEMBER(base::wire::NullableText, Line);
  QX_MEMBER(bool, LastFreeDayDue) = false;  // the board highlights the last-free-day line
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::NeedsRow);
