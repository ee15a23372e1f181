/*
 * Turns terminal rows into the texts the markup view asks for, and runs the list page around them.
 * TerminalRecords answers by cell key, pair label or section label, while the page loads and
 * deletes through its two ports and reacts to selection, header commands and row actions. The last
 * load failure steers much of the page: it comes first in the notice, goes into the primary
 * button's tooltip and keeps the catalogue dialog closed. Tasks started for the dialog leave
 * through the Working event, and a commit there queries the list again.
 */
#include "modules/haulvane/screens/terminals/TerminalsPage.h"

#include <set>
#include <utility>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/ITerminalCommands.h"
#include "modules/haulvane/contracts/ports/ITerminalQueries.h"
#include "modules/haulvane/contracts/terminals/TerminalFacts.h"
#include "modules/haulvane/contracts/terminals/TerminalRules.h"
#include "modules/haulvane/screens/blocks/AddressLines.h"
#include "modules/haulvane/screens/terminals/TerminalCatalogueDialog.h"
#include "tirsane/controls/Button.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

constexpr const char* kTerminalDash = "\u2014";

std::string TerminalDashed(const base::wire::NullableText& text) {
  return TerminalFacts::Dash(base::wire::TextOf(text));
}

// Lets callers read fields without testing for a missing terminal. The reference points into the
// row or at the shared empty record, so it must not be kept longer than the row.
const Terminal& TerminalOrEmpty(const TerminalRow& row) {
  static const Terminal empty;
  return row.Terminal ? *row.Terminal : empty;
}

std::string TerminalJoined(const base::wire::List<base::wire::NullableText>& texts) {
  std::vector<std::string> parts;
  if (texts)
    for (const auto& text : *texts) parts.push_back(base::wire::TextOf(text));
  return base::Join(" \u00b7 ", parts);
}

}  // namespace

// The keys must match the column keys of the view exactly. Most empty values come back as a dash,
// but the name is passed on as it is.
std::optional<std::string> TerminalsPage::TerminalRecords::CellOf(const TerminalRow& row,
                                                                  std::string_view key) const {
  const Terminal& terminal = TerminalOrEmpty(row);
  if (key == "name") return base::wire::TextOf(terminal.Name);
  if (key == "smdg") return TerminalDashed(terminal.Smdg);
  if (key == "firms") return TerminalDashed(terminal.Firms);
  if (key == "kind") return TerminalFacts::KindLabel(terminal.Kind);
  if (key == "gate") return TerminalDashed(terminal.Gate);
  if (key == "appt") return TerminalDashed(terminal.AppointmentSystem);
  if (key == "pool") return TerminalDashed(terminal.ChassisPool);
  // Three states: unset gives the dash, so "No" appears only when the terminal is recorded as not
  // offering dual transactions.
  if (key == "dual")
    return !terminal.DualTransactions   ? std::string(kTerminalDash)
           : *terminal.DualTransactions ? "Yes"
                                        : "No";
  if (key == "portCell") return TerminalFacts::PortCell(&row);
  if (key == "operatorOrganizationId" || key == "registered") return TerminalFacts::OperatorCell(&row);
  if (key == "gateContactId") {
    // A missing contact and a contact with an empty name both end as the dash.
    const std::string name = row.GateContact ? base::wire::TextOf(row.GateContact->Name) : std::string();
    return name.empty() ? std::string(kTerminalDash) : name;
  }
  if (key == "lineCell") return std::to_string(TerminalFacts::LineCount(&row));
  if (key == "status")
    return row.Operator ? base::EnumToString(row.Operator->Status) : std::string(kTerminalDash);
  if (key == "tax") {
    const std::string tax = row.Operator ? base::wire::TextOf(row.Operator->TaxId) : std::string();
    return tax.empty() ? std::string(kTerminalDash) : tax;
  }
  if (key == "reviewFlag") return std::string(kTerminalDash);
  // An unknown key ends here and not in a dash, so a column added to the view needs its own branch
  // above.
  NotAKey(key);
}

bool TerminalsPage::TerminalRecords::MatchesRow(const TerminalRow& row, std::string_view query) const {
  return TerminalFacts::Matches(&row, std::string(query));
}

// Figures are computed from the rows passed in, with no call to the ports. A key without a branch
// gives the dash.
std::optional<std::string> TerminalsPage::TerminalRecords::Derived(std::string_view key,
                                                                   const Rows& rows) const {
  if (key == "railRamps") {
    std::int64_t ramps = 0;
    for (const Row& item : rows) {
      const TerminalRow& row = Of(item);
      if (row.Terminal && row.Terminal->Kind == TerminalKind::RailRamp) ++ramps;
    }
    return ListPage::Count(ramps);
  }
  if (key == "operators") {
    // The set counts distinct operators: terminals with operator ids A, A, B and an empty one give
    // 2.
    std::set<std::string_view> operators;
    for (const Row& item : rows) {
      const std::string& id = base::wire::TextOf(TerminalOrEmpty(Of(item)).OperatorOrganizationId);
      if (!id.empty()) operators.insert(id);
    }
    return ListPage::Count(static_cast<std::int64_t>(operators.size()));
  }
  return std::string(kTerminalDash);
}

// A pair with a key shares the text of the matching cell. Without one the label decides, by exact
// text, so a label reworded in the view falls through to the pair's literal.
std::optional<std::string> TerminalsPage::TerminalRecords::Pair(const Row& item,
                                                                const markup::MainViewPair& pair) const {
  const TerminalRow& row = Of(item);
  if (pair.Key) return CellOf(row, *pair.Key);
  if (pair.Label == "Port") return TerminalFacts::PortCell(&row);
  if (pair.Label == "Roles") {
    std::vector<std::string> roles;
    if (row.Operator && row.Operator->Roles)
      for (const OrganizationRole role : *row.Operator->Roles) roles.push_back(base::EnumToString(role));
    return roles.empty() ? std::string(kTerminalDash) : base::Join(" \u00b7 ", roles);
  }
  // A null list and an empty list mean the same here: the operator runs no other terminal.
  if (pair.Label == "Also operates") {
    const bool any = row.AlsoOperates && !row.AlsoOperates->empty();
    return any ? TerminalJoined(row.AlsoOperates) : std::string("this terminal only");
  }
  if (pair.Label == "Phone") {
    const std::string phone = row.GateContact ? base::wire::TextOf(row.GateContact->Phone) : std::string();
    return phone.empty() ? std::string(kTerminalDash) : phone;
  }
  // The origin is not stored as such; a non-empty catalogue id is what marks a terminal as taken
  // from the catalogue.
  if (pair.Label == "Source")
    return row.Terminal && !base::wire::TextOf(row.Terminal->CatalogueId).empty() ? "Catalogue \u00b7 SMDG"
                                                                                  : "Entered by hand";
  return pair.Literal;
}

std::string TerminalsPage::TerminalRecords::SummaryOf(const TerminalRow& row) const {
  return TerminalFacts::Summary(&row);
}

std::string TerminalsPage::TerminalRecords::StatusOf(const TerminalRow& row) const {
  return row.Operator ? base::EnumToString(row.Operator->Status) : std::string();
}

// Returns nothing when there is no operator, where StatusOf gives an empty string, so the caller
// can tell a missing status from a text.
std::optional<std::string> TerminalsPage::TerminalRecords::Status(const Row& item) const {
  const TerminalRow& row = Of(item);
  if (!row.Operator) return std::nullopt;
  return StatusOf(row);
}

// Only the section labelled "Lines calling here" has rows. Each holds three cells, in this order:
// line with its services, empties, free time.
std::vector<std::vector<std::string>> TerminalsPage::TerminalRecords::SectionRows(
    const Row& item, const markup::MainViewSection& section) const {
  const TerminalRow& row = Of(item);
  std::vector<std::vector<std::string>> rows;
  if (section.Label != "Lines calling here") return rows;
  const auto calls = row.LineCalls();
  for (const auto& call : *calls) {
    if (!call) continue;
    std::string line = base::wire::TextOf(call->Line);
    // The separator is added only when there are services: line "A" with services "B" reads "A ·
    // B", and without them just "A".
    if (const std::string& services = base::wire::TextOf(call->Services); !services.empty())
      line += " \u00b7 " + services;
    rows.push_back({std::move(line), TerminalDashed(call->Empties), TerminalDashed(call->FreeTime)});
  }
  return rows;
}

// Without an operator there are no lines at all; an operator without an address is formatted as an
// empty address.
std::vector<std::string> TerminalsPage::TerminalRecords::SectionLines(
    const Row& item, const markup::MainViewSection& section) const {
  const TerminalRow& row = Of(item);
  if (section.Label != "Location" || !row.Operator) return {};
  return AddressLines::Of(row.Operator->Address.value_or(OrganizationAddress{}));
}

// Returning nothing means the action is allowed. Only "action-1" can be refused, and only when no
// line calls; the first rule written in the view takes precedence over the built-in NoLine text.
std::optional<std::string> TerminalsPage::TerminalRecords::Refusal(
    const Row& item, const markup::MainViewAction& action) const {
  const TerminalRow& row = Of(item);
  if (action.Name != "action-1" || TerminalFacts::LineCount(&row) > 0) return std::nullopt;
  if (!action.Refusals.empty()) return action.Refusals.front().Rule;
  return std::string(NoLine);
}

// The field names are phrases, not cell keys. A name that is not listed counts as present, so a
// new required field needs a branch here.
bool TerminalsPage::TerminalRecords::Lacks(const Row& item, std::string_view field) const {
  const Terminal& terminal = TerminalOrEmpty(Of(item));
  if (field == "operator") return base::IsBlank(base::wire::TextOf(terminal.OperatorOrganizationId));
  if (field == "time zone") return base::IsBlank(base::wire::TextOf(terminal.TimeZone));
  if (field == "gate hours") return base::IsBlank(base::wire::TextOf(terminal.Gate));
  return false;
}

// The base class is initialised before the members, so both null tests see the pointers before
// they are moved from.
TerminalsPage::TerminalsPage(std::shared_ptr<ITerminalQueries> queries,
                             std::shared_ptr<ITerminalCommands> commands)
    : ListPageOf(HaulvaneList::Words("terminals.view.json", "terminal", "terminals", std::nullopt),
                 std::make_shared<TerminalRecords>(), queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {
  // The handlers capture this, so their subscriptions are stored in own_ and live with the page.
  own_.push_back(View()->Frame()->CommandInvoked.SubscribeScoped([this](const std::string& command) {
    if (command == "add-from-catalogue") OpenCatalogue();
  }));
  own_.push_back(
      View()->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { ShowNotice(); }));
  ShowNotice();
}

TerminalsPage::~TerminalsPage() = default;

// Copies the rows out of the view's source, so the caller's list does not follow later loads.
// Items of another type are skipped.
std::vector<TerminalRow> TerminalsPage::Rows() const {
  std::vector<TerminalRow> rows;
  for (const tirsane::Item& item : View()->Source())
    if (const auto* row = item.As<TerminalRow>()) rows.push_back(*row);
  return rows;
}

// Needs a query port; the constructor told the base whether there is one.
base::Task<base::wire::RecordList<TerminalRow>> TerminalsPage::ListAsync(
    base::CancellationToken cancellation) {
  return queries_->ListAsync(cancellation);
}

// Only the missing accounting composition gets a text of its own. Nothing is returned for other
// errors, which leaves their handling to the caller.
std::optional<std::string> TerminalsPage::CaughtLoadFailure(const std::exception& error) const {
  if (dynamic_cast<const AccountingNotComposedException*>(&error) != nullptr)
    return std::string(AccountingMissing);
  return std::nullopt;
}

// The row is read before the await and not after it. Nothing is returned once the delete has
// finished, and an exception from the command passes through to whoever awaits this task.
base::Task<std::optional<std::string>> TerminalsPage::DeleteOneAsync(const TerminalRow& row,
                                                                     base::CancellationToken cancellation) {
  auto deleting = commands_->DeleteAsync(row.Terminal ? row.Terminal->Id : std::nullopt, cancellation);
  co_await std::move(deleting);
  co_return std::nullopt;
}

std::string TerminalsPage::TitleOf(const TerminalRow& row) const {
  return row.Terminal ? base::wire::TextOf(row.Terminal->Name) : std::string();
}

// The failure is handed to the tooltip even when there is none, so the button follows the latest
// load and not only failed ones.
void TerminalsPage::OnShown() {
  if (auto primary = View()->Frame()->PrimaryButton()) primary->SetTooltip(LastFailure());
  ShowNotice();
}

// The first case that applies wins and returns: load failure, then missing facts, then an operator
// that was not found. It must run on the draw thread.
void TerminalsPage::ShowNotice() {
  CheckDrawThread();
  if (LastFailure()) {
    PutNotice(Notice{"Accounting not composed", *LastFailure(), tirsane::InfoBarSeverity::Warning});
    return;
  }
  const std::optional<TerminalRow> selected = Selected();
  if (selected) {
    // If the rules return "time zone" and "gate hours", the notice reads "Add the time zone, gate
    // hours in Edit before this terminal is used."
    const std::vector<std::string> missing = TerminalRules::StillMissing(&TerminalOrEmpty(*selected));
    if (!missing.empty()) {
      PutNotice(Notice{"Still to complete",
                       "Add the " + base::Join(", ", missing) + " in Edit before this terminal is used.",
                       tirsane::InfoBarSeverity::Info});
      return;
    }
    if (!selected->Operator) {
      PutNotice(Notice{"Operator not found", "The organization this terminal names is not in Accounting.",
                       tirsane::InfoBarSeverity::Warning});
      return;
    }
  }
  // Reached when nothing is selected or the selection is complete; it removes the notice of an
  // earlier selection.
  PutNotice(std::nullopt);
}

// Repeats the condition used in Refusal, so an action that arrives for a terminal with no lines
// raises no request. Keep the two tests in step.
void TerminalsPage::OnAction(const std::string& action, const Row& selected) {
  const TerminalRow& row = Of(selected);
  if (action != "action-1" || TerminalFacts::LineCount(&row) <= 0) return;
  AppointmentsRequested.Invoke(row.Terminal ? base::wire::TextOf(row.Terminal->Id) : std::string());
}

// Returns null without a query port or after a failed load. Otherwise the dialog is returned even
// when there is no scene to show it in.
std::shared_ptr<TerminalCatalogueDialog> TerminalsPage::OpenCatalogue() {
  CheckDrawThread();
  if (!QueryComposed() || LastFailure()) return nullptr;
  auto dialog = std::make_shared<TerminalCatalogueDialog>(queries_, commands_);
  dialog->SetDispatcher(Ui());
  dialog->Working.Subscribe([this](base::Task<> task) {
    if (Working.HasSubscribers()) Working.Invoke(std::move(task));
  });
  // The committed records themselves are ignored; the whole list is read again, so the new rows
  // arrive with their operator and line data.
  dialog->Committed.Subscribe([this](const base::wire::RecordList<Terminal>&) {
    if (Working.HasSubscribers()) Working.Invoke(RequeryAsync());
  });
  catalogue_ = dialog;
  // This pointer is only compared, never dereferenced. If a second dialog has replaced the first
  // in catalogue_, closing the first must not clear the second.
  TerminalCatalogueDialog* shown = dialog.get();
  if (auto* scene = Scene())
    scene->ShowDialog(dialog, [this, shown] {
      CheckDrawThread();
      if (catalogue_.get() == shown) catalogue_.reset();
    });
  // The first page is requested only when someone listens to Working, since the task is handed to
  // that listener.
  if (Working.HasSubscribers()) Working.Invoke(dialog->ShowPageAsync(1));
  return dialog;
}

}  // namespace modules::haulvane
