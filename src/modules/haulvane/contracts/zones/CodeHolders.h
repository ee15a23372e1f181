#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/zones/Zone.h"

namespace modules::haulvane {

// One code of a zone with the other zones that hold it, as the install answers.
struct CodeHolders {
  QX_WIRE_RECORD(CodeHolders);
  QX_MEMBER(base::wire::NullableText, Code);
  QX_MEMBER(base::wire::RecordList<Zone>, Holders);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::CodeHolders);
