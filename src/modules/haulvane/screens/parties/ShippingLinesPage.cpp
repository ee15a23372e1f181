/*
 * Shows the shipping lines as a searchable list with details and a notice. LineRecords turns a row
 * into the texts the view asks for by key or label, and the page fetches rows through the query
 * port and deletes through the command port. CellOf is the centre: keyed pairs and the summary go
 * through it, and NameOf also serves the search. A row's line, organisation, contact and terminals
 * may each be missing, so the texts fall back to a dash or a few words. ShowNotice looks at the
 * last failure and the selection, once at construction and again on each selection change.
 */
#include "modules/haulvane/screens/parties/ShippingLinesPage.h"

#include <utility>

#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IShippingLineCommands.h"
#include "modules/haulvane/contracts/ports/IShippingLineQueries.h"
#include "tirsane/data/DataGrid.h"

namespace modules::haulvane {

namespace {

constexpr const char* kLineDash = "\u2014";

std::int64_t LineTerminalCount(const ShippingLineRow& row) {
  return row.Terminals ? static_cast<std::int64_t>(row.Terminals->size()) : 0;
}

// The desk contact's phone or email, marked when the contact no longer acts for the line.
std::string LineReach(const ShippingLineRow& row, base::wire::NullableText ContactSummary::*member) {
  if (!row.DeskContact) return kLineDash;
  const std::string& value = base::wire::TextOf((*row.DeskContact).*member);
  // An empty value becomes the dash before staleness is looked at, so the dash itself is never
  // marked stale.
  if (value.empty()) return kLineDash;
  return row.DeskContactStale ? value + " (stale)" : value;
}

}  // namespace

// Takes the trading name, then the registered name, then the SCAC, passing over empty ones. With
// trading name "" and registered name "North Line" the result is "North Line"; with neither
// organisation nor line it is empty.
std::string ShippingLinesPage::LineRecords::NameOf(const ShippingLineRow& row) {
  if (row.Organization) {
    if (const std::string& trading = base::wire::TextOf(row.Organization->TradingName); !trading.empty())
      return trading;
    if (const std::string& name = base::wire::TextOf(row.Organization->Name); !name.empty()) return name;
  }
  return row.Line ? base::wire::TextOf(row.Line->Scac) : std::string();
}

std::optional<std::string> ShippingLinesPage::LineRecords::CellOf(const ShippingLineRow& row,
                                                                  std::string_view key) const {
  // A row without a line reads as a default ShippingLine, so the keys below can use its fields
  // without a check.
  const ShippingLine line = row.Line.value_or(ShippingLine{});
  if (key == "name") return NameOf(row);
  if (key == "scac") return base::wire::TextOf(line.Scac);
  if (key == "organizationId") return base::wire::TextOf(line.OrganizationId);
  if (key == "registered") {
    const std::string name = row.Organization ? base::wire::TextOf(row.Organization->Name) : std::string();
    return name.empty() ? std::string("not in Accounting") : name;
  }
  if (key == "status" || key == "statusCell")
    return row.Organization ? base::EnumToString(row.Organization->Status) : std::string(kLineDash);
  if (key == "tax") {
    const std::string tax = row.Organization ? base::wire::TextOf(row.Organization->TaxId) : std::string();
    return tax.empty() ? std::string(kLineDash) : tax;
  }
  if (key == "termCell") {
    std::vector<std::string> names;
    if (row.Terminals)
      for (const auto& name : *row.Terminals) names.push_back(base::wire::TextOf(name));
    return names.empty() ? std::string("no terminal linked") : base::Join(" \u00b7 ", names);
  }
  if (key == "deskContactId") {
    // Staleness shows in two ways: a contact that is still known keeps its name with a mark, while
    // a stale one without a record gets a sentence. The dash is left for a line that has no desk
    // and no stale mark.
    if (row.DeskContact) {
      const std::string& name = base::wire::TextOf(row.DeskContact->Name);
      return row.DeskContactStale ? name + " (stale)" : name;
    }
    return row.DeskContactStale ? std::string("stale \u2014 no longer in Accounting")
                                : std::string(kLineDash);
  }
  // Unknown keys end here instead of giving an empty cell, so a new key in the view file needs its
  // own branch above.
  NotAKey(key);
}

bool ShippingLinesPage::LineRecords::MatchesRow(const ShippingLineRow& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  // A query of blanks only matches every row.
  if (text.empty()) return true;
  const auto has = [&text](const std::string& field) {
    return base::Contains(field, text, base::StringComparison::OrdinalIgnoreCase);
  };
  if (row.Line && has(base::wire::TextOf(row.Line->Scac))) return true;
  if (has(NameOf(row))) return true;
  // Searched separately because NameOf returns the trading name when there is one, and the
  // registered name would then not be found.
  return row.Organization && has(base::wire::TextOf(row.Organization->Name));
}

std::optional<std::string> ShippingLinesPage::LineRecords::Derived(std::string_view key,
                                                                   const Rows& rows) const {
  if (key != "terminalLinks") return std::string(kLineDash);
  std::int64_t links = 0;
  // Counts links, not distinct terminals: lines with 2, 0 and 3 terminals give 5, even if two of
  // them share one.
  for (const Row& item : rows) links += LineTerminalCount(Of(item));
  return ListPage::Count(links);
}

std::optional<std::string> ShippingLinesPage::LineRecords::Pair(const Row& item,
                                                                const markup::MainViewPair& pair) const {
  const ShippingLineRow& row = Of(item);
  // A key takes precedence over the label. The labels below are compared exactly, so one reworded
  // in the view file falls through to its literal text without an error.
  if (pair.Key) return CellOf(row, *pair.Key);
  if (pair.Label == "Roles") {
    std::vector<std::string> roles;
    if (row.Organization && row.Organization->Roles)
      for (const OrganizationRole role : *row.Organization->Roles) roles.push_back(base::EnumToString(role));
    return roles.empty() ? std::string(kLineDash) : base::Join(" \u00b7 ", roles);
  }
  if (pair.Label == "Terminals linked") return std::to_string(LineTerminalCount(row));
  if (pair.Label == "Phone") return LineReach(row, &ContactSummary::Phone);
  if (pair.Label == "Email") return LineReach(row, &ContactSummary::Email);
  return pair.Literal;
}

std::string ShippingLinesPage::LineRecords::SummaryOf(const ShippingLineRow& row) const {
  // The dereference relies on CellOf having a text for "registered" in every case: the name, or
  // "not in Accounting".
  return "Ocean carrier. Calls at " + std::to_string(LineTerminalCount(row)) + " terminals. Registered as " +
         *CellOf(row, "registered") + "; the base contract is shared with Accounting.";
}

std::string ShippingLinesPage::LineRecords::StatusOf(const ShippingLineRow& row) const {
  return row.Organization ? base::EnumToString(row.Organization->Status) : std::string();
}

std::optional<std::string> ShippingLinesPage::LineRecords::Status(const Row& item) const {
  const ShippingLineRow& row = Of(item);
  // None says that there is no organisation to have a status, where StatusOf would give an empty
  // text.
  if (!row.Organization) return std::nullopt;
  return StatusOf(row);
}

std::optional<std::string> ShippingLinesPage::LineRecords::Refusal(
    const Row& item, const markup::MainViewAction& action) const {
  const ShippingLineRow& row = Of(item);
  // None means not refused, so this method holds back only this one action.
  if (action.Name != "action-1") return std::nullopt;
  // The page has nowhere to send the action yet, so it is refused either way.
  if (LineTerminalCount(row) > 0) return std::string(NoSeam);
  // Reached only by a line with no linked terminal, which gets the action's own first rule. With
  // one terminal or more, or without rules, the answer is NoSeam.
  if (!action.Refusals.empty()) return action.Refusals.front().Rule;
  return std::string(NoSeam);
}

// The base learns from two flags which ports exist. They are computed before the members are
// initialised, so the later moves do not affect them.
ShippingLinesPage::ShippingLinesPage(std::shared_ptr<IShippingLineQueries> queries,
                                     std::shared_ptr<IShippingLineCommands> commands)
    : ListPageOf(
          HaulvaneList::Words("shipping-lines.view.json", "shipping line", "shipping lines", std::nullopt),
          std::make_shared<LineRecords>(), queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {
  selection_ =
      View()->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { ShowNotice(); });
  // No selection change has been handled yet, so the first notice is set by hand.
  ShowNotice();
}

ShippingLinesPage::~ShippingLinesPage() = default;

base::Task<base::wire::RecordList<ShippingLineRow>> ShippingLinesPage::ListAsync(
    base::CancellationToken cancellation) {
  return queries_->ListAsync(cancellation);
}

// Only this exception type is turned into a message of the page's own; for others the result is
// none.
std::optional<std::string> ShippingLinesPage::CaughtLoadFailure(const std::exception& error) const {
  if (dynamic_cast<const AccountingNotComposedException*>(&error) != nullptr)
    return std::string(AccountingMissing);
  return std::nullopt;
}

base::Task<std::optional<std::string>> ShippingLinesPage::DeleteOneAsync(
    const ShippingLineRow& row, base::CancellationToken cancellation) {
  // A line is deleted by its organisation's id, and a row without a line passes none.
  auto deleting = commands_->DeleteAsync(row.Line ? row.Line->OrganizationId : std::nullopt, cancellation);
  co_await std::move(deleting);
  // None reports success; an error in the call leaves as an exception from the await above.
  co_return std::nullopt;
}

void ShippingLinesPage::ShowNotice() {
  CheckDrawThread();
  // The first case that applies wins, as one notice is shown at a time: a load failure, then a
  // missing organisation, then a stale desk. A row with both of the last two reports only the
  // organisation.
  if (LastFailure()) {
    PutNotice(Notice{"Accounting not composed", *LastFailure(), tirsane::InfoBarSeverity::Warning});
    return;
  }
  const std::optional<ShippingLineRow> selected = Selected();
  if (selected && !selected->Organization) {
    PutNotice(Notice{"Organization not found", "The organization this line decorates is not in Accounting.",
                     tirsane::InfoBarSeverity::Warning});
    return;
  }
  if (selected && selected->DeskContactStale) {
    PutNotice(Notice{
        "Import desk is stale",
        "The import desk no longer acts for this line in Accounting. Pick another when the editor lands.",
        tirsane::InfoBarSeverity::Warning});
    return;
  }
  // Takes away the notice of the row selected before.
  PutNotice(std::nullopt);
}

}  // namespace modules::haulvane
