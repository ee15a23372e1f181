#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/zones/Zone.h"

namespace modules::haulvane {

// The answer to saving a zone. It has no Stored: the editor counts a save as stored only with a zone
// and no refusal.
struct ZoneSaved {
  QX_WIRE_RECORD(ZoneSaved);
  QX_MEMBER(std::optional<haulvane::Zone>, Zone);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ZoneSaved);
