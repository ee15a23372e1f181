/*
 * Draws the drivers and shipping-lines lists and their editors into PNG files, with rows chosen to
 * show many different states at once. Each test fills a fake first, gives the page its dispatcher,
 * runs the load to its end and only then selects a row or saves the picture. The pictures are not
 * compared with anything here; a test fails when a load fails or when the state meant to be drawn
 * was not reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormOptions.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/MainView.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/parties/DriverEditorPage.h"
#include "modules/haulvane/screens/parties/DriversPage.h"
#include "modules/haulvane/screens/parties/PartiesFakes.h"
#include "modules/haulvane/screens/parties/ShippingLineEditorPage.h"
#include "modules/haulvane/screens/parties/ShippingLinesPage.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_parties_test {
namespace {

// Only the city and state vary; street, postal code and tax id are the same for each company, so
// the detail panes have an address and a tax number to draw.
OrganizationSummary Company(std::string id, std::string name, std::string city, std::string state,
                            std::vector<OrganizationRole> roles = {}) {
  OrganizationSummary organization = OrganizationOf(std::move(id), std::move(name), std::move(roles));
  OrganizationAddress address;
  address.Line1 = "400 E Bay St";
  address.City = std::move(city);
  address.State = std::move(state);
  address.PostalCode = "31401";
  address.Country = "US";
  organization.Address = address;
  organization.TaxId = "58-2039911";
  return organization;
}

// `minutes` sets the time left and also the end of the phone number: for 425, 425 % 90 = 65, so
// the number ends in 0165. With `sub` set, the driver is marked as subcontracted and the
// organization gets the Vendor role, which keeps the two in step.
DriverRow Driver(std::string id, std::string first, std::string last, std::string cdl, std::string endorse,
                 int minutes, bool sub = false) {
  HaulvaneDriver driver;
  // id, first and last are copied and not moved, because the contact and the organization further
  // down are built from them again.
  driver.OrganizationId = id;
  driver.First = first;
  driver.Last = last;
  driver.Cdl = std::move(cdl);
  driver.Endorsements = std::move(endorse);
  driver.TripsPerDay = 4;
  driver.Subcontracted = sub;
  driver.DomicileLocode = "USSAV";
  // The contact id is derived from the driver id, D1 giving C-D1. A test that fills
  // FakeDrivers::people has to use the same key.
  driver.ContactId = "C-" + id;
  DriverRow row;
  row.Driver = driver;
  row.Organization = Company(id, first + " " + last, "Savannah", "GA",
                             sub ? std::vector{OrganizationRole::Vendor} : std::vector<OrganizationRole>{});
  row.Domicile = "Savannah";
  row.MinutesLeft = minutes;
  row.Contact = ContactOf("C-" + id, first + " " + last, "+1 912 555 01" + std::to_string(minutes % 90));
  return row;
}

// Four rows, each in its own state: one with a trip, one subcontracted with lapsed insurance, one
// off today without endorsements, and one whose organization is missing.
std::vector<DriverRow> Drivers() {
  DriverRow okafor = Driver("D1", "Jane", "Okafor", "GA-D1183302", "Hazmat \u00b7 Tanker", 425);
  Trip trip;
  trip.OrderRef = "ORD-2041";
  trip.Seq = 1;
  trip.Date = base::DateOnly(2026, 3, 9);
  trip.Start = base::TimeOnly(7, 30);
  trip.End = base::TimeOnly(10, 0);
  okafor.Trips = ListOf(std::vector<Trip>{trip});
  DriverRow ruiz = Driver("D2", "Sam", "Ruiz", "GA-R5520017", "Reefer", 0, true);
  ruiz.Driver->TradingName = "Ruiz Trucking LLC";
  ruiz.Driver->Insurer = "Harbor Mutual";
  ruiz.Driver->InsuranceExpiry = base::DateOnly(2026, 1, 31);
  // The flag is set by hand. Nothing here works it out from the expiry date above, so the two have
  // to be changed together.
  ruiz.InsuranceLapsed = true;
  DriverRow chen = Driver("D3", "Wei", "Chen", "SC-C0093321", "", 660);
  chen.OffToday = true;
  DriverRow orphan = Driver("D4", "Ama", "Boateng", "GA-B7781100", "Hazmat", 300);
  // Only the organization record goes. The driver keeps its OrganizationId, so the row refers to
  // an organization that was not found.
  orphan.Organization.reset();
  return {okafor, ruiz, chen, orphan};
}

// GoogleTest builds a new fixture for each test, so rows and recorded calls do not carry over from
// one picture to the next.
class PartiesPicturesTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeDrivers> drivers = std::make_shared<FakeDrivers>();
  std::shared_ptr<FakeLines> lines = std::make_shared<FakeLines>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
};

TEST_F(PartiesPicturesTest, Drivers) {
  drivers->rows = Drivers();
  auto page = std::make_shared<DriversPage>(drivers, drivers);
  page->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  const auto& list = page->View()->List();
  // The items exist only after the requery above. Index 1 takes the second of the loaded rows, so
  // its details are in the picture too.
  list->SetSelectedItem(list->Items().at(1));
  SavePage(page, "haulvane-drivers.png");

  // The editor reads these while loading, so they are set before LoadAsync. The ids must agree:
  // the row's organization D1 is the key in `contacts`, and its contact C-D1 is the key in
  // `people`.
  drivers->organizations = {Company("D1", "Jane Okafor", "Savannah", "GA"),
                            Company("O2", "Ruiz Trucking LLC", "Pooler", "GA")};
  drivers->contacts["D1"] = {ChoiceOf("C-D1", "Jane Okafor", "Driver")};
  drivers->people["C-D1"] = ContactOf("C-D1", "Jane Okafor", "+1 912 555 0101", "jane@okafor.example");
  drivers->places = {PlaceOf("USSAV", "Savannah"), PlaceOf("USCHS", "Charleston")};
  auto editor = std::make_shared<DriverEditorPage>(drivers, Drivers()[0], false, drivers);
  editor->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  SavePage(editor, "haulvane-driver-editor.png");

  // An empty row opens the editor for a new driver.
  auto fresh = std::make_shared<DriverEditorPage>(drivers, std::nullopt, false, drivers);
  fresh->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, fresh->LoadAsync()), nullptr);
  fresh->Text("first")->SetText("Kofi");
  fresh->Text("last")->SetText("Mensah");
  tirsane::UiScene scene;
  // The page is attached to the scene before the question is asked, so that the dialog has a scene
  // to open in and is counted in scene.Dialogs() below.
  Attach(scene, fresh);
  markup::RecordFormAdd add;
  add.Label = "New organization\u2026";
  add.TakesLabel = "Full name";
  fresh->AskNewOrganization(&add);
  ASSERT_EQ(scene.Dialogs().size(), 1u);
  // Saved through the scene and not with SavePage, because the dialog is not part of the page.
  SaveScene(scene, "haulvane-driver-new-organization.png");
}

TEST_F(PartiesPicturesTest, ShippingLines) {
  OrganizationSummary maersk =
      Company("L1", "A.P. Moller - Maersk A/S", "Charlotte", "NC", {OrganizationRole::Vendor});
  maersk.TradingName = "Maersk";
  ShippingLineRow first;
  // The optional has to hold a line before the arrow can be used to fill its fields.
  first.Line = ShippingLine{};
  first.Line->OrganizationId = "L1";
  first.Line->Scac = "MAEU";
  first.Organization = maersk;
  first.DeskContact = ContactOf("C1", "Ana Silva", "+1 704 555 0142", "import.desk@maersk.example");
  first.Terminals = std::make_shared<std::vector<base::wire::NullableText>>(
      std::vector<base::wire::NullableText>{"Pier 400", "Garden City"});
  ShippingLineRow second = first;
  second.Line->OrganizationId = "L2";
  second.Line->Scac = "HLCU";
  second.Organization = Company("L2", "Hapag-Lloyd AG", "Piscataway", "NJ");
  second.DeskContactStale = true;
  // Copying a row copies the pointer to its terminals, not the vector. The second row therefore
  // gets a new empty vector; clearing the shared one would empty the first row as well.
  second.Terminals = std::make_shared<std::vector<base::wire::NullableText>>();
  ShippingLineRow third = first;
  third.Line->OrganizationId = "L3";
  third.Line->Scac = "ONEY";
  third.Organization.reset();
  third.DeskContact.reset();
  lines->rows = {first, second, third};
  auto page = std::make_shared<ShippingLinesPage>(lines, lines);
  page->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  const auto& list = page->View()->List();
  list->SetSelectedItem(list->Items().at(1));
  SavePage(page, "haulvane-shipping-lines.png");

  lines->organizations = {maersk};
  lines->desks["L1"] = {ChoiceOf("C1", "Ana Silva", "Import desk")};
  lines->reach["C1"] = ContactReach{"+1 704 555 0142", "import.desk@maersk.example"};
  auto editor = std::make_shared<ShippingLineEditorPage>(lines, first, lines);
  editor->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  // The two 20GP tiers, days 1 to 5 and day 5 onwards, both cover day 5 and so break the tier
  // rule. The 40HC tier stands alone in its size and does not clash with them.
  std::vector<markup::CollectionTab::Line> tiers{
      {{"sizeGroup", "20GP"}, {"fromDay", "1"}, {"toDay", "5"}, {"dailyRate", "75.00"}},
      {{"sizeGroup", "20GP"}, {"fromDay", "5"}, {"toDay", ""}, {"dailyRate", "150.00"}},
      {{"sizeGroup", "40HC"}, {"fromDay", "1"}, {"toDay", ""}, {"dailyRate", "125.00"}}};
  editor->PerDiem()->Show(&tiers);
  // The test raises Changed itself after Show, before it asks whether the rule is broken.
  editor->PerDiem()->Changed.Invoke();
  const auto labels = editor->Form()->Frame()->TabLabels();
  // The tab is found by its label, so the picture does not depend on the order of tabs in the form
  // contract.
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i] == "Per diem") editor->Form()->Frame()->Tabs()->SetSelectedIndex(static_cast<int>(i));
  // Checked before saving, so the picture is written only when the editor really shows the broken
  // rule.
  ASSERT_TRUE(editor->PerDiem()->RuleBroken());
  SavePage(editor, "haulvane-shipping-line-editor.png");
}

}  // namespace
}  // namespace haulvane_parties_test
