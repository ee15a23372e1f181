/*
 * Turns organisations, parties and container statuses into the rows, options, picks and badge
 * choices an editor shows, and reads a status label back into a status. The methods are static and
 * share no state, so they work on their arguments alone. Present goes first for an organisation
 * list: it drops null records so that OrganizationRows and OptionsOf can take plain values.
 * OfferPersonMoves writes each status as its label, and ContainerStatusLabelled turns such a label
 * back into the status.
 */
#include "modules/haulvane/screens/editors/CommercialEditing.h"

#include <algorithm>
#include <array>

#include "modules/haulvane/contracts/containers/Lifecycle.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/StatusOption.h"

namespace modules::haulvane {

std::string CommercialEditing::NameOf(const OrganizationSummary& organization) {
  const std::string& trading = base::wire::TextOf(organization.TradingName);
  return !trading.empty() ? trading : base::wire::TextOf(organization.Name);
}

// A null list gives an empty result, and null entries are skipped; the rest are copied in the
// order they came.
std::vector<OrganizationSummary> CommercialEditing::Present(
    const base::wire::RecordList<OrganizationSummary>& list) {
  std::vector<OrganizationSummary> present;
  if (list)
    for (const auto& organization : *list)
      if (organization) present.push_back(*organization);
  return present;
}

std::vector<tirsane::LookupBox::Row> CommercialEditing::OrganizationRows(
    const std::vector<OrganizationSummary>& list) {
  std::vector<tirsane::LookupBox::Row> rows;
  rows.reserve(list.size());
  for (const auto& organization : list) {
    const std::string& id = base::wire::TextOf(organization.Id);
    rows.push_back(
        EditorPage::Row(id, {{"organizationId", id}, {"name", NameOf(organization)}, {"code", ""}}));
  }
  return rows;
}

std::vector<PartiesBinding::Option> CommercialEditing::OptionsOf(
    const std::vector<OrganizationSummary>& list) {
  std::vector<PartiesBinding::Option> options;
  options.reserve(list.size());
  for (const auto& organization : list)
    options.emplace_back(base::wire::TextOf(organization.Id), NameOf(organization));
  return options;
}

// Leading zeros are accepted, so "007" gives 7, while "-7", "7.0" and " 7" give none.
std::optional<std::int32_t> CommercialEditing::Digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checking after every digit keeps the 64-bit sum from overflowing on long input: "2147483647"
    // passes, "2147483648" stops here at its last digit.
    if (value > 2147483647LL) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

// A party with neither organisation nor contact still gets an entry under its role, with both
// halves none. Null parties are skipped, and a null list gives no picks.
CommercialEditing::Picks CommercialEditing::PicksOf(const base::wire::RecordList<RecordParty>& parties) {
  Picks picks;
  if (parties)
    for (const auto& party : *parties) {
      if (!party) continue;
      const std::string& organization = base::wire::TextOf(party->OrganizationId);
      const std::string& contact = base::wire::TextOf(party->ContactId);
      picks[base::wire::TextOf(party->Role)] = {
          organization.empty() ? std::nullopt : std::optional<std::string>(organization),
          contact.empty() ? std::nullopt : std::optional<std::string>(contact)};
    }
  return picks;
}

// The match is on the exact text, letter case included, so the label has to come from Order::Label
// unchanged. No label, or one that fits none of the nine statuses, gives none.
std::optional<ContainerStatus> CommercialEditing::ContainerStatusLabelled(
    const std::optional<std::string>& label) {
  static constexpr std::array<ContainerStatus, 9> statuses = {
      ContainerStatus::OnVessel,     ContainerStatus::Available,  ContainerStatus::ApptSet,
      ContainerStatus::OutGated,     ContainerStatus::AtCustomer, ContainerStatus::EmptyReady,
      ContainerStatus::PastReturnBy, ContainerStatus::Returned,   ContainerStatus::Held};
  if (!label) return std::nullopt;
  for (const ContainerStatus status : statuses)
    if (Order::Label(status) == *label) return status;
  return std::nullopt;
}

tirsane::StatusTone CommercialEditing::ContainerTone(const std::string& label) {
  if (label == "Held" || label == "Past return-by") return tirsane::StatusTone::Fail;
  if (label == "Returned") return tirsane::StatusTone::Pass;
  if (label == "On vessel") return tirsane::StatusTone::New;
  return tirsane::StatusTone::Warn;
}

// The old choices are cleared first, so calling this after each status change does not pile them
// up. The sort works on the enumeration values, not on the label text.
void CommercialEditing::OfferPersonMoves(tirsane::StatusBadge& badge, ContainerStatus status,
                                         std::optional<ContainerStatus> prior) {
  auto moves = Lifecycle::PersonMoves(status, prior);
  std::sort(moves.begin(), moves.end());
  badge.Transitions().clear();
  for (const ContainerStatus move : moves) {
    auto option = std::make_shared<tirsane::StatusOption>();
    option->Value = Order::Label(move);
    option->Text = option->Value;
    option->Tone = ContainerTone(option->Value);
    badge.Transitions().push_back(std::move(option));
  }
}

}  // namespace modules::haulvane
