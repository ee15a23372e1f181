#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/ComposedLabel.h"
#include "modules/haulvane/contracts/places/PlaceKind.h"

namespace modules::haulvane {

// One place of the tenant's list: a reference into the UN/LOCODE list.
struct Place {
  QX_WIRE_RECORD(Place);
  QX_MEMBER(base::wire::NullableText, Locode);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(PlaceKind, Kind, WhenMissing(PlaceKind::Seaport)) = PlaceKind::Seaport;
  QX_MEMBER(base::wire::NullableText, Authority, WhenMissing(std::string())) = std::string();  // may be blank
  QX_MEMBER(base::wire::NullableText, Country,
            WhenMissing(std::string())) = std::string();  // an IsoCountry's code; empty when none was chosen
  QX_MEMBER(base::wire::NullableText, TimeZone, WhenMissing(std::string())) = std::string();
  QX_COMPUTED(ComposedLabel);

  std::string ComposedLabel() const { return JoinLabel(Locode, Name); }

  // Trimmed and upper-cased by invariant rules, inner white space kept; none gives "". Every comparison
  // of locodes goes through it.
  static std::string NormaliseLocode(const base::wire::NullableText& locode);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Place);
