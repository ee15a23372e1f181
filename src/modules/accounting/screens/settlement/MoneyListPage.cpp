/*
 * Lists receipts or payments in a searchable grid, with the selected row shown in a blade beside
 * its Reverse action. RequeryAsync reads the roster through the Read specialization for the row
 * type and hands the rows to Show, which refills the grid and totals the foot. A change of
 * selection runs BindDetail, which redraws the blade from the selected row. The page reverses and
 * creates nothing itself: both requests leave as events. The template bodies live here, so the
 * instantiations at the end decide which row types can be used.
 */
#include "modules/accounting/screens/settlement/MoneyListPage.h"

#include <set>
#include <vector>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/ports/ISettlementQueries.h"
#include "modules/accounting/contracts/settlement/Payment.h"
#include "modules/accounting/contracts/settlement/Receipt.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"

namespace modules::accounting {

namespace {

// Goes with the disabled Reverse action as its reason when the selected row is already reversed.
constexpr const char* AlreadyReversed = "Already reversed \u2014 a reversal cannot itself be reversed.";

}  // namespace

// Keeps a reference to the words, not a copy, so the MoneyListWords passed in must outlive the
// page.
template <class Row>
MoneyListPage<Row>::MoneyListPage(std::shared_ptr<ISettlementQueries> queries, const MoneyListWords& words)
    : markup::SearchGridOf<Row>({}, words.Placeholder), queries_(std::move(queries)), words_(words) {
  using tirsane::GridLength;
  using tirsane::GridUnitType;
  using Rows = markup::GridRows<Row>;
  const auto pixels = [](float width) { return GridLength{width, GridUnitType::Pixel}; };
  // The base class depends on Row, so its members are reached through this->; a bare grid_ would
  // not be looked up there.
  Rows::Add(*this->grid_, "id", words.IdHeader, pixels(110),
            [](const Row& r) { return base::wire::TextOf(r.Id); });
  Rows::Add(*this->grid_, "org", words.PartyHeader, Rows::KeyWidth(),
            [](const Row& r) { return base::wire::TextOf(r.OrganizationId); });
  Rows::Add(*this->grid_, "date", "Date", pixels(100), [](const Row& r) { return r.At.ToString("d MMM"); });
  Rows::Add(*this->grid_, "amount", "Amount", pixels(110),
            [](const Row& r) { return base::Format(r.Amount, "N2"); });
  Rows::Add(*this->grid_, "count", words.CountHeader, pixels(90),
            [](const Row& r) { return std::to_string(DocumentCount(r)); });
  this->OnSelection([this] { BindDetail(); });
  markup::ListHeader::Draw(this->frame_.get(), words.Title, words.Subhead, words.PrimaryLabel, "add");
  this->Route([this] { CreateRequested.Invoke(); }, [this](const std::string& name) { OnAction(name); });
  // Fills the blade once before the first read. Called from a constructor, this runs the version
  // here even if a subclass overrides BindDetail.
  BindDetail();
}

// Collects document ids in a set, so several allocations to one document count once: allocations
// to A, A and B give 2. A row without an allocation list gives 0, and empty entries are skipped.
template <class Row>
std::int64_t MoneyListPage<Row>::DocumentCount(const Row& row) {
  std::set<std::string> documents;
  if (row.Allocations)
    for (const auto& allocation : *row.Allocations)
      if (allocation) documents.insert(base::wire::TextOf(allocation->DocumentId));
  return static_cast<std::int64_t>(documents.size());
}

// Receipts and payments come from different queries, so Read is specialized per row type. The
// specializations must stand above the explicit instantiations, which use them through
// RequeryAsync.
template <>
base::Task<base::wire::RecordList<Receipt>> MoneyListPage<Receipt>::Read(
    std::string query, base::CancellationToken cancellation) {
  return queries_->ReceiptRosterAsync(std::move(query), std::move(cancellation));
}

template <>
base::Task<base::wire::RecordList<Payment>> MoneyListPage<Payment>::Read(
    std::string query, base::CancellationToken cancellation) {
  return queries_->PaymentRosterAsync(std::move(query), std::move(cancellation));
}

// The search text is captured when the requery is asked for, so typing afterwards does not change
// what this read looks for.
template <class Row>
base::Task<> MoneyListPage<Row>::RequeryAsync(base::CancellationToken cancellation) {
  return this->Requery(
      queries_, [this, query = this->Query(), cancellation] { return Read(query, cancellation); },
      [this](base::wire::RecordList<Row> rows) { Show(rows); });
}

template <class Row>
void MoneyListPage<Row>::Show(const base::wire::RecordList<Row>& rows) {
  this->Refill(rows, words_.Noun, words_.Plural, [](const Row& r) { return r.Id; });
  this->SayEmpty(words_.Plural, std::nullopt, words_.EmptySentence, words_.FilteredEmpty);
  // A reversed receipt stays listed and counted, but no longer brought money in.
  base::Decimal total;
  // With 100, a reversed 40 and 25, the total is 125.
  for (const auto& row : *rows)
    if (row && !row->IsReversed) total = total + row->Amount;
  this->foot_->SetText(
      markup::ListFoot::Join({this->countText_, base::Format(total, "N2") + words_.TotalSuffix}));
  this->ShowRead(words_.Title);
}

template <class Row>
void MoneyListPage<Row>::BindDetail() {
  const std::optional<Row> selected = this->Selected();
  // Cleared before anything else, so the warning of a reversed row does not linger over the next
  // selection or over none.
  this->frame_->ShowNotice(std::nullopt, std::nullopt);
  if (!selected) {
    this->ShowNoSelection(words_.EmptyTitle, words_.Noun);
    return;
  }
  const Row& row = *selected;
  const std::string party = base::wire::TextOf(row.OrganizationId);
  const std::string at = row.At.ToString("d MMM yyyy");
  this->frame_->ShowBlade(base::wire::TextOf(row.Id),
                          row.IsReversed ? std::optional<std::string>("Reversed") : std::nullopt,
                          party + " \u00B7 " + at);
  const std::vector<markup::MainViewFrame::Fact> facts = {
      {words_.PartyHeader, party},
      {words_.DateLabel, at},
      {"Bank account", base::wire::TextOf(row.BankAccountCode)},
      {"Amount", base::Format(row.Amount, "N2")},
      {"Allocated", base::Format(row.Allocated(), "N2")},
      {"On account", base::Format(row.OnAccount(), "N2")}};
  this->frame_->ShowSections(&facts);
  if (row.IsReversed)
    this->frame_->ShowNotice("Reversed", std::string(words_.ReversedText), tirsane::InfoBarSeverity::Warning);
  // Reverse stays in the blade for a reversed row, disabled and with its reason, rather than
  // disappearing.
  const std::vector<markup::BladeAction> actions = {
      {"reverse", "Reverse", !row.IsReversed,
       row.IsReversed ? std::optional<std::string>(AlreadyReversed) : std::nullopt,
       tirsane::IconGlyph::Undo}};
  this->frame_->ShowActions(&actions);
}

// Checks the selection again instead of relying on the disabled action, so no event leaves without
// a row or for a reversed one.
template <class Row>
void MoneyListPage<Row>::OnAction(const std::string& name) {
  if (name != "reverse") return;
  const std::optional<Row> selected = this->Selected();
  if (selected && !selected->IsReversed) ReverseRequested.Invoke(*selected);
}

// A further row type needs its own Read specialization above and its own instantiation here.
template class MoneyListPage<Receipt>;
template class MoneyListPage<Payment>;

}  // namespace modules::accounting
