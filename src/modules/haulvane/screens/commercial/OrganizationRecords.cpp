
/*
 * Answers the organizations list's view from one OrganizationRow at a time: cells, search, totals,
 * detail pairs, section tables and refusals. The small helpers at the top take care of absent
 * parts of the row, so the methods can read through them without checks. Roles, classes and people
 * are turned into text or counted in one place each, which keeps the cells, the totals and the
 * summary in agreement. The methods hold no state between calls.
 */
#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BulkDelete.h"
#include "modules/haulvane/screens/blocks/AddressLines.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "modules/haulvane/screens/commercial/OrganizationsPage.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "modules/haulvane/screens/frame/ListRow.h"

namespace modules::haulvane {

namespace {

using OrganizationSource = OrganizationsPage::OrganizationRecords;

const OrganizationSummary& OrganizationIn(const OrganizationRow& row) {
  return ListRow::OrEmpty(row.Organization);
}

const OrganizationAddress& AddressOf(const OrganizationSummary& organization) {
  return ListRow::OrEmpty(organization.Address);
}

// Gives one text for each entry of the list, so its size is the number of classes; a row without a
// list gives an empty vector.
std::vector<std::string> ClassesOf(const OrganizationRow& row) {
  std::vector<std::string> classes;
  if (row.Classes)
    for (const auto& name : *row.Classes) classes.push_back(base::wire::TextOf(name));
  return classes;
}

std::size_t PeopleCount(const OrganizationRow& row) {
  return row.People ? row.People->size() : 0;
}

}  // namespace

std::string OrganizationSource::RolesText(const OrganizationSummary& organization) {
  // A missing list and an empty one look the same to the reader.
  if (!organization.Roles || organization.Roles->empty()) return CommercialText::Dash;
  std::vector<std::string> names;
  for (const OrganizationRole role : *organization.Roles) names.push_back(base::EnumToString(role));
  return base::Join(CommercialText::Dot, names);
}

std::string OrganizationSource::CellOf(const OrganizationRow& row, std::string_view key) {
  const OrganizationSummary& organization = OrganizationIn(row);
  if (key == "name") return base::wire::TextOf(organization.Name);
  if (key == "trade") return CommercialText::OrDash(organization.TradingName);
  if (key == "tax") return CommercialText::OrDash(organization.TaxId);
  if (key == "phone") return CommercialText::OrDash(organization.Phone);
  if (key == "status") return base::EnumToString(organization.Status);
  // The code belongs to the row's line, not to the organization, so an organization without a line
  // shows a dash.
  if (key == "scac")
    return row.Line ? CommercialText::OrDash(row.Line->Scac) : std::string(CommercialText::Dash);
  if (key == "cityCell") return CommercialText::OrDash(AddressOf(organization).City);
  if (key == "countryCell") return CommercialText::OrDash(AddressOf(organization).Country);
  if (key == "roleCell") return RolesText(organization);
  if (key == "contactCell") return std::to_string(PeopleCount(row));
  // No dash is put in here when there is no class, unlike the role cell next to it.
  if (key == "classesCell") return base::Join(CommercialText::Dot, ClassesOf(row));
  throw ViewKeyException(std::string(key), "organizations.view.json");
}

std::optional<std::string> OrganizationSource::Cell(const Row& row, std::string_view key) const {
  // Checked before the row is unwrapped, so a null row is reported as a bad argument.
  if (row.IsNull()) throw base::ArgumentNullException("r");
  return CellOf(ListRow::Of<OrganizationRow>(row), key);
}

bool OrganizationSource::Matches(const Row& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  const OrganizationSummary& organization = OrganizationIn(ListRow::Of<OrganizationRow>(row));
  // Name, trading name and city are searched; a phone number, tax id or class name finds nothing.
  return CommercialText::Has(organization.Name, text) ||
         CommercialText::Has(organization.TradingName, text) ||
         CommercialText::Has(AddressOf(organization).City, text);
}

std::optional<std::string> OrganizationSource::Derived(std::string_view key, const Rows& rows) const {
  std::int64_t count = 0;
  if (key == "contacts") {
    // Adds up people row by row, so someone listed under two organizations counts twice.
    for (const Row& row : rows)
      count += static_cast<std::int64_t>(PeopleCount(ListRow::Of<OrganizationRow>(row)));
    return CommercialText::Count(count);
  }
  if (key == "withClass") {
    // Counts organizations, not classes: a row with three classes adds 1.
    for (const Row& row : rows)
      if (!ClassesOf(ListRow::Of<OrganizationRow>(row)).empty()) ++count;
    return CommercialText::Count(count);
  }
  return CommercialText::Dash;
}

std::optional<std::string> OrganizationSource::Pair(const Row& row, const markup::MainViewPair& pair) const {
  // A key goes through Cell and its exception for unknown keys; an unknown label is milder and
  // falls back to the view's literal.
  if (pair.Key) return Cell(row, *pair.Key);
  const OrganizationRow& organization = ListRow::Of<OrganizationRow>(row);
  if (pair.Label == "Roles") return RolesText(OrganizationIn(organization));
  if (pair.Label == "Contacts") return std::to_string(PeopleCount(organization));
  if (pair.Label == "Terminals it calls at") return std::to_string(organization.LineTerminals);
  return pair.Literal;
}

std::optional<std::string> OrganizationSource::Summary(const Row& row) const {
  const OrganizationRow& organization = ListRow::Of<OrganizationRow>(row);
  const std::vector<std::string> classes = ClassesOf(organization);
  std::string summary;
  // One class gives "Holds 1 Haulvane class: " and its name, two give "classes" with the names
  // joined; none gives the fixed sentence.
  if (classes.empty())
    summary = "A base Organization \u2014 no Haulvane class.";
  else
    summary = "Holds " + std::to_string(classes.size()) + " Haulvane " +
              (classes.size() == 1 ? "class" : "classes") + ": " + base::Join(CommercialText::Dot, classes) +
              ".";
  const OrganizationSummary& summaryOf = OrganizationIn(organization);
  // Counted apart from RolesText, which returns only text. Without roles the sentence has 0 and a
  // dash.
  const std::size_t roles = summaryOf.Roles ? summaryOf.Roles->size() : 0;
  return summary + " Holds " + std::to_string(roles) + " Accounting roles: " + RolesText(summaryOf) + ".";
}

std::optional<std::string> OrganizationSource::Status(const Row& row) const {
  return base::EnumToString(OrganizationIn(ListRow::Of<OrganizationRow>(row)).Status);
}

std::vector<std::vector<std::string>> OrganizationSource::SectionRows(
    const Row& row, const markup::MainViewSection& section) const {
  const OrganizationRow& organization = ListRow::Of<OrganizationRow>(row);
  const OrganizationSummary& summary = OrganizationIn(organization);
  std::vector<std::vector<std::string>> rows;
  if (section.Label == "Roles") {
    if (summary.Roles)
      for (const OrganizationRole role : *summary.Roles) {
        std::string meaning = base::EnumToString(role);
        // Customer and Vendor get an explanation; another role keeps its plain name.
        if (role == OrganizationRole::Customer)
          meaning = "Customer \u2014 quotes and bookings are raised for it";
        if (role == OrganizationRole::Vendor) meaning = "Vendor \u2014 it is paid through Accounting";
        rows.push_back({meaning, "Accounting", ""});
      }
  } else if (section.Label == "Contacts") {
    if (organization.People)
      for (const auto& person : *organization.People) {
        if (!person) continue;
        // A person may act for several organizations. The first affiliation with this
        // organization's id is taken, so the role and the primary mark below are not borrowed from
        // another one.
        std::optional<ContactAffiliation> at;
        if (person->ActsFor)
          for (const auto& affiliation : *person->ActsFor)
            if (affiliation && affiliation->OrganizationId == summary.Id) {
              at = affiliation;
              break;
            }
        std::string name = base::wire::TextOf(person->Contact ? person->Contact->Name : std::nullopt);
        // The role is added only when it has text, so no separator is left hanging after the name.
        if (at && !base::wire::TextOf(at->Role).empty()) name += CommercialText::Dot + *at->Role;
        // A person without a matching affiliation keeps the row, with a dash where "primary" would
        // be.
        rows.push_back({name, at && at->IsPrimary ? "primary" : CommercialText::Dash,
                        CommercialText::OrDash(person->Contact ? person->Contact->Phone : std::nullopt)});
      }
  }
  return rows;
}

std::vector<std::string> OrganizationSource::SectionLines(const Row& row,
                                                          const markup::MainViewSection& section) const {
  // Any other section has no lines; Roles and Contacts are answered as tables by SectionRows.
  if (section.Label != "Registered address") return {};
  return AddressLines::Of(AddressOf(OrganizationIn(ListRow::Of<OrganizationRow>(row))));
}

// The row plays no part: the answer depends on the action alone and is the same for every
// organization.
std::optional<std::string> OrganizationSource::Refusal(const Row&,
                                                       const markup::MainViewAction& action) const {
  if (action.Name == "action-1")
    return "Opening Accounting from here needs a navigation seam that does not exist yet.";
  // The text comes from the view's own rule for the action, so changing it means changing the
  // view.
  if (action.Name == "delete") return action.Rule;
  return std::nullopt;
}

bool OrganizationSource::CanBulk(const Row& row, std::string_view action) const {
  return markup::BulkDelete::Allows(*this, row, action);
}

}  // namespace modules::haulvane
