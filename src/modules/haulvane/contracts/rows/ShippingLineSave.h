#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lines/ShippingLineDraft.h"

namespace modules::haulvane {

// The request that saves a shipping line: its draft and the terminals it calls at.
struct ShippingLineSave {
  QX_WIRE_RECORD(ShippingLineSave);
  QX_MEMBER(std::optional<ShippingLineDraft>, Draft);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, TerminalIds);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ShippingLineSave);
