/*
 * Lists the tariffs with the rate that applies on one fixed date, given at construction, and
 * explains the selected tariff in a blade with its version history. RequeryAsync reads the roster
 * and gives it to Show, which refills the grid and counts the footer; a change of selection runs
 * BindDetail. Nothing is written from here: the two blade actions raise events that carry the
 * selected tariff.
 */
#include "modules/accounting/screens/pricing/RatesPage.h"

#include <algorithm>
#include <vector>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/ports/IRateQueries.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"

namespace modules::accounting {

namespace {

using TariffRows = markup::GridRows<Tariff>;
using base::wire::TextOf;

bool HasOrganization(const Tariff& tariff) {
  return tariff.OrganizationId.has_value();
}

// The caller supplies the wording for a tariff without an organization name: "Standard" in the
// grid, "Standard tariff" in the blade.
std::string WhoOf(const Tariff& tariff, const char* standard) {
  return tariff.OrganizationName ? *tariff.OrganizationName : std::string(standard);
}

// Copies the versions, so sorting leaves the tariff's own list alone; a null list gives an empty
// result and null entries are dropped. Versions starting 1 Jan, 1 Mar and 1 Feb come out as Mar,
// Feb, Jan, and those with the same start keep their given order.
std::vector<TariffVersion> NewestFirst(const Tariff& tariff) {
  std::vector<TariffVersion> versions;
  if (tariff.Versions)
    for (const auto& version : *tariff.Versions)
      if (version) versions.push_back(*version);
  std::stable_sort(versions.begin(), versions.end(), [](const TariffVersion& a, const TariffVersion& b) {
    return a.EffectiveFrom > b.EffectiveFrom;
  });
  return versions;
}

}  // namespace

RatesPage::RatesPage(std::shared_ptr<IRateQueries> queries, base::DateOnly today)
    : SearchGridOf({}, "Search rates\u2026"), queries_(std::move(queries)), today_(today) {
  using tirsane::GridLength;
  const auto pixels = [](float width) { return GridLength{width, tirsane::GridUnitType::Pixel}; };
  TariffRows::Add(*grid_, "code", "Code", pixels(110), [](const Tariff& t) { return TextOf(t.Code); });
  TariffRows::Add(*grid_, "name", "Name", TariffRows::KeyWidth(),
                  [](const Tariff& t) { return TextOf(t.Name); });
  TariffRows::Add(*grid_, "who", "Applies to", pixels(180),
                  [](const Tariff& t) { return WhoOf(t, "Standard"); });
  // Captures the page because the cell depends on today_, the same date the blade uses, so the
  // grid and the blade agree on which version is in force.
  TariffRows::Add(*grid_, "rate", "Rate", pixels(110),
                  [this](const Tariff& t) { return RateCell(t, today_); });
  OnSelection([this] { BindDetail(); });
  markup::ListHeader::Draw(frame_.get(), "Rates", "A rate is copied onto the line, never referenced live.",
                           "", "");
  // Tariffs are not created from this page, so the primary button is hidden and Route gets no
  // handler for it.
  frame_->HidePrimary();
  // The names must match those BindDetail gives its actions. An action without a selection is
  // dropped.
  Route(nullptr, [this](const std::string& name) {
    const std::optional<Tariff> selected = Selected();
    if (!selected) return;
    if (name == "newVersion") NewVersionRequested.Invoke(*selected);
    if (name == "endDate") EndDateRequested.Invoke(*selected);
  });
  BindDetail();
}

// Picks the version through Tariff::On, so a tariff whose versions all lie outside the date shows
// the dash. A rate of 455 with the unit "move" shows as "455.00/move".
std::string RatesPage::RateCell(const Tariff& tariff, const base::DateOnly& on) {
  const std::optional<TariffVersion> version = tariff.On(on);
  if (!version) return "\u2014";
  return base::Format(version->Rate, "N2") + "/" + TextOf(version->Unit);
}

base::Task<> RatesPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  return Requery(
      queries_,
      [this, query = Query(), cancellation] {
        CheckDrawThread();
        return queries_->RosterAsync(query, cancellation);
      },
      [this](base::wire::RecordList<Tariff> rows) {
        CheckDrawThread();
        Show(rows);
      });
}

void RatesPage::Show(const base::wire::RecordList<Tariff>& rows) {
  CheckDrawThread();
  // By Id: a code priced for everybody and for one organization lists two tariffs of one code.
  Refill(rows, "tariff", "tariffs", [](const Tariff& t) { return t.Id; });
  SayEmpty("tariffs", std::nullopt,
           "No tariffs yet. A tariff prices a charge code; until one exists, lines on that code are rated by "
           "hand.",
           "No tariff matches the column filters.");
  // Each tariff that is not null falls into exactly one of the two counts, decided by the
  // organization's id and not by its name. Three tariffs, one of them with an organization id,
  // read "2 general" and "1 for one organization".
  std::int64_t general = 0;
  std::int64_t forOne = 0;
  for (const auto& row : *rows) {
    if (!row) continue;
    if (HasOrganization(*row))
      ++forOne;
    else
      ++general;
  }
  foot_->SetText(markup::ListFoot::Join(
      {countText_, std::to_string(general) + " general", std::to_string(forOne) + " for one organization"}));
  ShowRead("Rates");
}

// Rebuilds the blade for the current selection. The old notice goes first, and provenance_ is
// emptied when nothing is selected, so ProvenanceText never describes a tariff that is no longer
// shown.
void RatesPage::BindDetail() {
  CheckDrawThread();
  const std::optional<Tariff> selected = Selected();
  frame_->ShowNotice(std::nullopt, std::nullopt);
  if (!selected) {
    provenance_.clear();
    ShowNoSelection("Rates", "tariff");
    return;
  }
  const Tariff& tariff = *selected;
  // Empty when no version covers the date. That one value decides the "No rate" badge, the "none"
  // under "In force" and whether End-date is enabled, so the three cannot disagree.
  const std::optional<TariffVersion> inForce = tariff.On(today_);
  provenance_ = tariff.Provenance(today_);
  const std::string who = WhoOf(tariff, "Standard tariff");
  frame_->ShowBlade(TextOf(tariff.Code), inForce ? std::nullopt : std::optional<std::string>("No rate"),
                    TextOf(tariff.Name) + " \u00B7 " + who);
  std::vector<markup::MainViewFrame::Fact> facts = {
      {"Name", TextOf(tariff.Name)},
      {"Applies to", who},
      {"In force", inForce ? base::Format(inForce->Rate, "N2") + " per " + TextOf(inForce->Unit) : "none"}};
  // Adds one fact per version below the three fixed ones, including past and future versions. The
  // end is added only when the version has one, as in "From 1 Jan 2024" with "455.00/move to 31
  // Mar 2024".
  for (const TariffVersion& version : NewestFirst(tariff)) {
    std::string value = base::Format(version.Rate, "N2") + "/" + TextOf(version.Unit);
    if (version.EffectiveTo) value += " to " + version.EffectiveTo->ToString("d MMM yyyy");
    facts.emplace_back("From " + version.EffectiveFrom.ToString("d MMM yyyy"), value);
  }
  frame_->ShowSections(&facts);
  frame_->ShowNotice("Why this rate", provenance_, tirsane::InfoBarSeverity::Info);
  const std::vector<markup::BladeAction> actions = {
      {"newVersion", "New version", true, std::nullopt, tirsane::IconGlyph::Plus},
      {"endDate", "End-date", inForce.has_value(), std::nullopt, tirsane::IconGlyph::Calendar}};
  frame_->ShowActions(&actions);
}

}  // namespace modules::accounting
