/*
 * Builds the texts of the terminals list from a row and filters rows by the same texts. The
 * private helpers replace absent parts with an empty terminal or a placeholder, and both the cells
 * and the filter go through them, so what is shown and what is found stay in step.
 */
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

// The operator cell as a view into the row or a placeholder, so the filter copies nothing.
std::string_view OperatorText(const TerminalRow& row) {
  // Non-empty text implies the name is set, so it can be dereferenced; the view lasts only as long
  // as the row.
  if (row.Operator && !TextOf(row.Operator->Name).empty()) return *row.Operator->Name;
  return TextOf(TerminalOfRow(row).OperatorOrganizationId).empty() ? "to pick" : "not in Accounting";
}

// The port cell without a port record, as a view.
std::string_view PortFallbackText(const Terminal& terminal) {
  const std::string& locode = TextOf(terminal.PortLocode);
  return locode.empty() ? std::string_view("no port") : std::string_view(locode);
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
  // The enum is open, so a number such as 7 can arrive and ends up here.
  return base::EnumToString(kind);
}

std::string TerminalFacts::PortCell(const TerminalRow* row) {
  const TerminalRow& r = RowOf(row);
  return r.Port ? r.Port->ComposedLabel() : std::string(PortFallbackText(TerminalOfRow(r)));
}

std::string TerminalFacts::OperatorCell(const TerminalRow* row) {
  return std::string(OperatorText(RowOf(row)));
}

std::int32_t TerminalFacts::LineCount(const TerminalRow* row) {
  // Lines() puts an empty list in place of none, so the dereference holds and the count is 0.
  return static_cast<std::int32_t>(RowOf(row).Lines()->size());
}

std::string TerminalFacts::Summary(const TerminalRow* row) {
  const TerminalRow& r = RowOf(row);
  const Terminal& terminal = TerminalOfRow(r);
  // Uses the port's bare name, unlike PortCell, and falls back to the locode when that name is
  // empty.
  const std::string port =
      r.Port && !TextOf(r.Port->Name).empty() ? *r.Port->Name : Dash(TextOf(terminal.PortLocode));
  return KindLabel(terminal.Kind) + " at " + port + ", registered as " + OperatorCell(row) + ". Gate " +
         Dash(TextOf(terminal.Gate)) + ". Appointments through " + Dash(TextOf(terminal.AppointmentSystem)) +
         ".";
}

bool TerminalFacts::Matches(const TerminalRow* row, const base::wire::NullableText& query) {
  const TerminalRow& r = RowOf(row);
  const ListFilter filter(query);
  if (filter.MatchesAll()) return true;
  const Terminal& terminal = TerminalOfRow(r);
  if (filter.AnyContains({TextOf(terminal.Name), TextOf(terminal.Firms), OperatorText(r)})) return true;
  // Only a port record's label has to be composed.
  if (!r.Port) return filter.AnyContains({PortFallbackText(terminal)});
  // With a port record only its label is searched, not the terminal's stored locode.
  const std::string label = r.Port->ComposedLabel();
  return filter.AnyContains({label});
}

std::string TerminalFacts::Dash(std::string_view value) {
  std::string trimmed = base::Trim(value);
  return trimmed.empty() ? "\xE2\x80\x94" : trimmed;
}

}  // namespace modules::haulvane
