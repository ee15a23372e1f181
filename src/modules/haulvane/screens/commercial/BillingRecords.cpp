
/*
 * Answers what the billing list's view asks of a charge line: cell text, search, detail pairs,
 * summary, related lines, tones and ticks. Cell, Pair and SectionRows share CellOf for their text,
 * and nearly every answer reads the charge through ChargeIn. Most answers need nothing but the row
 * passed in. Summary and SectionRows also scan the page's rows for lines of the same owner, and
 * Derived asks the page for its ticked rows, so these three depend on page_ being set for their
 * full answer.
 */
#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "modules/haulvane/screens/commercial/BillingPage.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "modules/haulvane/screens/frame/ListRow.h"

namespace modules::haulvane {

namespace {

using BillingSource = BillingPage::BillingRecords;

// Callers read the result without a check, so a row that carries no charge must still yield a
// Charge here; OrEmpty supplies it.
const Charge& ChargeIn(const BillingRow& row) {
  return ListRow::OrEmpty(row.Charge);
}

// Each row's optional charge is copied as it stands, a missing one included, because Charge::Net
// takes a shared list of optional charges. How income and expense weigh against each other is
// decided there, not here.
base::Decimal BillingNet(const markup::IMainViewRecords::Rows& rows) {
  auto charges = std::make_shared<std::vector<std::optional<Charge>>>();
  for (const auto& row : rows) charges->push_back(ListRow::Of<BillingRow>(row).Charge);
  return Charge::Net(charges);
}

// Kind and reference must both agree: a quote and a booking that happen to carry the same
// reference are two owners.
bool SameOwner(const Charge& a, const Charge& b) {
  return a.OwnerKind == b.OwnerKind && a.OwnerRef == b.OwnerRef;
}

}  // namespace

// Throws for an unknown key instead of returning blank text, so callers that can live without a
// value must catch it, as Pair does.
std::string BillingSource::CellOf(const BillingRow& row, std::string_view key) {
  const Charge& charge = ChargeIn(row);
  const std::string& description = base::wire::TextOf(charge.Description);
  // The first text that is not empty wins: description, then code name, then code. A line with no
  // description, name "Fuel" and code "F1" shows "Fuel"; without the name it shows "F1", and
  // without either a dash.
  if (key == "charge") {
    if (!description.empty()) return description;
    if (!base::wire::TextOf(row.CodeName).empty()) return *row.CodeName;
    return CommercialText::OrDash(row.Code);
  }
  if (key == "chargeCodeId") return CommercialText::OrDash(row.Code);
  // Unlike "charge", this stops at the code name and may come back empty, with neither code nor
  // dash in its place.
  if (key == "description") return description.empty() ? base::wire::TextOf(row.CodeName) : description;
  if (key == "ownerRef") return base::wire::TextOf(charge.OwnerRef);
  if (key == "scope") return charge.Scope == ChargeScope::PerContainer ? "container" : "booking";
  // The container is shown for a per-container charge alone; a charge on the whole booking gets a
  // dash whatever its ContainerLineId holds.
  if (key == "containerLineId")
    return charge.Scope == ChargeScope::PerContainer ? CommercialText::OrDash(charge.ContainerLineId)
                                                     : std::string(CommercialText::Dash);
  if (key == "direction") return charge.Direction == ChargeDirection::Expense ? "expense" : "income";
  if (key == "basis") return BillingPage::Basis(charge);
  if (key == "amount") return BillingPage::Amount(charge);
  if (key == "state") return base::EnumToString(charge.State);
  // The state decides, not the id: a charge that is not Invoiced shows a dash even if an InvoiceId
  // is filled.
  if (key == "invoiceId")
    return charge.State == ChargeState::Invoiced ? CommercialText::OrDash(charge.InvoiceId)
                                                 : std::string(CommercialText::Dash);
  throw ViewKeyException(std::string(key), "billing.view.json");
}

std::optional<std::string> BillingSource::Cell(const Row& row, std::string_view key) const {
  if (row.IsNull()) throw base::ArgumentNullException("r");
  return CellOf(ListRow::Of<BillingRow>(row), key);
}

// A blank query keeps every row. Otherwise one hit in the owner reference, description, code or
// customer reference is enough; amounts and states are not searched.
bool BillingSource::Matches(const Row& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  const BillingRow& billing = ListRow::Of<BillingRow>(row);
  const Charge& charge = ChargeIn(billing);
  return CommercialText::Has(charge.OwnerRef, text) || CommercialText::Has(charge.Description, text) ||
         CommercialText::Has(billing.Code, text) || CommercialText::Has(billing.CustomerRef, text);
}

// The two row sets serve different tokens: "pending" counts over records, while "selected" and
// "sum" look at ticked alone. With five records, three of them pending and two ticked, "pending"
// counts 3 and "selected" counts 2.
std::string BillingSource::DerivedOf(std::string_view key, const Rows& records, const Rows& ticked) {
  if (key == "pending") {
    std::int64_t pending = 0;
    for (const Row& row : records)
      if (ChargeIn(ListRow::Of<BillingRow>(row)).State == ChargeState::Pending) ++pending;
    return CommercialText::Count(pending);
  }
  if (key == "selected") return CommercialText::Count(static_cast<std::int64_t>(ticked.size()));
  if (key == "sum") return CommercialText::Money(BillingNet(ticked));
  return CommercialText::Dash;
}

const BillingSource::Rows& BillingSource::Source() const {
  // Static, so that the returned reference stays valid after the call while there is no page to
  // read from.
  static const Rows none;
  return page_ != nullptr ? page_->View()->Source() : none;
}

// The ticks come from the page at the time of the call, not from the rows argument. Picked returns
// plain BillingRows, which are wrapped as Rows again for DerivedOf.
std::optional<std::string> BillingSource::Derived(std::string_view key, const Rows& rows) const {
  Rows ticked;
  if (page_ != nullptr)
    for (const BillingRow& row : page_->Picked()) ticked.emplace_back(row);
  return DerivedOf(key, rows, ticked);
}

// Fixed labels are tried first, then the pair's key, then its literal. A pair labelled "Code",
// "Quantity" or "Provenance" therefore ignores any key it also carries.
std::optional<std::string> BillingSource::Pair(const Row& row, const markup::MainViewPair& pair) const {
  const BillingRow& billing = ListRow::Of<BillingRow>(row);
  if (pair.Label == "Code") {
    if (base::wire::TextOf(billing.Code).empty()) return CommercialText::Dash;
    if (base::wire::TextOf(billing.CodeName).empty()) return *billing.Code;
    return *billing.Code + CommercialText::Dot + *billing.CodeName;
  }
  if (pair.Label == "Quantity") return BillingPage::Basis(ChargeIn(billing));
  if (pair.Label == "Provenance") return BillingPage::Provenance(ChargeIn(billing));
  if (pair.Key) {
    try {
      return CellOf(billing, *pair.Key);
    } catch (const ViewKeyException&) {
      // A key CellOf does not know leaves this pair without a value, where Cell lets the same
      // exception through. Other exceptions still pass.
      return std::nullopt;
    }
  }
  return pair.Literal;
}

// Speaks for the whole owner, not just the row. If the owner has three lines and two are pending,
// it says "2 pending of 3 lines", and the net covers all three.
std::optional<std::string> BillingSource::Summary(const Row& row) const {
  const BillingRow& billing = ListRow::Of<BillingRow>(row);
  const Charge& charge = ChargeIn(billing);
  Rows owned;
  std::int64_t pending = 0;
  for (const Row& other : Source()) {
    const BillingRow* line = other.As<BillingRow>();
    if (line == nullptr || !SameOwner(ChargeIn(*line), charge)) continue;
    owned.push_back(other);
    if (ChargeIn(*line).State == ChargeState::Pending) ++pending;
  }
  // Without a page, or when its rows hold no line of this owner, the row stands in for itself, so
  // the counts read "1 pending of 1 lines" for a pending charge and never "of 0".
  if (owned.empty()) {
    owned.push_back(row);
    if (charge.State == ChargeState::Pending) ++pending;
  }
  std::string customer = base::wire::TextOf(billing.CustomerName);
  if (customer.empty()) customer = base::wire::TextOf(billing.CustomerRef);
  if (customer.empty()) customer = "no customer";
  return base::EnumToString(charge.OwnerKind) + " for " + customer + ". " + std::to_string(pending) +
         " pending of " + std::to_string(owned.size()) + " lines, " +
         CommercialText::Money(BillingNet(owned)) + " net.";
}

std::optional<std::string> BillingSource::Status(const Row& row) const {
  return base::EnumToString(ChargeIn(ListRow::Of<BillingRow>(row)).State);
}

// Lists the owner's other lines as charge, state and amount, in the order of the page's rows. The
// section is not looked at, so every section gets the same lines.
std::vector<std::vector<std::string>> BillingSource::SectionRows(const Row& row,
                                                                 const markup::MainViewSection&) const {
  std::vector<std::vector<std::string>> rows;
  const Charge& charge = ChargeIn(ListRow::Of<BillingRow>(row));
  for (const Row& other : Source()) {
    const BillingRow* line = other.As<BillingRow>();
    // The row's own line is left out by charge Id, not by position, since the source normally
    // holds it too.
    if (line == nullptr || !SameOwner(ChargeIn(*line), charge) || ChargeIn(*line).Id == charge.Id) continue;
    rows.push_back({CellOf(*line, "charge"), CellOf(*line, "state"), BillingPage::Amount(ChargeIn(*line))});
  }
  return rows;
}

// Pending is the one state that takes a tick, so lines already Invoiced cannot be ticked for
// another invoice through this rule.
bool BillingSource::CanTick(const Row& row) const {
  return ChargeIn(ListRow::Of<BillingRow>(row)).State == ChargeState::Pending;
}

tirsane::StatusTone BillingSource::Tone(const Row& row, std::string_view key) const {
  const Charge& charge = ChargeIn(ListRow::Of<BillingRow>(row));
  if (key == "state")
    return charge.State == ChargeState::Invoiced ? tirsane::StatusTone::Pass : tirsane::StatusTone::Neutral;
  if (key == "direction")
    return charge.Direction == ChargeDirection::Expense ? tirsane::StatusTone::Warn
                                                        : tirsane::StatusTone::Pass;
  return tirsane::StatusTone::Neutral;
}

// No ticks means no sum at all, unlike the "sum" token of DerivedOf, which formats the net of an
// empty list.
std::optional<std::string> BillingSource::TickedSum(const Rows& ticked) const {
  if (ticked.empty()) return std::nullopt;
  return CommercialText::Money(BillingNet(ticked));
}

}  // namespace modules::haulvane
