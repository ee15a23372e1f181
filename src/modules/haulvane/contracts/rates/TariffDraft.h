#pragma once

#include <optional>

#include "base/DateOnly.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/TariffDirection.h"

namespace modules::haulvane {

// A tariff as its editor saves it. It carries no status: status changes go through the tariff
// commands' move.
struct TariffDraft {
  QX_WIRE_RECORD(TariffDraft);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(std::optional<TariffDirection>, Direction);  // none while not chosen
  QX_MEMBER(base::wire::NullableText, PartyOrganizationId);
  QX_MEMBER(base::wire::NullableText, Market);
  QX_MEMBER(std::optional<base::DateOnly>, From);
  QX_MEMBER(std::optional<base::DateOnly>, To);
  QX_MEMBER(base::wire::NullableText, Note);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TariffDraft);
