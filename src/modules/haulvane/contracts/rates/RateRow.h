#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/Rate.h"
#include "modules/haulvane/contracts/rates/Tariff.h"

namespace modules::haulvane {

// One row of the rates list; the labels are prepared by the install.
struct RateRow {
  QX_WIRE_RECORD(RateRow);
  QX_MEMBER(std::optional<haulvane::Rate>, Rate);
  QX_MEMBER(std::optional<haulvane::Tariff>, Tariff);
  QX_MEMBER(base::wire::NullableText, OriginLabel);
  QX_MEMBER(base::wire::NullableText, DestinationLabel);
  QX_MEMBER(base::wire::NullableText, ReturnLabel, WhenMissing(std::string())) = std::string();
  // The tariff party's name; empty when the install has none for it.
  QX_MEMBER(base::wire::NullableText, PartyName, WhenMissing(std::string())) = std::string();
  QX_COMPUTED(Party);

  // "—" without a tariff, "— tenant standard" for the standard one, else the party's name or, when the
  // install has none, its organisation id.
  std::string Party() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RateRow);
