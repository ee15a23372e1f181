#include "modules/haulvane/contracts/terminals/TerminalFacts.h"

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/ListFilter.h"

namespace modules::haulvane {

using base::wire::TextOf;

namespace {

const Terminal& TerminalOfRow(const TerminalRow& row) {
  static const Terminal none;
  return row.Terminal ? *row.Terminal : none;
}

const TerminalRow& RowOf(const TerminalRow* row) {
  base::ThrowIfNull(row, "row");
  return *row;
}

}  // namespace

std::string TerminalFacts::KindLabel(TerminalKind kind) {
  switch (kind) {
    case TerminalKind::Marine:
      return "Marine";
    case TerminalKind::RailRamp:
      return "Rail ramp";
    case TerminalKind::Depot:
      return "Depot";
    case TerminalKind::Cfs:
      return "CFS";
  }
  return base::EnumToString(kind);
}

std::string TerminalFacts::PortCell(const TerminalRow* row) {
  const TerminalRow& r = RowOf(row);
  if (r.Port) return r.Port->ComposedLabel();
  const std::string& locode = TextOf(TerminalOfRow(r).PortLocode);
  return locode.empty() ? "no port" : locode;
}

std::string TerminalFacts::OperatorCell(const TerminalRow* row) {
  const TerminalRow& r = RowOf(row);
  if (r.Operator && !TextOf(r.Operator->Name).empty()) return *r.Operator->Name;
  return TextOf(TerminalOfRow(r).OperatorOrganizationId).empty() ? "to pick" : "not in Accounting";
}

std::int32_t TerminalFacts::LineCount(const TerminalRow* row) {
  return static_cast<std::int32_t>(RowOf(row).Lines()->size());
}

std::string TerminalFacts::Summary(const TerminalRow* row) {
  const TerminalRow& r = RowOf(row);
  const Terminal& terminal = TerminalOfRow(r);
  const std::string port =
      r.Port && !TextOf(r.Port->Name).empty() ? *r.Port->Name : Dash(TextOf(terminal.PortLocode));
  return KindLabel(terminal.Kind) + " at " + port + ", registered as " + OperatorCell(row) + ". Gate " +
         Dash(TextOf(terminal.Gate)) + ". Appointments through " + Dash(TextOf(terminal.AppointmentSystem)) + ".";
}

bool TerminalFacts::Matches(const TerminalRow* row, const base::wire::NullableText& query) {
  const TerminalRow& r = RowOf(row);
  const ListFilter filter(query);
  if (filter.MatchesAll()) return true;
  const Terminal& terminal = TerminalOfRow(r);
  return filter.AnyContains({TextOf(terminal.Name), TextOf(terminal.Firms), PortCell(row), OperatorCell(row)});
}

std::string TerminalFacts::Dash(std::string_view value) {
  std::string trimmed = base::Trim(value);
  return trimmed.empty() ? "\xE2\x80\x94" : trimmed;
}

}  // namespace modules::haulvane
