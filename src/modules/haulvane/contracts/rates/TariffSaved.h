#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/Tariff.h"

namespace modules::haulvane {

// The answer to saving or moving a tariff: the tariff as stored, or the install's refusal.
struct TariffSaved {
  QX_WIRE_RECORD(TariffSaved);
  QX_MEMBER(std::optional<haulvane::Tariff>, Tariff);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TariffSaved);
