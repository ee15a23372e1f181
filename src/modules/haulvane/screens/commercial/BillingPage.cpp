/*
 * Lists charges for billing and turns the ticked ones into a draft invoice. Each change of ticks
 * or selection runs OnTicks, which works out whether the rules refuse the ticked set and refreshes
 * the rule note and foot text. The foot action starts GenerateAsync through generation_ and
 * Working; Generating sends the charge ids, returns to the draw thread, shows the outcome in a
 * dialog and reloads the list. The static functions at the end format single charge values as
 * text.
 */
#include "modules/haulvane/screens/commercial/BillingPage.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/billing/BillingRules.h"
#include "modules/haulvane/contracts/ports/IBillingCommands.h"
#include "modules/haulvane/contracts/ports/IBillingQueries.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "modules/haulvane/screens/commercial/CommercialViews.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

ListPage::Words BillingWords() {
  ListPage::Words words =
      HaulvaneList::Words("billing.view.json", "charge", "charges", "Nothing in this state.");
  words.NotConnected = "No database is connected, so there are no charges to bill.";
  return words;
}

}  // namespace

BillingPage::BillingPage(std::shared_ptr<IBillingQueries> queries, std::shared_ptr<IBillingCommands> commands)
    : BillingPage(std::make_shared<BillingRecords>(nullptr), std::move(queries), std::move(commands)) {}

// The base is initialised before the members, so its null checks on the ports run before the ports
// are moved from. The records are copied, not moved, into the base because the body still needs
// them, and they must not be null.
BillingPage::BillingPage(std::shared_ptr<BillingRecords> records, std::shared_ptr<IBillingQueries> queries,
                         std::shared_ptr<IBillingCommands> commands)
    : ListPage(BillingWords(), records, queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {
  records->page_ = this;
  subscriptions_.push_back(View()->FootActionInvoked.SubscribeScoped([this] {
    // Checked before Begin, so a generation is not begun when nobody would receive its task. Begin
    // can also return nothing, and then Working is not raised.
    if (!Working.HasSubscribers()) return;
    if (auto task = generation_.Begin([this] { return GenerateAsync(); })) Working.Invoke(*task);
  }));
  subscriptions_.push_back(View()->List()->TicksChanged.SubscribeScoped([this] { OnTicks(); }));
  // The view rebinds the blade on every selection, which takes its rule note away: put the ticks' back.
  subscriptions_.push_back(
      View()->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { OnTicks(); }));
  OnTicks();
}

BillingPage::~BillingPage() = default;

std::optional<BillingRow> BillingPage::Selected() const {
  return SelectedAs<BillingRow>();
}

// Walks the grid's visible items, so a ticked item outside them counts neither for the foot text
// nor for an invoice.
markup::IMainViewRecords::Rows BillingPage::TickedItems() const {
  markup::IMainViewRecords::Rows ticked;
  const auto& grid = *View()->List();
  for (const tirsane::Item& item : grid.VisibleItems())
    if (grid.IsTicked(item)) ticked.push_back(item);
  return ticked;
}

// Copies the ticked rows, leaving out items that are not billing rows, so the result can be
// shorter than TickedItems.
std::vector<BillingRow> BillingPage::Picked() const {
  std::vector<BillingRow> picked;
  for (const tirsane::Item& item : TickedItems())
    if (const BillingRow* row = item.As<BillingRow>()) picked.push_back(*row);
  return picked;
}

// The search text is ignored: the same full listing is requested whatever was typed.
base::Task<ListPage::Rows> BillingPage::ListRowsAsync(std::string /*search*/,
                                                      base::CancellationToken cancellation) {
  // Only the unreachable install is caught by the frame; Accounting not composed fails the load.
  auto listing = queries_->ListAsync(cancellation);
  const base::wire::RecordList<BillingRow> rows = co_await std::move(listing);
  co_return Items(rows);
}

// Sends nothing and reports no message, whatever the row.
base::Task<std::optional<std::string>> BillingPage::SendDeleteAsync(
    const Row& /*row*/, base::CancellationToken /*cancellation*/) {
  co_return std::nullopt;
}

std::string BillingPage::DisplayText(const Row& row) const {
  const BillingRow* billing = row.As<BillingRow>();
  return billing && billing->Charge ? base::wire::TextOf(billing->Charge->Id) : std::string();
}

// A null row, or one without a charge, raises no event.
void BillingPage::RequestEditor(const Row* row) {
  if (row == nullptr) return;
  if (const BillingRow* billing = row->As<BillingRow>(); billing && billing->Charge)
    EditRequested.Invoke(*billing->Charge);
}

void BillingPage::Show(const base::wire::RecordList<BillingRow>& rows) {
  CheckDrawThread();
  ShowList(rows);
}

// Empties the set that Picked reads, so a charge ticked earlier has to be ticked again before it
// can be invoiced.
void BillingPage::OnShowing() {
  View()->List()->ClearTicks();
}

// Recomputes everything that depends on the ticks. The rules are not consulted for an empty set;
// the refusal is cleared instead, and passing that empty value to ShowRuleNote replaces the
// previous note.
void BillingPage::OnTicks() {
  CheckDrawThread();
  const std::vector<BillingRow> picked = Picked();
  if (picked.empty()) {
    refusal_.reset();
  } else {
    auto list = std::make_shared<std::vector<std::optional<BillingRow>>>(picked.begin(), picked.end());
    refusal_ = BillingRules::Refusal(list);
  }
  View()->Frame()->ShowRuleNote(refusal_);
  View()->Foot()->SetText(FootText());
}

// Fills the contract's shown line and right foot text and joins them. "count" is the size of the
// whole source, "shown" the grid's row count, and a name among the contract's derived values is
// computed from the source and the ticked items. Other tokens resolve to nothing.
std::string BillingPage::FootText() const {
  const markup::MainViewContract& contract = View()->Contract();
  const markup::IMainViewRecords::Rows ticked = TickedItems();
  const auto& source = View()->Source();
  const auto resolve = [&](std::string_view token) -> std::optional<std::string> {
    if (token == "count") return CommercialText::Count(static_cast<std::int64_t>(source.size()));
    if (token == "shown") return CommercialText::Count(View()->List()->ShownRowCount());
    if (contract.Derived().find(std::string(token)) != contract.Derived().end())
      return BillingRecords::DerivedOf(token, source, ticked);
    return std::nullopt;
  };
  std::vector<std::string> parts;
  if (contract.ShownLine()) parts.push_back(markup::MainViewContract::Fill(*contract.ShownLine(), resolve));
  if (!contract.FootRight().empty())
    parts.push_back(markup::MainViewContract::Fill(contract.FootRight(), resolve));
  // Empty parts go before the join, so a single remaining part stands without a separator.
  std::erase_if(parts, [](const std::string& part) { return part.empty(); });
  return base::Join(CommercialText::Dot, parts);
}

// An ordinary function, not a coroutine, so the thread check runs at the call itself and not when
// the task is first resumed.
base::Task<> BillingPage::GenerateAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  return Generating(std::move(cancellation));
}

base::Task<> BillingPage::Generating(base::CancellationToken cancellation) {
  // With the query port and no command port there is nothing to raise through: nothing is sent.
  if (!queries_ || !commands_) co_return;
  // The ids are gathered before the first suspension, so ticks changed while the request runs do
  // not alter it. Rows without a charge are skipped. refusal_ is not consulted here; a refusal
  // comes back in the outcome.
  auto ids = std::make_shared<std::vector<base::wire::NullableText>>();
  for (const BillingRow& row : Picked())
    if (row.Charge) ids->push_back(row.Charge->Id);
  auto raising = commands_->RaiseAsync(ids, cancellation);
  const std::optional<BillingOutcome> outcome = co_await std::move(raising);
  // outcome_, the dialog and the reload belong to the draw thread, so the switch comes first. If
  // raising throws, none of them is reached.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  outcome_ = outcome.value_or(BillingOutcome{});
  ShowOutcome(*outcome_);
  // Runs after a refusal as well as after a raised invoice, so the list shows the current state
  // either way.
  co_await RequeryAsync(cancellation);
}

void BillingPage::ShowOutcome(const BillingOutcome& outcome) {
  std::string text;
  if (outcome.Raised()) {
    std::vector<std::string> records;
    if (outcome.Records)
      for (const auto& record : *outcome.Records) records.push_back(base::wire::TextOf(record));
    // Relies on Raised() implying that InvoiceId is set. A count of 1 reads "1 charge", 3 reads "3
    // charges".
    text = *outcome.InvoiceId + " raised in Accounting as a draft: " + std::to_string(outcome.Count) +
           (outcome.Count == 1 ? " charge" : " charges") + ", net " + base::Format(outcome.Net, "N2") +
           ", from " + base::Join(", ", records) + ". Accounting owns it from here.";
  } else {
    text = base::wire::TextOf(outcome.Refusal);
  }
  auto body = std::make_shared<tirsane::TextBlock>();
  body->SetFontSize(12.5f);
  body->SetText(std::move(text));
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle(outcome.Raised() ? "Invoice raised" : "Invoice not raised");
  // Remains the title glyph if the name is not recognised, as the result of TryParse is not
  // tested.
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  tirsane::IconGlyphNames::TryParse("output", glyph);
  dialog->SetTitleGlyph(glyph);
  dialog->SetWidth(460);
  dialog->SetContent(body);
  auto done = std::make_shared<tirsane::Button>();
  done->SetText("Done");
  done->SetVariant(tirsane::ButtonVariant::Primary);
  // A raw pointer, because the dialog holds the button and the button holds the handler: a shared
  // pointer captured there would keep the dialog alive through itself.
  tirsane::Dialog* self = dialog.get();
  done->Clicked.Subscribe([self] { self->Close(); });
  dialog->Buttons().push_back(done);
  dialog->SyncChildren();
  outcomeDialog_ = dialog;
  if (auto* scene = Scene())
    scene->ShowDialog(dialog, [this, self] {
      CheckDrawThread();
      // Compares first, so closing an older dialog does not drop the reference to a newer one.
      if (outcomeDialog_.get() == self) outcomeDialog_.reset();
    });
}

// Quantity 2.5, unit "day" and rate 40 give "2.5 day × 40.00"; a missing or empty unit reads
// "each".
std::string BillingPage::Basis(const Charge& charge) {
  const std::string unit = base::wire::TextOf(charge.Unit).empty() ? std::string("each") : *charge.Unit;
  return base::Format(charge.Qty, "0.##") + " " + unit + " \u00D7 " + base::Format(charge.Rate, "0.00");
}

// An expense goes in parentheses, so 80 reads "(80.00)"; other directions are printed plain.
std::string BillingPage::Amount(const Charge& charge) {
  const std::string amount = base::Format(charge.Amount, "N2");
  return charge.Direction == ChargeDirection::Expense ? "(" + amount + ")" : amount;
}

// The prefix "Rated by " is 9 characters long, which is the 9 cut off below: "Rated by Tariff B"
// becomes "rated from Tariff B". Text starting with "Unrated" is kept, and empty text reads
// "typed". A non-empty MovedFrom is appended in every case, as in "typed, from X".
std::string BillingPage::Provenance(const Charge& charge) {
  const std::string& provenance = base::wire::TextOf(charge.Provenance);
  std::string text;
  if (provenance.starts_with("Unrated"))
    text = provenance;
  else if (provenance.starts_with("Rated by "))
    text = "rated from " + provenance.substr(9);
  else
    text = provenance.empty() ? std::string("typed") : provenance;
  if (!base::wire::TextOf(charge.MovedFrom).empty()) text += ", from " + *charge.MovedFrom;
  return text;
}

}  // namespace modules::haulvane
