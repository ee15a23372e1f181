#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/yards/Yard.h"

namespace modules::haulvane {

// The answer to saving a yard: the yard as stored, or the install's refusal. It has no Stored: the
// yard editor counts a save as stored when the yard is present.
struct YardSaved {
  QX_WIRE_RECORD(YardSaved);
  QX_MEMBER(std::optional<haulvane::Yard>, Yard);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::YardSaved);
