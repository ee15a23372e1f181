#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/terminals/TerminalKind.h"

namespace modules::haulvane {

// One terminal of the tenant's list, entered by hand or added from the catalogue. Its texts are never
// null by contract, but a JSON null still reaches them, so readers go through TextOf.
struct Terminal {
  QX_WIRE_RECORD(Terminal);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, OperatorOrganizationId);  // empty while none is picked
  QX_MEMBER(base::wire::NullableText, Firms, WhenMissing(std::string())) = std::string();
  QX_MEMBER(TerminalKind, Kind, WhenMissing(TerminalKind::Marine)) = TerminalKind::Marine;
  QX_MEMBER(base::wire::NullableText, PortLocode, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Gate,
            WhenMissing(std::string())) = std::string();  // the gate hours as entered
  QX_MEMBER(base::wire::NullableText, AppointmentSystem, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, ChassisPool, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<bool>, DualTransactions);  // none when not recorded
  QX_MEMBER(base::wire::NullableText, GateContactId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, TimeZone, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, CatalogueId,
            WhenMissing(std::string())) = std::string();  // empty unless added from the catalogue
  QX_MEMBER(base::wire::NullableText, Smdg, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Address, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<double>, Latitude);
  QX_MEMBER(std::optional<double>, Longitude);
  QX_COMPUTED(FromCatalogue);

  // Any catalogue id counts, even one of spaces; none does not.
  bool FromCatalogue() const { return !base::wire::TextOf(CatalogueId).empty(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Terminal);
