/*
 * Covers the driver list page, the adapter that turns a driver row into texts, and the driver
 * editor, with FakeDrivers behind their ports. Adapter tests work on rows alone. Page tests fill
 * the fake, load through Page() and then raise frame events; tasks the page starts arrive through
 * its Working event and are run to the end with RunOn. The editor fixture builds on the page
 * fixture and adds organisations, contacts and places before it loads an editor. Several tests
 * also check the order of the calls the fake recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/contracts/RecordFormOptions.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/parties/DriverEditorPage.h"
#include "modules/haulvane/screens/parties/DriversPage.h"
#include "modules/haulvane/screens/parties/NewOrganization.h"
#include "modules/haulvane/screens/parties/PartiesFakes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_parties_test {
namespace {

// The id goes into the driver's OrganizationId, which identifies the driver in these tests.
// Leaving out the organization makes a driver whose organisation record is missing, even though
// the driver still points to it by id.
DriverRow DriverOf(std::string id, std::string first, std::string last,
                   std::optional<OrganizationSummary> organization = std::nullopt) {
  HaulvaneDriver driver;
  driver.OrganizationId = std::move(id);
  driver.First = std::move(first);
  driver.Last = std::move(last);
  DriverRow row;
  row.Driver = driver;
  row.Organization = std::move(organization);
  row.Domicile = "Savannah";
  row.MinutesLeft = 425;
  return row;
}

Trip TripOf(std::string order, int seq) {
  Trip trip;
  trip.OrderRef = std::move(order);
  trip.Seq = seq;
  return trip;
}

class DriversPageTest : public ::testing::Test {
 protected:
  // Loads what the fake holds at the moment of the call, so a test sets rows or a failure
  // beforehand. A null result from RunOn means the load did not fault.
  std::shared_ptr<DriversPage> Page() {
    auto page = std::make_shared<DriversPage>(drivers, drivers);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    EXPECT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
    return page;
  }
  static void Select(const DriversPage& page, std::size_t index) {
    const auto& list = page.View()->List();
    list->SetSelectedItem(list->Items().at(index));
  }

  std::shared_ptr<FakeDrivers> drivers = std::make_shared<FakeDrivers>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  DriversPage::DriverRecords records;
};

TEST_F(DriversPageTest, NamesInitialsAndMissingOrganisations) {
  DriverRow okafor = DriverOf("D1", "Jane", "Okafor", OrganizationOf("D1", "Jane Okafor"));
  EXPECT_EQ(records.Cell(okafor, "name"), "J. Okafor");
  // The first letter takes two bytes in UTF-8, so the initial has to be cut as a whole character;
  // taking one byte would give broken text.
  DriverRow ewe = DriverOf("D2", "\u00c9we", "Mensah", OrganizationOf("D2", "\u00c9we Mensah"));
  EXPECT_EQ(records.Cell(ewe, "name"), "\u00c9. Mensah");
  // The organisation's name is the display name, but without a first name there is no initial.
  DriverRow single = DriverOf("D3", "", "Okafor", OrganizationOf("D3", "Okafor Haulage LLC"));
  EXPECT_EQ(records.Cell(single, "name"), "Okafor Haulage LLC");
  DriverRow traded = okafor;
  traded.Driver->TradingName = "Quick Boxes";
  EXPECT_EQ(records.Cell(traded, "name"), "Quick Boxes");
  // This pair carries the key of a cell and shows its text; the pairs below have just a label and
  // are answered by that label.
  markup::MainViewPair trading{"Trading name", std::string("name")};
  EXPECT_EQ(records.Pair(traded, trading), "Quick Boxes");

  // No organisation is attached, so the values checked here turn into dashes, the status is
  // missing and the address has no lines. The registered name falls back to the driver's first and
  // last name.
  const DriverRow orphan = DriverOf("D4", "Sam", "Ruiz");
  EXPECT_EQ(records.Cell(orphan, "status"), "\u2014");
  EXPECT_EQ(records.Cell(orphan, "tax"), "\u2014");
  EXPECT_EQ(records.Cell(orphan, "registered"), "Sam Ruiz");
  EXPECT_EQ(records.Pair(orphan, {"Roles"}), "\u2014");
  EXPECT_EQ(records.Pair(orphan, {"Vendor role"}), "Not added");
  EXPECT_EQ(records.Pair(orphan, {"Full name"}), "Sam Ruiz");
  EXPECT_EQ(records.Status(orphan), std::nullopt);
  markup::MainViewSection address;
  address.Label = "Address";
  EXPECT_TRUE(records.SectionLines(orphan, address).empty());

  OrganizationSummary vendor =
      OrganizationOf("D5", "Ruiz Trucking", {OrganizationRole::Customer, OrganizationRole::Vendor});
  OrganizationAddress at;
  at.Line1 = "12 Bay St";
  // The second line holds just spaces and must be left out, so the address has three lines; city,
  // state and postal code share one.
  at.Line2 = "  ";
  at.City = "Savannah";
  at.State = "GA";
  at.PostalCode = "31401";
  at.Country = "US";
  vendor.Address = at;
  const DriverRow placed = DriverOf("D5", "Sam", "Ruiz", vendor);
  EXPECT_EQ(records.Pair(placed, {"Roles"}), "Customer \u00b7 Vendor");
  EXPECT_EQ(records.Pair(placed, {"Vendor role"}), "On the base contract");
  EXPECT_EQ(records.SectionLines(placed, address),
            (std::vector<std::string>{"12 Bay St", "Savannah, GA 31401", "US"}));
  EXPECT_EQ(records.Status(placed), "Active");
  EXPECT_THROW(records.Cell(placed, "Name"), base::ArgumentOutOfRangeException);
}

TEST_F(DriversPageTest, HoursSummaryAndTrips) {
  DriverRow row = DriverOf("D1", "Jane", "Okafor");
  // Zero minutes is still a figure and prints as 0h 00m left. It is the OffToday flag, set below,
  // that replaces the figure with words.
  row.MinutesLeft = 0;
  EXPECT_EQ(records.Cell(row, "hours"), "0h 00m left");
  EXPECT_EQ(records.Summary(row), "On payroll. Savannah \u00b7 \u2014 \u00b7 0h 00m left.");
  row.OffToday = true;
  row.Driver->Subcontracted = true;
  row.Driver->Endorsements = "Hazmat";
  EXPECT_EQ(records.Cell(row, "hours"), "off today");
  EXPECT_EQ(records.Cell(row, "offDutyOn"), "today");
  EXPECT_EQ(
      records.Summary(row),
      "Subcontractor \u2014 a vendor you hire to do your moves. Savannah \u00b7 Hazmat \u00b7 off today.");
  EXPECT_EQ(records.Cell(row, "subCell"), "Subcontractor \u00b7 Vendor");

  // An empty insurer counts as missing and shows a dash, but the expiry date after it is still
  // printed.
  row.Driver->Insurer = "";
  row.Driver->InsuranceExpiry = base::DateOnly(2026, 3, 7);
  EXPECT_EQ(records.Cell(row, "insurance"), "\u2014, expires 7 Mar 2026");

  Trip dated = TripOf("ORD-7", 2);
  dated.Date = base::DateOnly(2026, 3, 9);
  row.Trips = ListOf(std::vector<Trip>{TripOf("ORD-5", 1), dated});
  markup::MainViewSection trips;
  trips.Label = "Trips";
  const auto rows = records.SectionRows(row, trips);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"ORD-5 \u00b7 Trip 1", "Pending", "\u2014"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"ORD-7 \u00b7 Trip 2", "Pending", "9 Mar \u2014"}));
  EXPECT_EQ(records.Derived("subcontracted", {tirsane::Item(row), tirsane::Item(DriverOf("D2", "A", "B"))}),
            "1");
  EXPECT_EQ(records.Derived("payroll", {tirsane::Item(row), tirsane::Item(DriverOf("D2", "A", "B"))}), "1");
}

TEST_F(DriversPageTest, RefusalsOfTheRowActions) {
  markup::MainViewAction remove;
  remove.Name = "delete";
  DriverRow row = DriverOf("D1", "Jane", "Okafor");
  EXPECT_EQ(records.Refusal(row, remove), std::nullopt);
  EXPECT_TRUE(records.CanBulk(row, "delete"));
  // The noun and the verb both follow the count: one trip names, two trips name. Trips block the
  // bulk delete too, but not the bulk clear.
  row.Trips = ListOf(std::vector<Trip>{TripOf("ORD-1", 1)});
  EXPECT_EQ(records.Refusal(row, remove), "1 trip names this driver. A driver on a trip cannot be deleted.");
  row.Trips = ListOf(std::vector<Trip>{TripOf("ORD-1", 1), TripOf("ORD-2", 1)});
  EXPECT_EQ(records.Refusal(row, remove), "2 trips name this driver. A driver on a trip cannot be deleted.");
  EXPECT_FALSE(records.CanBulk(row, "delete"));
  EXPECT_TRUE(records.CanBulk(row, "clear"));

  markup::MainViewAction vendor;
  vendor.Name = "action-1";
  DriverRow payroll = DriverOf("D2", "Sam", "Ruiz");
  EXPECT_EQ(records.Refusal(payroll, vendor), std::nullopt);
  EXPECT_EQ(records.ActionLabel(payroll, vendor), "Enable as subcontractor");
  DriverRow lapsed = payroll;
  lapsed.Driver->Subcontracted = true;
  lapsed.InsuranceLapsed = true;
  EXPECT_EQ(records.ActionLabel(lapsed, vendor), "Open vendor account");
  // The action carries no refusal texts yet, so even a lapsed subcontractor gets the general
  // NotLinked answer.
  EXPECT_EQ(records.Refusal(lapsed, vendor), DriversPage::DriverRecords::NotLinked);
  // A text registered under "lapsed" takes the place of NotLinked. Inside it, {insuranceExpiry} is
  // replaced, with a dash while the date is unset; {broker}, {insuranceExpiry_2}, the accented
  // name and the empty braces are not known and have to stay as written.
  vendor.Refusals = {
      {"lapsed", "Lapsed {insuranceExpiry}; call {broker}. {insuranceExpiry_2} {\u00e9t\u00e9} {}"}};
  EXPECT_EQ(records.Refusal(lapsed, vendor),
            "Lapsed \u2014; call {broker}. {insuranceExpiry_2} {\u00e9t\u00e9} {}");
  lapsed.Driver->InsuranceExpiry = base::DateOnly(2026, 3, 7);
  EXPECT_EQ(records.Refusal(lapsed, vendor),
            "Lapsed 7 Mar 2026; call {broker}. {insuranceExpiry_2} {\u00e9t\u00e9} {}");
  // The replacement is not scanned again.
  EXPECT_EQ(DriversPage::DriverRecords::FillPlaceholders("{insuranceExpiry}{insuranceExpiry}", lapsed),
            "7 Mar 20267 Mar 2026");
  DriverRow current = lapsed;
  // The lapsed text is bound to the flag and not to the date: with the flag off, the answer is
  // NotLinked although the expiry date is still set.
  current.InsuranceLapsed = false;
  EXPECT_EQ(records.Refusal(current, vendor), DriversPage::DriverRecords::NotLinked);

  markup::MainViewAction duty;
  duty.Name = "action-2";
  EXPECT_EQ(records.ActionLabel(payroll, duty), "Off today");
  payroll.OffToday = true;
  EXPECT_EQ(records.ActionLabel(payroll, duty), "Back on duty");
}

TEST_F(DriversPageTest, AFailedLoadBlocksCreatingUntilOneSucceeds) {
  drivers->rows = {DriverOf("D1", "Jane", "Okafor")};
  // A listFailure is used up by one load: after the second failure below, a further requery
  // succeeds without a reset. The page catches this kind and turns it into a notice, so Page()
  // still sees a task that did not fault.
  drivers->listFailure = std::make_exception_ptr(AccountingNotComposedException());
  auto page = Page();
  const auto& frame = page->View()->Frame();
  EXPECT_TRUE(page->View()->List()->Items().empty());
  EXPECT_EQ(page->View()->List()->EmptyMessage(), DriversPage::AccountingMissing);
  ASSERT_TRUE(page->ShownNotice());
  EXPECT_EQ(*page->ShownNotice(), (ListPage::Notice{"Accounting not composed", DriversPage::AccountingMissing,
                                                    tirsane::InfoBarSeverity::Warning}));
  ASSERT_NE(frame->PrimaryButton(), nullptr);
  EXPECT_FALSE(frame->PrimaryButton()->IsEnabled());
  int requests = 0;
  auto sub =
      page->EditorRequested.SubscribeScoped([&](const std::optional<DriverRow>&, bool) { ++requests; });
  // The event is raised directly, past the disabled button, so the page itself has to ignore the
  // request while its last load has failed.
  frame->PrimaryInvoked.Invoke();
  EXPECT_EQ(requests, 0);

  // A second, different failure replaces the text of the notice, while the title stays the same.
  drivers->listFailure = Unreachable("The install did not answer.");
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->ShownNotice()->Text, "The install did not answer.");
  EXPECT_EQ(page->ShownNotice()->Title, "Accounting not composed");

  // A load that succeeds clears the notice and unlocks creating again. The request ignored earlier
  // is not replayed, so the count ends at one.
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->List()->Items().size(), 1u);
  EXPECT_FALSE(page->ShownNotice());
  EXPECT_TRUE(frame->PrimaryButton()->IsEnabled());
  frame->PrimaryInvoked.Invoke();
  EXPECT_EQ(requests, 1);

  // Another failure faults the load.
  drivers->listFailure = std::make_exception_ptr(base::InvalidOperationException("broken"));
  EXPECT_NE(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
}

TEST_F(DriversPageTest, WithoutPortsNothingIsListed) {
  DriversPage page(nullptr, nullptr);
  EXPECT_EQ(page.View()->List()->EmptyMessage(),
            "No database is connected, so there are no drivers to list.");
  // With the first port alone the page counts as connected, so the message speaks of an empty list
  // although nothing has been loaded.
  DriversPage composed(drivers, nullptr);
  EXPECT_EQ(composed.View()->List()->EmptyMessage(), "No driver yet.");
}

TEST_F(DriversPageTest, ActionsDeleteAtOnceToggleAndOpenTheEditor) {
  DriverRow payroll = DriverOf("D1", "Jane", "Okafor");
  DriverRow sub = DriverOf("D2", "Sam", "Ruiz");
  sub.Driver->Subcontracted = true;
  drivers->rows = {payroll, sub};
  auto page = Page();
  std::vector<base::Task<>> work;
  auto working = page->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  std::vector<std::pair<std::optional<DriverRow>, bool>> requests;
  auto editing =
      page->EditorRequested.SubscribeScoped([&](const std::optional<DriverRow>& row, bool subcontract) {
        requests.emplace_back(row, subcontract);
      });
  const auto& frame = page->View()->Frame();

  frame->ActionInvoked.Invoke("delete");
  EXPECT_TRUE(work.empty());
  Select(*page, 0);
  // Three actions are raised but two requests are expected. On the payroll driver, action-1 opens
  // the editor in subcontract mode and edit opens it plainly; on D2, already a subcontractor,
  // action-1 is refused and opens nothing.
  frame->ActionInvoked.Invoke("action-1");
  frame->ActionInvoked.Invoke("edit");
  Select(*page, 1);
  frame->ActionInvoked.Invoke("action-1");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].first, payroll);
  EXPECT_TRUE(requests[0].second);
  EXPECT_FALSE(requests[1].second);

  drivers->calls.clear();
  // No dialog stands between the action and the delete, so the task exists right after the event.
  // A refused delete does not reload, hence the lone Delete call, and the reason goes to the rule
  // note.
  drivers->deleteRefusal = "D2 is on a settlement run.";
  frame->ActionInvoked.Invoke("delete");
  ASSERT_EQ(work.size(), 1u);
  EXPECT_EQ(page->OpenDialog(), nullptr);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(drivers->calls, std::vector<std::string>{"Delete(D2)"});
  EXPECT_EQ(frame->RuleNote()->Text(), "D2 is on a settlement run.");

  drivers->deleteRefusal.reset();
  drivers->calls.clear();
  frame->ActionInvoked.Invoke("delete");
  ASSERT_EQ(work.size(), 2u);
  ASSERT_EQ(RunOn(*dispatcher, work[1]), nullptr);
  // The fake's delete leaves its rows alone, so D2 is at index 1 again after the reload. Both the
  // delete and the duty toggle are followed by a List call when they succeed.
  Select(*page, 1);
  frame->ActionInvoked.Invoke("action-2");
  ASSERT_EQ(work.size(), 3u);
  ASSERT_EQ(RunOn(*dispatcher, work[2]), nullptr);
  EXPECT_EQ(drivers->calls, (std::vector<std::string>{"Delete(D2)", "List", "ToggleOffToday(D2)", "List"}));
}

TEST_F(DriversPageTest, OnlyTheLatestLoadIsShown) {
  auto page = Page();
  // The first load is finished before hold is set, so held[0] and held[1] belong to the two
  // requeries started here.
  drivers->hold = true;
  auto first = page->RequeryAsync();
  auto second = page->RequeryAsync();
  // The later request is answered first with one row, then the earlier one with two. The late
  // answer must be dropped, so the list stays at one row, and its task still ends without a fault.
  drivers->held[1].SetResult(ListOf(std::vector<DriverRow>{DriverOf("D2", "Sam", "Ruiz")}));
  ASSERT_EQ(RunOn(*dispatcher, second), nullptr);
  drivers->held[0].SetResult(
      ListOf(std::vector<DriverRow>{DriverOf("D1", "A", "B"), DriverOf("D3", "C", "D")}));
  ASSERT_EQ(RunOn(*dispatcher, first), nullptr);
  EXPECT_EQ(page->View()->List()->Items().size(), 1u);
}

class DriverEditorTest : public DriversPageTest {
 protected:
  // The seed data carries the cases: D1 offers contacts C1 and C2, O2 offers C2 alone, and just C1
  // has details stored, so picking C2 leaves phone and email as dashes. It is set before
  // LoadAsync, which reads it.
  std::shared_ptr<DriverEditorPage> Editor(std::optional<DriverRow> row, bool subcontract = false) {
    drivers->organizations = {OrganizationOf("D1", "Jane Okafor"), OrganizationOf("O2", "Ruiz Trucking")};
    drivers->organizations[1].TaxId = "58-1234567";
    drivers->contacts["D1"] = {ChoiceOf("C1", "Jane Okafor", "Driver"),
                               ChoiceOf("C2", "Ade Okafor", "Dispatch")};
    drivers->contacts["O2"] = {ChoiceOf("C2", "Ade Okafor", "Dispatch")};
    drivers->people["C1"] = ContactOf("C1", "Jane Okafor", "+1 912 555 0101", "jane@okafor.test");
    drivers->places = {PlaceOf("USSAV", "Savannah"), PlaceOf("USCHS", "Charleston")};
    auto editor = std::make_shared<DriverEditorPage>(drivers, std::move(row), subcontract, drivers);
    editor->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*editor, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }
  DriverRow Okafor() {
    DriverRow row = DriverOf("D1", "Jane", "Okafor", OrganizationOf("D1", "Jane Okafor"));
    row.Driver->ContactId = "C1";
    row.Driver->DomicileLocode = "USSAV";
    row.Driver->TripsPerDay = 4;
    row.Driver->Endorsements = "Hazmat";
    return row;
  }
};

TEST_F(DriverEditorTest, PortsAreCheckedCommandsFirst) {
  try {
    // Both ports are null, so the message tells which check ran first; that is why the exception
    // is caught and its text read instead of using EXPECT_THROW.
    DriverEditorPage page(nullptr, std::nullopt, false, nullptr);
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("writes go through IDriverCommands"), std::string::npos);
  }
  EXPECT_THROW(DriverEditorPage(nullptr, std::nullopt, false, drivers), base::ArgumentNullException);
}

TEST_F(DriverEditorTest, ANewDriver) {
  auto editor = Editor(std::nullopt);
  // Without an organisation there is nothing to list contacts for, so neither ContactChoices nor
  // Contact may be called.
  EXPECT_EQ(drivers->calls, (std::vector<std::string>{"OrganizationChoices(none)", "PlaceChoices"}));
  EXPECT_EQ(editor->HeaderTitle(), "New driver");
  EXPECT_EQ(editor->HeaderState(), "New");
  EXPECT_TRUE(editor->Contact()->Rows().empty());
  EXPECT_EQ(editor->Subcontracted()->SelectedItem(), DriverEditorPage::Payroll);
  EXPECT_EQ(editor->Text("first")->Text(), "");
  EXPECT_EQ(editor->ReadOnlyField("Tax ID")->Text(), "\u2014");
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "\u2014");
  // Filling in the defaults during the load must not count as an edit, or an untouched form would
  // look as if it had unsaved changes.
  EXPECT_FALSE(editor->Form()->Frame()->IsDirty());
  const DriverDraft draft = editor->Read();
  EXPECT_TRUE(draft.IsNew);
  EXPECT_FALSE(draft.Subcontracted);
  EXPECT_EQ(draft.OrganizationId, std::nullopt);
}

TEST_F(DriverEditorTest, AnExistingDriverFillsAndReadsBack) {
  DriverRow orphan = Okafor();
  // Just the organisation record is removed; the driver keeps its OrganizationId D1, so the
  // lookups still ask for D1 and the draft still returns it.
  orphan.Organization.reset();
  auto editor = Editor(orphan);
  EXPECT_EQ(drivers->calls, (std::vector<std::string>{"OrganizationChoices(D1)", "ContactChoices(D1)",
                                                      "PlaceChoices", "Contact(C1)"}));
  EXPECT_EQ(editor->HeaderTitle(), "Jane Okafor");
  EXPECT_EQ(editor->HeaderState(), "Not in Accounting");
  EXPECT_EQ(editor->ReadOnlyField("Tax ID")->Text(), "\u2014");
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "+1 912 555 0101");
  EXPECT_EQ(editor->ReadOnlyField("Email")->Text(), "jane@okafor.test");
  EXPECT_EQ(editor->ReadOnlyField("Mobile")->Text(), "\u2014");
  const DriverDraft draft = editor->Read();
  EXPECT_EQ(draft.OrganizationId, "D1");
  EXPECT_EQ(draft.ContactId, "C1");
  EXPECT_EQ(draft.DomicileLocode, "USSAV");
  EXPECT_EQ(draft.TripsPerDay, "4");
  EXPECT_EQ(draft.Endorsements, "Hazmat");
  EXPECT_FALSE(draft.IsNew);
  EXPECT_FALSE(editor->Form()->Frame()->IsDirty());
}

TEST_F(DriverEditorTest, SubcontractModeOpensWithTheChangeUnsaved) {
  auto editor = Editor(Okafor(), true);
  EXPECT_EQ(editor->Subcontracted()->SelectedItem(), DriverEditorPage::Subcontractor);
  // The tab is found by its label, so the test survives a new order of tabs. A negative index has
  // to be ruled out before the cast to an unsigned type.
  const auto labels = editor->Form()->Frame()->TabLabels();
  const int selected = editor->Form()->Frame()->Tabs()->SelectedIndex();
  ASSERT_GE(selected, 0);
  EXPECT_EQ(labels.at(static_cast<std::size_t>(selected)), "Subcontractor");
  EXPECT_TRUE(editor->Form()->Frame()->IsDirty());
  EXPECT_TRUE(editor->Read().Subcontracted);

  tirsane::UiScene scene;
  // RequestBack on a changed form asks in a dialog first, so the editor needs a scene to show it
  // and Closed must not fire yet.
  Attach(scene, editor);
  bool closed = false;
  auto sub = editor->Closed.SubscribeScoped([&](bool) { closed = true; });
  editor->Form()->Frame()->RequestBack();
  EXPECT_FALSE(closed);
  EXPECT_EQ(scene.Dialogs().size(), 1u);
}

TEST_F(DriverEditorTest, TheAddDialogTakesANewOrganisation) {
  auto editor = Editor(std::nullopt);
  markup::RecordFormAdd add;
  add.Label = "New organization\u2026";
  EXPECT_THROW(editor->AskNewOrganization(nullptr), base::ArgumentNullException);
  auto dialog = editor->AskNewOrganization(&add);
  auto box = std::dynamic_pointer_cast<tirsane::TextBox>(dialog->Content());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Text(), "");
  EXPECT_EQ(box->Placeholder(), "Full name");
  EXPECT_EQ(dialog->Title(), "New organization\u2026");
  ASSERT_EQ(dialog->Buttons().size(), 2u);
  const auto& confirm = dialog->Buttons()[1];
  // Confirm follows the text: an empty box and one with just spaces keep it disabled, while a name
  // with spaces around it enables it.
  EXPECT_FALSE(confirm->IsEnabled());
  box->SetText("   ");
  EXPECT_FALSE(confirm->IsEnabled());
  box->SetText(" Okafor Freight ");
  EXPECT_TRUE(confirm->IsEnabled());

  // The dialog offers the names typed in the form, trimmed and joined: " Jane " and "Okafor " give
  // "Jane Okafor". With that text confirm is enabled from the start, and TakesLabel replaces the
  // default placeholder.
  editor->Text("first")->SetText(" Jane ");
  editor->Text("last")->SetText("Okafor ");
  add.TakesLabel = "Registered name";
  auto prefilled = editor->AskNewOrganization(&add);
  auto named = std::dynamic_pointer_cast<tirsane::TextBox>(prefilled->Content());
  EXPECT_EQ(named->Text(), "Jane Okafor");
  EXPECT_EQ(named->Placeholder(), "Registered name");
  EXPECT_TRUE(prefilled->Buttons()[1]->IsEnabled());

  std::vector<base::Task<>> work;
  auto working = editor->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  box->SetText(" Okafor Freight ");
  // The first dialog is confirmed and another new name is picked right after it. Both use the same
  // id, so the second has to replace the first; two rows with that id would make the selection
  // ambiguous.
  confirm->Clicked.Invoke();
  editor->PickNewOrganization("Okafor Haulage");
  std::size_t fresh = 0;
  for (const auto& row : editor->Organization()->Rows())
    if (tirsane::LookupBox::FieldOf(row, "_id") == NewOrganization::Id) {
      ++fresh;
      EXPECT_EQ(tirsane::LookupBox::FieldOf(row, "registeredName"), "Okafor Haulage (new)");
    }
  EXPECT_EQ(fresh, 1u);
  EXPECT_EQ(editor->Organization()->SelectedId(), NewOrganization::Id);
  EXPECT_FALSE(work.empty());
  for (const auto& task : work) ASSERT_EQ(RunOn(*dispatcher, task), nullptr);
  DriverDraft draft = editor->Read();
  // The id of the new row is a marker inside the page and must not reach the draft, which carries
  // the typed name instead.
  EXPECT_EQ(draft.OrganizationId, std::nullopt);
  EXPECT_EQ(draft.NewOrganizationName, "Okafor Haulage");

  // Another organisation forgets the typed name; the "(new)" record stays but names nothing now.
  editor->Organization()->SetSelectedIndex(editor->Organization()->Resolve("O2"));
  ASSERT_EQ(RunOn(*dispatcher, work.back()), nullptr);
  EXPECT_EQ(editor->PendingOrganization(), std::nullopt);
  EXPECT_EQ(editor->ReadOnlyField("Tax ID")->Text(), "58-1234567");
  editor->Organization()->SetSelectedIndex(editor->Organization()->Resolve(NewOrganization::Id));
  ASSERT_EQ(RunOn(*dispatcher, work.back()), nullptr);
  draft = editor->Read();
  EXPECT_EQ(draft.OrganizationId, std::nullopt);
  EXPECT_EQ(draft.NewOrganizationName, std::nullopt);
}

TEST_F(DriverEditorTest, AnotherOrganisationKeepsOrClearsTheContact) {
  auto editor = Editor(Okafor());
  std::vector<base::Task<>> work;
  auto working = editor->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  // A choice made in the lookup starts a task for the contact's details. C2 has none stored, so
  // the phone from C1 has to be cleared and not left over.
  editor->Contact()->SetSelectedIndex(editor->Contact()->Resolve("C2"));
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "\u2014");
  // O2 lists C2 as well, so the chosen contact is kept across the change.
  editor->Organization()->SetSelectedIndex(editor->Organization()->Resolve("O2"));
  ASSERT_EQ(work.size(), 2u);
  ASSERT_EQ(RunOn(*dispatcher, work[1]), nullptr);
  EXPECT_EQ(editor->Contact()->SelectedId(), "C2");
  // Once D1 has no contacts, going back to it leaves nothing that matches C2, so the selection and
  // the contact's details are cleared.
  drivers->contacts["D1"] = {};
  editor->Organization()->SetSelectedIndex(editor->Organization()->Resolve("D1"));
  ASSERT_EQ(RunOn(*dispatcher, work.back()), nullptr);
  EXPECT_EQ(editor->Contact()->SelectedIndex(), -1);
  EXPECT_EQ(editor->Contact()->SelectedId(), std::nullopt);
  EXPECT_EQ(editor->ReadOnlyField("Email")->Text(), "\u2014");
  // The page's own writes to the contact lookup started nothing.
  EXPECT_EQ(work.size(), 3u);
}

TEST_F(DriverEditorTest, ARefusedSaveThatCreatedTheOrganisation) {
  auto editor = Editor(std::nullopt);
  editor->PickNewOrganization("  Okafor Freight ");
  DriverSaved refused;
  // The save is refused, yet the organisation was created on the way. The editor has to keep the
  // new id, because a second save by name would ask for the same organisation again.
  refused.Refusal = "CDL is required.";
  refused.CreatedOrganizationId = "O9";
  drivers->answer = refused;
  std::vector<base::Task<>> work;
  auto working = editor->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  bool closed = false;
  auto closing = editor->Closed.SubscribeScoped([&](bool) { closed = true; });
  editor->Form()->Frame()->SaveRequested.Invoke();
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_FALSE(closed);
  EXPECT_EQ(drivers->saved.at(0).NewOrganizationName, "Okafor Freight");
  EXPECT_EQ(editor->LastRefusal(), "CDL is required.");
  // The temporary row gives way to one with the id O9, and its text no longer has the "(new)"
  // ending. Swapping it must not start another task, which the work count below confirms.
  EXPECT_EQ(editor->Organization()->SelectedId(), "O9");
  EXPECT_EQ(editor->Organization()->Resolve(NewOrganization::Id), -1);
  EXPECT_EQ(editor->Organization()->SelectedItem(), "Okafor Freight");
  EXPECT_EQ(editor->PendingOrganization(), std::nullopt);
  EXPECT_EQ(work.size(), 1u);

  DriverSaved stored;
  // An answer with a driver and no refusal counts as stored, and then the editor closes.
  stored.Driver = HaulvaneDriver{};
  drivers->answer = stored;
  editor->Form()->Frame()->SaveRequested.Invoke();
  ASSERT_EQ(work.size(), 2u);
  ASSERT_EQ(RunOn(*dispatcher, work[1]), nullptr);
  EXPECT_EQ(drivers->saved.at(1).OrganizationId, "O9");
  EXPECT_EQ(drivers->saved.at(1).NewOrganizationName, std::nullopt);
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace haulvane_parties_test
