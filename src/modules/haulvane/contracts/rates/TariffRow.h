#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/Tariff.h"
#include "modules/haulvane/contracts/rates/TariffRateLine.h"

namespace modules::haulvane {

// One row of the tariffs list: the tariff, its party as shown and its rates.
struct TariffRow {
  QX_WIRE_RECORD(TariffRow);
  QX_MEMBER(std::optional<haulvane::Tariff>, Tariff);
  QX_MEMBER(base::wire::NullableText, Party);
  QX_MEMBER(base::wire::RecordList<TariffRateLine>, Lines);
  QX_COMPUTED(Rates);

  // A row without a list of lines has no rates on it.
  std::int32_t Rates() const { return Lines ? static_cast<std::int32_t>(Lines->size()) : 0; }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TariffRow);
