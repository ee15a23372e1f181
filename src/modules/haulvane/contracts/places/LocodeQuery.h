#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/LocodeKind.h"

namespace modules::haulvane {

// A search of the UN/LOCODE list; with every text none and kind All it stands for the whole list.
struct LocodeQuery {
  QX_WIRE_RECORD(LocodeQuery);
  QX_MEMBER(base::wire::NullableText, Text);
  QX_MEMBER(base::wire::NullableText, FirstCountry);  // its entries come first
  QX_MEMBER(base::wire::NullableText, Country);       // only this country's entries
  QX_MEMBER(LocodeKind, Kind) = LocodeKind::All;
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Excluding);  // locodes to leave out
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LocodeQuery);
