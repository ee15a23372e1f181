/*
 * Turns rate rows into the texts the rates list shows, and connects that list to its queries and
 * commands. RateRecords is asked for a text by key or label: Pair answers the labels it knows
 * itself and passes other keys through SafeCell to CellOf. Kind, Price and Money hold no state, so
 * they can be called without a page. The page reads rows through its queries, deletes through its
 * commands, and raises TariffsRequested when its header command is invoked.
 */
#include "modules/haulvane/screens/network/RatesPage.h"

#include <set>
#include <utility>

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/ports/IRateCommands.h"
#include "modules/haulvane/contracts/ports/IRateQueries.h"
#include "modules/haulvane/contracts/rates/RateRules.h"
#include "modules/haulvane/screens/blocks/RecordDates.h"

namespace modules::haulvane {

namespace {

constexpr const char* kRateDash = "\u2014";

const std::string& RateText(const base::wire::NullableText& text) {
  return base::wire::TextOf(text);
}

std::string RateDay(const std::optional<base::DateOnly>& day) {
  return RecordDates::Of(day);
}

std::string RateEffective(const Rate& rate) {
  return RateDay(rate.From) + " \u2192 " + (rate.To ? RateDay(rate.To) : std::string("open"));
}

// The key must go on past the prefix: "origin_zone" matches "origin_", the bare "origin_" does
// not.
bool RateKeyStarts(std::string_view key, std::string_view prefix) {
  return key.size() > prefix.size() && key.substr(0, prefix.size()) == prefix;
}

std::string RateDirectionName(const Tariff& tariff) {
  return base::EnumToString(tariff.Direction);
}

}  // namespace

const std::string& RatesPage::TariffsCommand() {
  static const std::string command = markup::MainView::Slug("Tariffs\u2026");
  return command;
}

// Looks for a digit other than zero after the point. "350.00" has none and becomes "350"; in
// "350.50" the 5 is found, so two decimals stay.
std::string RatesPage::Money(const base::Decimal& amount) {
  const std::string text = amount.ToString();
  const auto point = text.find('.');
  const bool whole =
      point == std::string::npos || text.find_first_not_of('0', point + 1) == std::string::npos;
  return base::Format(amount, whole ? "0" : "0.00");
}

std::string RatesPage::Basis(PriceBasis basis) {
  if (basis == PriceBasis::Flat) return "Flat";
  if (basis == PriceBasis::ContainerScale) return "Container scale";
  return "Per mile";
}

std::string RatesPage::Kind(const std::optional<Tariff>& tariff) {
  if (!tariff) return kRateDash;
  const bool cost = tariff->Direction == TariffDirection::Cost;
  if (tariff->IsStandard()) return cost ? "Standard cost" : "Standard income";
  return cost ? "Vendor cost" : "Customer income";
}

std::string RatesPage::Price(const std::optional<RatePrice>& price) {
  if (!price) return kRateDash;
  switch (price->Basis) {
    case PriceBasis::Flat:
      return price->Flat ? Money(*price->Flat) + " flat" : std::string(kRateDash);
    case PriceBasis::ContainerScale: {
      std::vector<std::string> entries;
      // Null entries are skipped, and a scale that is absent or has nothing left gives the dash
      // rather than an empty text.
      if (price->Scale)
        for (const auto& entry : *price->Scale)
          if (entry) entries.push_back(RateText(entry->Equipment) + " " + Money(entry->Amount));
      return entries.empty() ? std::string(kRateDash) : base::Join(" \u00b7 ", entries);
    }
    case PriceBasis::PerMile: {
      // The minimum is added only behind a mileage price; a minimum alone gives the dash.
      if (!price->PerMile) return kRateDash;
      std::string text = base::Format(*price->PerMile, "0.00") + "/mi";
      if (price->Minimum) text += " \u00b7 min " + Money(*price->Minimum);
      return text;
    }
  }
  return kRateDash;
}

// A row without a rate is read as a default one, so the branches below need no check for it.
std::optional<std::string> RatesPage::RateRecords::CellOf(const RateRow& row, std::string_view key) const {
  const Rate rate = row.Rate.value_or(Rate{});
  if (key == "id") return RateText(rate.Id);
  if (key == "svc") return RateRules::Service(rate);
  if (key == "origin" || RateKeyStarts(key, "origin_")) return RateText(row.OriginLabel);
  if (key == "dest") {
    std::string text = RateText(row.DestinationLabel);
    if (!RateText(row.ReturnLabel).empty()) text += " \u00b7 back to " + RateText(row.ReturnLabel);
    return text;
  }
  if (RateKeyStarts(key, "dest_")) return RateText(row.DestinationLabel);
  // The label wins when there is one; "Its own leg" needs a return that says None, and a return
  // not stated gives the dash.
  if (RateKeyStarts(key, "return_")) {
    if (!RateText(row.ReturnLabel).empty()) return RateText(row.ReturnLabel);
    if (rate.Return && rate.Return->Type == RateReturnType::None) return std::string("Its own leg");
    return std::string(kRateDash);
  }
  if (key == "from") return RateDay(rate.From);
  if (key == "kind") return Kind(row.Tariff);
  if (key == "rank") {
    const auto rank = RateRules::Rank(rate);
    return rank ? std::to_string(*rank) : std::string(kRateDash);
  }
  if (key == "price") return Price(rate.Price);
  if (key == "basis" || key == "price.basis") return Basis(rate.Price ? rate.Price->Basis : PriceBasis::Flat);
  if (key == "party") return row.Party();
  if (key == "charge") return RateText(rate.ChargeCode);
  if (key == "tariff") {
    if (!row.Tariff) return RateText(rate.TariffId);
    const Tariff& tariff = *row.Tariff;
    return RateText(tariff.Id) + " \u00b7 " + (tariff.IsStandard() ? std::string("Standard") : row.Party()) +
           " \u00b7 " + RateDirectionName(tariff);
  }
  if (key == "tariff.dir") return row.Tariff ? RateDirectionName(*row.Tariff) : std::string(kRateDash);
  // Nothing is returned after this call, so it has to leave by an exception.
  NotAKey(key);
}

std::optional<std::string> RatesPage::RateRecords::SafeCell(const RateRow& row, std::string_view key) const {
  try {
    return CellOf(row, key);
  } catch (const base::ArgumentOutOfRangeException&) {
    return std::nullopt;
  }
}

// Searches the id, both end labels and the charge code, ignoring case. Blank text matches each
// row, so an empty search hides nothing.
bool RatesPage::RateRecords::MatchesRow(const RateRow& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  // RateText returns a reference and the loop keeps pointers to its results, so this copy needs a
  // name that outlives the loop; a temporary inside the list would leave them dangling.
  const Rate rate = row.Rate.value_or(Rate{});
  for (const std::string* field : {&RateText(rate.Id), &RateText(row.OriginLabel),
                                   &RateText(row.DestinationLabel), &RateText(rate.ChargeCode)})
    if (base::Contains(*field, text, base::StringComparison::OrdinalIgnoreCase)) return true;
  return false;
}

std::optional<std::string> RatesPage::RateRecords::Derived(std::string_view key, const Rows& rows) const {
  if (key == "countInKind") return ListPage::Count(static_cast<std::int64_t>(rows.size()));
  if (key != "tariffs") return std::string(kRateDash);
  // The set counts each tariff id once: rows with T1, T1 and T2 give 2. Rows without a rate add
  // one empty id between them.
  std::set<std::string> tariffs;
  for (const Row& item : rows) {
    const RateRow& row = Of(item);
    tariffs.insert(row.Rate ? RateText(row.Rate->TariffId) : std::string());
  }
  return ListPage::Count(static_cast<std::int64_t>(tariffs.size()));
}

// The label decides first, and the key is used only when no label below matches. A pair without a
// key, or with the key "status", shows its literal from the view.
std::optional<std::string> RatesPage::RateRecords::Pair(const Row& item,
                                                        const markup::MainViewPair& pair) const {
  const RateRow& row = Of(item);
  const Rate rate = row.Rate.value_or(Rate{});
  const std::string& label = pair.Label;
  if (label == "Kind") return Kind(row.Tariff);
  if (label == "Service")
    return RateRules::EndKind(rate.Origin ? &*rate.Origin : nullptr) + " / " +
           RateRules::EndKind(rate.Destination ? &*rate.Destination : nullptr);
  if (label == "Move") return RateRules::MoveType(rate);
  if (label == "Rank") {
    const auto rank = RateRules::Rank(rate);
    return rank ? std::to_string(*rank) + " \u00b7 R-17" : std::string(NotRanked);
  }
  if (label == "Price") return Price(rate.Price);
  if (label == "Effective") return RateEffective(rate);
  if (!pair.Key || *pair.Key == "status") return pair.Literal;
  return SafeCell(row, *pair.Key);
}

// Puts together one sentence on the tariff and one on the move, then the return. A standard income
// tariff without a note, with rank 2 and no return label, gives "Standard income rate · tenant
// standard. ", the move type, then ", rank 2. One leg — the driver is paid per leg."
std::string RatesPage::RateRecords::SummaryOf(const RateRow& row) const {
  const Rate rate = row.Rate.value_or(Rate{});
  std::string party;
  if (!row.Tariff)
    party = "no tariff";
  else if (row.Tariff->IsStandard())
    party = "tenant standard";
  else
    party = row.Party();
  const std::string note = row.Tariff && !RateText(row.Tariff->Note).empty()
                               ? " \u00b7 " + RateText(row.Tariff->Note)
                               : std::string();
  const auto rank = RateRules::Rank(rate);
  const std::string rankText = rank ? ", rank " + std::to_string(*rank) : std::string();
  const std::string returned = !RateText(row.ReturnLabel).empty()
                                   ? ". Empty back to " + RateText(row.ReturnLabel)
                                   : std::string(". One leg \u2014 the driver is paid per leg");
  return Kind(row.Tariff) + " rate \u00b7 " + party + note + ". " + RateRules::MoveType(rate) + rankText +
         returned + ".";
}

// The base is built before the members, so the null checks read both pointers before the moves
// below empty them.
RatesPage::RatesPage(std::shared_ptr<IRateQueries> queries, std::shared_ptr<IRateCommands> commands)
    : ListPageOf(HaulvaneList::Words("rates.view.json", "rate", "rates",
                                     std::string("No rate in this segment yet.")),
                 std::make_shared<RateRecords>(), queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {
  // The handler captures this, so its subscription is kept in a member and ends with the page.
  rateSubscriptions_.push_back(
      View()->Frame()->CommandInvoked.SubscribeScoped([this](const std::string& command) {
        if (command == TariffsCommand()) TariffsRequested.Invoke();
      }));
}

RatesPage::~RatesPage() = default;

base::Task<base::wire::RecordList<RateRow>> RatesPage::ListAsync(base::CancellationToken cancellation) {
  return queries_->ListAsync(cancellation);
}

// The row is a reference, so its id is taken before the wait rather than after it. The result
// carries no text; a delete that throws passes its exception to the caller instead.
base::Task<std::optional<std::string>> RatesPage::DeleteOneAsync(const RateRow& row,
                                                                 base::CancellationToken cancellation) {
  auto deleting = commands_->DeleteAsync(row.Rate ? row.Rate->Id : base::wire::NullableText(), cancellation);
  co_await std::move(deleting);
  co_return std::nullopt;
}

std::string RatesPage::TitleOf(const RateRow& row) const {
  return row.Rate ? RateText(row.Rate->Id) : std::string();
}

}  // namespace modules::haulvane
