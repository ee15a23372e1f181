/*
 * Turns tariff rows into the texts a list page shows and passes loading and deleting on to the two
 * tariff ports. TariffRecords does the formatting and holds no data of its own: it gets a row, or
 * all rows for a total, and returns strings. TariffsPage owns the ports, hands the records object
 * to its base class and raises NewRateRequested for the second action. A row may arrive without
 * its tariff, so the formatters test for it or fall back to a default Tariff before reading
 * fields.
 */
#include "modules/haulvane/screens/network/TariffsPage.h"

#include <utility>

#include "base/DateTimeFormat.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/MainViewSection.h"
#include "modules/haulvane/contracts/ports/ITariffCommands.h"
#include "modules/haulvane/contracts/ports/ITariffQueries.h"
#include "modules/haulvane/contracts/rates/TariffRules.h"
#include "modules/haulvane/screens/blocks/RecordDates.h"
#include "modules/haulvane/screens/network/RatesPage.h"

namespace modules::haulvane {

namespace {

constexpr const char* kTariffDash = "\u2014";

// Returns a reference, not a copy; MatchesRow depends on this when it takes the address of the
// result.
const std::string& TariffText(const base::wire::NullableText& text) {
  return base::wire::TextOf(text);
}

std::string TariffDay(const std::optional<base::DateOnly>& day) {
  return RecordDates::Of(day);
}

std::string TariffOrDash(const base::wire::NullableText& text) {
  return TariffText(text).empty() ? std::string(kTariffDash) : TariffText(text);
}

// The standard is tested before the party text, so a standard tariff shows the fixed phrase
// whatever Party holds. The "party" cell does not come through here and shows the raw text.
std::string TariffPartyText(const TariffRow& row) {
  if (row.Tariff && row.Tariff->IsStandard()) return "The tenant standard";
  return TariffText(row.Party);
}

}  // namespace

std::string TariffsPage::Kind(const Tariff& tariff) {
  // IsStandard wins over the direction: a standard cost tariff reads "Standard cost", and "Vendor"
  // or "Customer" is chosen only for a tariff that is not standard.
  const std::string who = tariff.IsStandard()                         ? "Standard"
                          : tariff.Direction == TariffDirection::Cost ? "Vendor"
                                                                      : "Customer";
  return who + " " + base::ToLowerInvariant(base::EnumToString(tariff.Direction));
}

std::string TariffsPage::Effective(const Tariff& tariff) {
  // Only a missing end becomes "open"; a missing start goes through TariffDay like any other day.
  return TariffDay(tariff.From) + " \u2192 " + (tariff.To ? TariffDay(tariff.To) : std::string("open"));
}

std::optional<std::string> TariffsPage::TariffRecords::CellOf(const TariffRow& row,
                                                              std::string_view key) const {
  // Works on a copy, with a default Tariff standing in for a missing one, so the branches below
  // need no test of their own. Party and the rate count come from the row, not from the tariff.
  const Tariff tariff = row.Tariff.value_or(Tariff{});
  if (key == "id") return TariffText(tariff.Id);
  if (key == "dir") return base::EnumToString(tariff.Direction);
  if (key == "kind") return Kind(tariff);
  if (key == "party") return TariffText(row.Party);
  if (key == "market") return TariffOrDash(tariff.Market);
  if (key == "note") return TariffOrDash(tariff.Note);
  if (key == "rates") return ListPage::Count(row.Rates());
  if (key == "status") return base::EnumToString(tariff.Status);
  if (key == "effective") return Effective(tariff);
  if (key == "changedAt")
    return tariff.ChangedAt ? base::FormatDateTime(tariff.ChangedAt->DateTime(), "yyyy-MM-dd HH:mm")
                            : std::string(kTariffDash);
  // Nothing is returned after this call, so NotAKey must not come back to the caller.
  NotAKey(key);
}

// Finds the trimmed query anywhere in the id, party or market, ignoring case; a blank query keeps
// every row. The note is not searched.
bool TariffsPage::TariffRecords::MatchesRow(const TariffRow& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  // The loop holds pointers into this copy, so it has to be a named local that outlives the loop.
  const Tariff tariff = row.Tariff.value_or(Tariff{});
  for (const std::string* field :
       {&TariffText(tariff.Id), &TariffText(row.Party), &TariffText(tariff.Market)})
    if (base::Contains(*field, text, base::StringComparison::OrdinalIgnoreCase)) return true;
  return false;
}

// Totals one figure over the rows it is given: "standard" counts standard tariffs, "rates" adds up
// their rates. Rows with 3, 0 and 5 rates, the second one standard, give 8 for "rates" and 1 for
// "standard". Another key gives a dash instead of an error.
std::optional<std::string> TariffsPage::TariffRecords::Derived(std::string_view key, const Rows& rows) const {
  if (key != "standard" && key != "rates") return std::string(kTariffDash);
  std::int64_t sum = 0;
  for (const Row& item : rows) {
    const TariffRow& row = Of(item);
    if (key == "rates")
      sum += row.Rates();
    else
      sum += row.Tariff && row.Tariff->IsStandard();
  }
  return ListPage::Count(sum);
}

std::optional<std::string> TariffsPage::TariffRecords::Pair(const Row& item,
                                                            const markup::MainViewPair& pair) const {
  const TariffRow& row = Of(item);
  // These two labels are matched before the pair's key or literal is looked at, so their texts win
  // over whatever the view contract puts there.
  if (pair.Label == "Effective") return Effective(row.Tariff.value_or(Tariff{}));
  if (pair.Label == "Party") return TariffPartyText(row);
  if (!pair.Key) return pair.Literal;
  try {
    // Pairs share the cell texts. An out-of-range argument error from the lookup is turned into no
    // value, so an unknown key in a pair does not reach the caller as an exception.
    return CellOf(row, *pair.Key);
  } catch (const base::ArgumentOutOfRangeException&) {
    return std::nullopt;
  }
}

// A standard tariff without market, end or note, carrying 3 rates, reads "The tenant standard · —
// · 2024-01-01 → open. 3 rates." A note is appended after that sentence.
std::string TariffsPage::TariffRecords::SummaryOf(const TariffRow& row) const {
  const Tariff tariff = row.Tariff.value_or(Tariff{});
  std::string summary = TariffPartyText(row) + " \u00b7 " + TariffOrDash(tariff.Market) + " \u00b7 " +
                        Effective(tariff) + ". " + ListPage::Count(row.Rates()) + " rates.";
  if (!TariffText(tariff.Note).empty()) summary += " " + TariffText(tariff.Note);
  return summary;
}

std::string TariffsPage::TariffRecords::StatusOf(const TariffRow& row) const {
  return base::EnumToString(row.Tariff ? row.Tariff->Status : TariffStatus::Active);
}

// The section argument is ignored: any section gets the same rate lines. Empty entries are
// skipped, while a line without a rate still gets its row, filled from a default Rate.
std::vector<std::vector<std::string>> TariffsPage::TariffRecords::SectionRows(
    const Row& item, const markup::MainViewSection&) const {
  const TariffRow& row = Of(item);
  std::vector<std::vector<std::string>> rows;
  if (row.Lines)
    for (const auto& line : *row.Lines) {
      if (!line) continue;
      const Rate rate = line->Rate.value_or(Rate{});
      rows.push_back({TariffText(rate.Id), TariffText(line->Pair), RatesPage::Price(rate.Price)});
    }
  return rows;
}

// Holds back only the delete action, and only while the row carries rates: with 2 rates the text
// is RatesOnIt(2), with 0 there is none.
std::optional<std::string> TariffsPage::TariffRecords::Refusal(const Row& item,
                                                               const markup::MainViewAction& action) const {
  if (action.Name != "delete") return std::nullopt;
  const std::int32_t rates = Of(item).Rates();
  if (rates <= 0) return std::nullopt;
  return TariffRules::RatesOnIt(rates);
}

// The null tests run before the ports are moved, because the base class is initialised before the
// members. The base is told separately whether reading and writing are possible.
TariffsPage::TariffsPage(std::shared_ptr<ITariffQueries> queries, std::shared_ptr<ITariffCommands> commands)
    : ListPageOf(HaulvaneList::Words("tariffs.view.json", "tariff", "tariffs",
                                     std::string("No tariff in this segment yet.")),
                 std::make_shared<TariffRecords>(), queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {}

TariffsPage::~TariffsPage() = default;

base::Task<base::wire::RecordList<TariffRow>> TariffsPage::ListAsync(base::CancellationToken cancellation) {
  return queries_->ListAsync(cancellation);
}

base::Task<std::optional<std::string>> TariffsPage::DeleteOneAsync(const TariffRow& row,
                                                                   base::CancellationToken cancellation) {
  // The install's refusal when it keeps the row.
  return commands_->DeleteAsync(row.Tariff ? row.Tariff->Id : base::wire::NullableText(), cancellation);
}

std::string TariffsPage::TitleOf(const TariffRow& row) const {
  return row.Tariff ? TariffText(row.Tariff->Id) : std::string();
}

void TariffsPage::OnAction(const std::string& action, const Row& selected) {
  // Asked for even without the query port: the host opens the rate editor only when the rate ports are
  // composed.
  if (action == "action-1") NewRateRequested.Invoke(Of(selected).Tariff.value_or(Tariff{}));
}

}  // namespace modules::haulvane
