/*
 * Lists organizations that can have what they owe set against what they are owed, and offers to
 * compose an offset for the selected one. RequeryAsync reads the roster and passes it to Show,
 * which refills the grid and writes the count and total in the foot. Selecting a row runs
 * BindDetail, which fills the blade and enables the compose action only if the pair can be offset.
 * Composing happens elsewhere: the page only raises ComposeRequested. Reading and drawing share
 * the grid and frame, so the methods check for the draw thread.
 */
#include "modules/accounting/screens/settlement/OffsetsPage.h"

#include <vector>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/ports/ISettlementQueries.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"

namespace modules::accounting {

namespace {

using PairRows = markup::GridRows<OffsettablePair>;

std::string PairMoney(const base::Decimal& amount) {
  return base::Format(amount, "N2");
}

}  // namespace

OffsetsPage::OffsetsPage(std::shared_ptr<ISettlementQueries> queries)
    : SearchGridOf({}, "Search organizations\u2026"), queries_(std::move(queries)) {
  using tirsane::GridLength;
  const GridLength money{110, tirsane::GridUnitType::Pixel};
  PairRows::Add(*grid_, "org", "Organization", PairRows::KeyWidth(),
                [](const OffsettablePair& p) { return base::wire::TextOf(p.Name); });
  PairRows::Add(*grid_, "receivable", "Owed to you", money,
                [](const OffsettablePair& p) { return PairMoney(p.Receivable); });
  PairRows::Add(*grid_, "payable", "Owed by you", money,
                [](const OffsettablePair& p) { return PairMoney(p.Payable); });
  PairRows::Add(*grid_, "offsettable", "Offsettable", money,
                [](const OffsettablePair& p) { return PairMoney(p.Offsettable()); });
  OnSelection([this] { BindDetail(); });
  markup::ListHeader::Draw(frame_.get(), "Offsets", "", "", "");
  // This list creates nothing from its header, so the primary button is hidden and Route gets no
  // handler for it.
  frame_->HidePrimary();
  // The pair is looked up and tested again when the action arrives. The event carries no pair, so
  // a listener has to take the organization from the page's selection.
  Route(nullptr, [this](const std::string& name) {
    const std::optional<OffsettablePair> selected = Selected();
    if (name == "compose" && selected && selected->CanOffset()) ComposeRequested.Invoke();
  });
  // Draws the blade before the first read; later calls come from selection changes.
  BindDetail();
}

base::Task<> OffsetsPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  return Requery(
      queries_,
      [this, query = Query(), cancellation] {
        CheckDrawThread();
        return queries_->OffsettableRosterAsync(query, cancellation);
      },
      [this](base::wire::RecordList<OffsettablePair> rows) {
        CheckDrawThread();
        Show(rows);
      });
}

void OffsetsPage::Show(const base::wire::RecordList<OffsettablePair>& rows) {
  CheckDrawThread();
  Refill(rows, "organization", "organizations", [](const OffsettablePair& p) { return p.OrganizationId; });
  const auto count = static_cast<std::int64_t>(rows->size());
  SayEmpty("organizations", std::nullopt, "No organization holds both roles with open documents.",
           "No organization matches the column filters.");
  // Sums what can be offset, not what is owed: pairs with 40 and 25 offsettable give 65. Empty
  // entries add nothing.
  base::Decimal total;
  for (const auto& row : *rows)
    if (row) total = total + row->Offsettable();
  foot_->SetText(markup::ListFoot::Join(
      {markup::ListFoot::Count(count, "organization holds both roles", "organizations hold both roles"),
       PairMoney(total) + " offsettable"}));
  ShowRead("Offsets");
}

void OffsetsPage::BindDetail() {
  CheckDrawThread();
  const std::optional<OffsettablePair> selected = Selected();
  frame_->ShowNotice(std::nullopt, std::nullopt);
  if (!selected) {
    // Dropped along with the selection, so the reason of the previous pair does not outlive it.
    refusal_.reset();
    ShowNoSelection("Offsets", "organization");
    return;
  }
  const OffsettablePair& pair = *selected;
  // Stored before the actions are built, since the compose action below takes it as its reason.
  refusal_ = pair.Refusal();
  frame_->ShowBlade(
      base::wire::TextOf(pair.Name),
      pair.CanOffset() ? std::nullopt : std::optional<std::string>("Nothing to offset"),
      PairMoney(pair.Receivable) + " owed to you \u00B7 " + PairMoney(pair.Payable) + " owed by you");
  const std::vector<markup::MainViewFrame::Fact> facts = {{"Owed to you", PairMoney(pair.Receivable)},
                                                          {"Owed by you", PairMoney(pair.Payable)},
                                                          {"Offsettable", PairMoney(pair.Offsettable())}};
  frame_->ShowSections(&facts);
  // The action stays visible for a pair that cannot be offset, disabled and with the refusal
  // beside it.
  const std::vector<markup::BladeAction> actions = {
      {"compose", "Offset\u2026", pair.CanOffset(), refusal_, tirsane::IconGlyph::CallMerge}};
  frame_->ShowActions(&actions);
}

}  // namespace modules::accounting
