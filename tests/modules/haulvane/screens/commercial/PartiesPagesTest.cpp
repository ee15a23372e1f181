/*
 * Checks the organizations and contacts pages, which read from one shared fake port. Record
 * sources are called directly with hand-built rows to test wording, search, totals and unknown
 * keys. Whole pages are loaded through the dispatcher to test notices, selection and editing. In
 * both pages a load must finish before a row can be focused, and the last test saves a picture of
 * each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/CommercialPageShots.h"
#include "modules/haulvane/screens/commercial/ContactsPage.h"
#include "modules/haulvane/screens/commercial/OrganizationsPage.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_commercial_test {
namespace {

using OrganizationSource = OrganizationsPage::OrganizationRecords;
using ContactSource = ContactsPage::ContactRecords;

// Classes default to none, which is the base organization case. The row has no people, so a test
// about contacts has to add them.
OrganizationRow AnOrganization(std::string id, std::string name, std::vector<OrganizationRole> roles,
                               std::vector<std::string> classes = {}) {
  OrganizationRow row;
  row.Organization = OrganizationSummary{};
  row.Organization->Id = std::move(id);
  row.Organization->Name = std::move(name);
  row.Organization->Roles = std::make_shared<const std::vector<OrganizationRole>>(std::move(roles));
  row.Organization->Address = OrganizationAddress{};
  row.Organization->Address->Line1 = "1200 Harbor Way";
  row.Organization->Address->City = "Long Beach";
  row.Organization->Address->PostalCode = "90802";
  row.Organization->Address->Country = "United States";
  // The row holds nullable text, so the plain strings are converted before they are shared.
  std::vector<base::wire::NullableText> names(classes.begin(), classes.end());
  row.Classes = std::make_shared<const std::vector<base::wire::NullableText>>(std::move(names));
  return row;
}

// A row is one person at one organization, so the same contact id may appear in several rows. The
// organization id is built from the name: Acme becomes ORG-Acme.
ContactRow AContact(std::string id, std::string name, std::string organization, std::string role,
                    bool primary) {
  ContactRow row;
  row.Contact = ContactSummary{};
  row.Contact->Id = std::move(id);
  row.Contact->Name = std::move(name);
  row.Contact->Email = "desk@example.com";
  row.At = ContactAffiliation{};
  row.At->OrganizationId = "ORG-" + organization;
  row.At->OrganizationName = organization;
  row.At->Role = std::move(role);
  row.At->IsPrimary = primary;
  return row;
}

// Works for either page, since it needs no more than RequeryAsync. Gives back the exception that
// escaped the load, or null when the page dealt with the outcome itself.
template <class Page>
std::exception_ptr Load(tirsane::FrameDispatcher& dispatcher, Page& page) {
  return RunOn(dispatcher, page.RequeryAsync());
}

class PartiesPagesTest : public ::testing::Test {
 protected:
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakePartyViews> parties = std::make_shared<FakePartyViews>();
};

// A missing port and a port that reports it is not composed must read the same to the user, so the
// second half repeats the check with a port that fails.
TEST_F(PartiesPagesTest, WithoutAPartyViewsPortBothListsSayAccountingIsNotComposed) {
  OrganizationsPage organizations(nullptr);
  ContactsPage contacts(nullptr);
  ASSERT_EQ(Load(*dispatcher, organizations), nullptr);
  ASSERT_EQ(Load(*dispatcher, contacts), nullptr);
  EXPECT_EQ(organizations.View()->List()->EmptyMessage(),
            "Accounting is not composed in this host, so there are no organizations to read.");
  EXPECT_EQ(NoticeReading(*organizations.View()->Frame()).title, "Accounting not composed");
  EXPECT_EQ(contacts.Notice(), "Accounting is not composed in this host, so there are no contacts to read.");
  EXPECT_TRUE(organizations.View()->Source().empty());

  parties->organizations.failure = NotComposed();
  OrganizationsPage composed(parties);
  ASSERT_EQ(Load(*dispatcher, composed), nullptr);
  EXPECT_EQ(parties->organizations.calls, 1);
  EXPECT_EQ(composed.Notice(),
            "Accounting is not composed in this host, so there are no organizations to read.");
  // A refused permission is not worded as a notice. It comes out of the load as an exception.
  parties->organizations.failure = NotPermitted();
  EXPECT_NE(Load(*dispatcher, composed), nullptr);
  // The fake has been given no rows, so a working load finds an empty list. The old notice must
  // go, and the list must say it is empty and not that Accounting is absent.
  parties->organizations.failure = nullptr;
  ASSERT_EQ(Load(*dispatcher, composed), nullptr);
  EXPECT_EQ(composed.Notice(), std::nullopt);
  EXPECT_EQ(composed.View()->List()->EmptyMessage(), "No organization in Accounting yet.");
}

TEST_F(PartiesPagesTest, AnOrganizationSaysWhatItHolds) {
  OrganizationSource records;
  // Has roles but no class, which selects the "base Organization" opening. With classes the
  // summary counts them instead, and an organization with no roles shows a dash after the count.
  const auto base = AnOrganization("ORG-1", "Acme", {OrganizationRole::Customer, OrganizationRole::Vendor});
  EXPECT_EQ(
      records.Summary(tirsane::Item(base)),
      "A base Organization \u2014 no Haulvane class. Holds 2 Accounting roles: Customer \u00B7 Vendor.");
  EXPECT_EQ(
      records.Summary(tirsane::Item(AnOrganization("ORG-2", "Line", {OrganizationRole::Vendor}, {"X"}))),
      "Holds 1 Haulvane class: X. Holds 1 Accounting roles: Vendor.");
  EXPECT_EQ(*records.Summary(tirsane::Item(AnOrganization("ORG-3", "Both", {}, {"X", "Y"}))),
            "Holds 2 Haulvane classes: X \u00B7 Y. Holds 0 Accounting roles: \u2014.");
  const markup::MainViewSection address{.Label = "Registered address"};
  // City and postal code share one line, so four address fields give three lines.
  EXPECT_EQ(records.SectionLines(tirsane::Item(base), address),
            (std::vector<std::string>{"1200 Harbor Way", "Long Beach 90802", "United States"}));
  EXPECT_EQ(OrganizationSource::CellOf(base, "contactCell"), "0");
  EXPECT_TRUE(records.SectionRows(tirsane::Item(base), {.Label = "Contacts"}).empty());
  EXPECT_EQ(records.SectionRows(tirsane::Item(base), {.Label = "Roles"})[0][0],
            "Customer \u2014 quotes and bookings are raised for it");
  EXPECT_EQ(records.Refusal(tirsane::Item(base), {.Name = "action-1"}),
            "Opening Accounting from here needs a navigation seam that does not exist yet.");
  // The search reaches into the address, ignoring case and outer blanks.
  EXPECT_TRUE(records.Matches(tirsane::Item(base), " long BEACH "));
  // Caught by hand and not with EXPECT_THROW because the message matters: it must name the view
  // file whose keys were searched, and that differs between the two sources.
  try {
    OrganizationSource::CellOf(base, "wo");
    FAIL();
  } catch (const ViewKeyException& failure) {
    EXPECT_NE(std::string(failure.Message()).find("Not a key in organizations.view.json."),
              std::string::npos);
  }
  try {
    ContactSource::CellOf(AContact("C-1", "Ana", "Acme", "", false), "wo");
    FAIL();
  } catch (const ViewKeyException& failure) {
    EXPECT_NE(std::string(failure.Message()).find("Not a key in contacts.view.json."), std::string::npos);
  }
}

TEST_F(PartiesPagesTest, AContactReadsWhereItActs) {
  ContactSource records;
  ContactRow orphan = AContact("C-1", "Ana Lima", "Acme Freight", "Dispatcher", true);
  EXPECT_EQ(ContactSource::CellOf(orphan, "org"), "Acme Freight");
  EXPECT_EQ(records.Summary(tirsane::Item(orphan)), "Dispatcher at Acme Freight. The primary contact there.");
  // With neither a name nor a role the summary changes shape, from "Dispatcher at Acme Freight" to
  // "Acts for" and a dash. The primary sentence is kept.
  orphan.At->OrganizationName = "";
  orphan.At->Role = "";
  EXPECT_EQ(ContactSource::CellOf(orphan, "org"), "\u2014");
  EXPECT_EQ(records.Summary(tirsane::Item(orphan)), "Acts for \u2014. The primary contact there.");
  EXPECT_EQ(records.Pair(tirsane::Item(orphan), {.Label = "Primary"}), "Yes");
  EXPECT_EQ(records.Pair(tirsane::Item(orphan), {.Label = "Roles"}), "\u2014");
  // Three rows, two people. X appears twice and Y once, so there are 2 organizations. Primary
  // counts rows and not people: C-1 is primary at both X and Y and counts twice.
  const ContactSource::Rows rows = {tirsane::Item(AContact("C-1", "A", "X", "", true)),
                                    tirsane::Item(AContact("C-2", "B", "X", "", false)),
                                    tirsane::Item(AContact("C-1", "A", "Y", "", true))};
  EXPECT_EQ(records.Derived("organizations", rows), "2");
  EXPECT_EQ(records.Derived("primary", rows), "2");
}

TEST_F(PartiesPagesTest, EditAndFocusFindTheRowById) {
  parties->contacts.Set(
      {AContact("C-1", "Ana Lima", "Acme", "Buyer", true), AContact("C-2", "Bo Chen", "Acme", "", false)});
  ContactsPage page(parties);
  std::vector<std::string> edits;
  // Held in a local because the subscription is scoped: letting it go would stop the handler from
  // recording.
  auto subscription = page.EditRequested.SubscribeScoped([&](const std::string& id) { edits.push_back(id); });
  ASSERT_EQ(Load(*dispatcher, page), nullptr);
  // Loading selects nothing, so pressing edit now has no row to name and must raise no event.
  page.PressEdit();
  EXPECT_TRUE(edits.empty());
  // Focus selects the second row by its id, which shows that edit follows the selection and not
  // the first row.
  page.Focus("C-2");
  page.View()->Frame()->ActionInvoked.Invoke("edit");
  EXPECT_EQ(edits, std::vector<std::string>{"C-2"});
}

TEST_F(PartiesPagesTest, DrawsTheOrganizationsAndContacts) {
  // The four organizations differ on purpose: a customer with a contact, a shipping line with
  // terminals, one with two roles and two classes, and one with neither.
  auto acme = AnOrganization("ORG-1", "Acme Imports", {OrganizationRole::Customer}, {"Consignee"});
  ContactRecord person;
  person.Contact = ContactSummary{};
  person.Contact->Name = "Ana Lima";
  person.Contact->Phone = "+1 562 555 0101";
  ContactAffiliation at;
  at.OrganizationId = "ORG-1";
  at.Role = "Import desk";
  at.IsPrimary = true;
  person.ActsFor = ListOf<ContactAffiliation>({at});
  acme.People = ListOf<ContactRecord>({person});
  auto line = AnOrganization("ORG-2", "Northern Star Lines", {OrganizationRole::Vendor}, {"Steamship line"});
  line.Line = ShippingLine{};
  line.Line->Scac = "NSLU";
  line.LineTerminals = 3;
  auto both =
      AnOrganization("ORG-3", "Harbor Drayage Co", {OrganizationRole::Customer, OrganizationRole::Vendor},
                     {"Subcontractor", "Driver"});
  both.Organization->TradingName = "Harbor Dray";
  parties->organizations.Set({acme, line, both, AnOrganization("ORG-4", "Pacific Grain", {})});
  auto organizations = std::make_shared<OrganizationsPage>(parties);
  ASSERT_EQ(Load(*dispatcher, *organizations), nullptr);
  // Focus comes after the load, since the row has to be in the list to be found, and before the
  // picture, so that the selected organization appears in it.
  organizations->Focus("ORG-1");
  CommercialPageShots::Save(organizations, "haulvane-organizations.png");

  auto ana = AContact("C-1", "Ana Lima", "Acme Imports", "Import desk", true);
  // Only this contact has a nomination, and it is the one focused for the picture.
  ana.Nominations =
      ListOf<ContactNomination>({ContactNomination{.Record = "BK-2026-0310", .Role = "notify"}});
  parties->contacts.Set({ana, AContact("C-2", "Bo Chen", "Northern Star Lines", "Desk", false),
                         AContact("C-3", "Cy Okafor", "Harbor Dray", "", true)});
  auto contacts = std::make_shared<ContactsPage>(parties);
  ASSERT_EQ(Load(*dispatcher, *contacts), nullptr);
  contacts->Focus("C-1");
  CommercialPageShots::Save(contacts, "haulvane-contacts.png");
}

}  // namespace
}  // namespace haulvane_commercial_test
