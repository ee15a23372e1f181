/*
 * Answers what the contacts view asks about a row: cells, search, totals, detail pairs, summary,
 * status, section rows and refusals. Rows arrive in a general form and are read as ContactRow
 * through ListRow::Of. CellOf is the centre: Cell, Matches, Summary and the keyed pairs take text
 * from it, so fallbacks read the same in each place.
 */
#include <set>

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BulkDelete.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "modules/haulvane/screens/commercial/ContactsPage.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "modules/haulvane/screens/frame/ListRow.h"

namespace modules::haulvane {

namespace {

using ContactSource = ContactsPage::ContactRecords;

// Lets callers read contact fields without first testing whether the row has a contact.
const ContactSummary& ContactIn(const ContactRow& row) {
  return ListRow::OrEmpty(row.Contact);
}

const ContactAffiliation& AffiliationIn(const ContactRow& row) {
  return ListRow::OrEmpty(row.At);
}

}  // namespace

std::string ContactSource::CellOf(const ContactRow& row, std::string_view key) {
  const ContactSummary& contact = ContactIn(row);
  const ContactAffiliation& at = AffiliationIn(row);
  // The name is returned without the dash fallback, so a nameless contact gives an empty cell.
  if (key == "name") return base::wire::TextOf(contact.Name);
  if (key == "title") return CommercialText::OrDash(at.Role);
  if (key == "org") {
    // The name on the organisation record wins over the one kept with the affiliation, which
    // serves only when the former is missing or empty.
    if (row.Organization && !base::wire::TextOf(row.Organization->Name).empty())
      return *row.Organization->Name;
    return CommercialText::OrDash(at.OrganizationName);
  }
  if (key == "phone") return CommercialText::OrDash(contact.Phone);
  if (key == "email") return CommercialText::OrDash(contact.Email);
  if (key == "primaryCell") return at.IsPrimary ? "primary" : CommercialText::Dash;
  // An unknown key throws, so a mismatch between the view file and this code shows up instead of
  // leaving a blank column.
  throw ViewKeyException(std::string(key), "contacts.view.json");
}

std::optional<std::string> ContactSource::Cell(const Row& row, std::string_view key) const {
  if (row.IsNull()) throw base::ArgumentNullException("r");
  return CellOf(ListRow::Of<ContactRow>(row), key);
}

bool ContactSource::Matches(const Row& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  // A blank query filters nothing out.
  if (text.empty()) return true;
  const ContactRow& contact = ListRow::Of<ContactRow>(row);
  // The organisation is searched by its displayed text, so whichever name the cell falls back to
  // can be found.
  return CommercialText::Has(ContactIn(contact).Name, text) ||
         CommercialText::Has(ContactIn(contact).Email, text) ||
         CommercialText::Has(CellOf(contact, "org"), text);
}

std::optional<std::string> ContactSource::Derived(std::string_view key, const Rows& rows) const {
  if (key == "organizations") {
    // The set counts an organisation once however many rows name it: ids o1, o1 and o2 give 2.
    std::set<std::string> organizations;
    for (const Row& row : rows)
      organizations.insert(base::wire::TextOf(AffiliationIn(ListRow::Of<ContactRow>(row)).OrganizationId));
    return CommercialText::Count(static_cast<std::int64_t>(organizations.size()));
  }
  if (key == "primary") {
    // Counts rows, not people, so a person who is primary at two organisations adds 2.
    std::int64_t primary = 0;
    for (const Row& row : rows)
      if (AffiliationIn(ListRow::Of<ContactRow>(row)).IsPrimary) ++primary;
    return CommercialText::Count(primary);
  }
  // Unlike CellOf, an unknown total is answered with the dash and does not throw.
  return CommercialText::Dash;
}

std::optional<std::string> ContactSource::Pair(const Row& row, const markup::MainViewPair& pair) const {
  // A pair with a key is an ordinary cell; the labels below are looked at only for pairs without
  // one.
  if (pair.Key) return Cell(row, *pair.Key);
  const ContactRow& contact = ListRow::Of<ContactRow>(row);
  if (pair.Label == "Primary") return AffiliationIn(contact).IsPrimary ? "Yes" : "No";
  if (pair.Label == "Roles") {
    // The tests run from the outside in, so no absent organisation or role list is dereferenced.
    if (!contact.Organization || !contact.Organization->Roles || contact.Organization->Roles->empty())
      return CommercialText::Dash;
    std::vector<std::string> names;
    for (const OrganizationRole role : *contact.Organization->Roles)
      names.push_back(base::EnumToString(role));
    return base::Join(CommercialText::Dot, names);
  }
  return pair.Literal;
}

std::optional<std::string> ContactSource::Summary(const Row& row) const {
  const ContactRow& contact = ListRow::Of<ContactRow>(row);
  const ContactAffiliation& at = AffiliationIn(contact);
  // With role "Planner" at North Yard this reads "Planner at North Yard."; without a role, "Acts
  // for North Yard." A primary contact gets the extra sentence after either.
  std::string summary = base::wire::TextOf(at.Role).empty()
                            ? "Acts for " + CellOf(contact, "org") + "."
                            : *at.Role + " at " + CellOf(contact, "org") + ".";
  if (at.IsPrimary) summary += " The primary contact there.";
  return summary;
}

std::optional<std::string> ContactSource::Status(const Row& row) const {
  return ContactIn(ListRow::Of<ContactRow>(row)).IsArchived ? "Archived" : "Active";
}

std::vector<std::vector<std::string>> ContactSource::SectionRows(
    const Row& row, const markup::MainViewSection& section) const {
  std::vector<std::vector<std::string>> rows;
  const ContactRow& contact = ListRow::Of<ContactRow>(row);
  // Only the section with this label has rows here; any other comes back empty.
  if (section.Label != "Haulvane" || !contact.Nominations) return rows;
  // Null entries are skipped, and the third column is left empty.
  for (const auto& nomination : *contact.Nominations)
    if (nomination)
      rows.push_back({base::wire::TextOf(nomination->Record), base::wire::TextOf(nomination->Role), ""});
  return rows;
}

// An empty result means the action is not refused. The row plays no part: "delete" is answered
// with the view's own rule for every contact.
std::optional<std::string> ContactSource::Refusal(const Row&, const markup::MainViewAction& action) const {
  if (action.Name == "action-1")
    return "Opening Accounting from here needs a navigation seam that does not exist yet.";
  if (action.Name == "delete") return action.Rule;
  return std::nullopt;
}

bool ContactSource::CanBulk(const Row& row, std::string_view action) const {
  // Passes this object along with the row, which gives the shared helper access to the answers
  // above.
  return markup::BulkDelete::Allows(*this, row, action);
}

}  // namespace modules::haulvane
