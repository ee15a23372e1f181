#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumText.h"
#include "base/wire/Types.h"
#include "markup/frames/PartiesTab.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"
#include "modules/haulvane/screens/commercial/PartiesBinding.h"
#include "modules/haulvane/screens/frame/EditorPage.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/StatusTone.h"

namespace tirsane {
class StatusBadge;
}

namespace modules::haulvane {

// What the quote, booking and order editors read and show alike: status names, organisation choices,
// counts typed as plain digits and the party picks of a record.
class CommercialEditing {
 public:
  using Picks = std::map<std::string, markup::PartiesTab::Pick>;

  // A member name, letter case as declared, or a member's number; anything else is none.
  template <class E>
  static std::optional<E> StatusNamed(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    if (const auto named = base::ParseEnumName<E>(*text, false)) return named;
    if (const auto number = EditorPage::WholeNumber(*text)) {
      const auto value = static_cast<E>(*number);
      if (base::EnumMemberName(value)) return value;
    }
    return std::nullopt;
  }
  // The trading name when the organisation has one, else its name.
  static std::string NameOf(const OrganizationSummary& organization);
  static std::vector<OrganizationSummary> Present(const base::wire::RecordList<OrganizationSummary>& list);
  // "_id" and "organizationId" the id, "name" as NameOf, "code" empty.
  static std::vector<tirsane::LookupBox::Row> OrganizationRows(const std::vector<OrganizationSummary>& list);
  static std::vector<PartiesBinding::Option> OptionsOf(const std::vector<OrganizationSummary>& list);
  // Decimal digits only, no sign or separators; none for anything else or beyond a 32-bit count.
  static std::optional<std::int32_t> Digits(std::string_view text);
  // One pick per role (a later party of a role replacing an earlier one), an empty contact as none.
  static Picks PicksOf(const base::wire::RecordList<RecordParty>& parties);

  // The first container status, in the enumeration's order, whose label is the text.
  static std::optional<ContainerStatus> ContainerStatusLabelled(const std::optional<std::string>& label);
  // Held and Past return-by fail, Returned passes, On vessel is new, the rest warn.
  static tirsane::StatusTone ContainerTone(const std::string& label);
  // Replaces the badge's choices with the moves a person may make, by label, in the enumeration's order.
  static void OfferPersonMoves(tirsane::StatusBadge& badge, ContainerStatus status,
                               std::optional<ContainerStatus> prior);
};

}  // namespace modules::haulvane
