/*
 * Loads the quote, booking, order, container and equipment screens with made-up records and
 * renders them at 1280 by 820 under fixed file names. Each test fills its fakes, builds the page,
 * sets the dispatcher, runs the load or query to its end and then renders, since a picture taken
 * earlier would lack the records. Some go on to press a button, switch a tab or open the moves
 * before another picture. The assertions cover just the steps on the way; what the pictures look
 * like is not compared with anything.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/CollectionTab.h"
#include "markup/frames/MainView.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/editors/BookingEditorPage.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "modules/haulvane/screens/editors/ContainerEditorPage.h"
#include "modules/haulvane/screens/editors/ContainerFakes.h"
#include "modules/haulvane/screens/editors/EquipmentEditorPage.h"
#include "modules/haulvane/screens/editors/EquipmentFakes.h"
#include "modules/haulvane/screens/editors/EquipmentPage.h"
#include "modules/haulvane/screens/editors/OrderEditorPage.h"
#include "modules/haulvane/screens/editors/OrderFakes.h"
#include "modules/haulvane/screens/editors/QuoteEditorPage.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_editors_test {
namespace {

ChargeCodeSummary ShotCode(std::string id, std::string code, std::string name) {
  ChargeCodeSummary summary;
  summary.Id = std::move(id);
  summary.Code = std::move(code);
  summary.Name = std::move(name);
  return summary;
}

// The editors as a person sees them, written to the test output folder for looking at.
class EditorShotsTest : public ::testing::Test {
 protected:
  // Finds the tab by its label, so the tests do not depend on tab order. A label that matches
  // nothing leaves the selection as it was, without a failure, and the picture would then show the
  // former tab.
  void OnTab(EditorPage& editor, const std::string& label) {
    const auto labels = editor.Form()->Frame()->TabLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (labels[i] == label) editor.Form()->Frame()->Tabs()->SetSelectedIndex(static_cast<int>(i));
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::UiScene scene;
};

TEST_F(EditorShotsTest, QuoteEditorOnItsChargesAndThePick) {
  auto ports = std::make_shared<FakeQuotePorts>();
  ports->codes = {ShotCode("CC-1", "LINEHAUL", "Line haul"), ShotCode("CC-2", "FUEL", "Fuel surcharge"),
                  ShotCode("CC-3", "CHASSIS", "Chassis day"), ShotCode("CC-4", "PREPULL", "Pre-pull")};
  // The charges point at the codes above by id. They mix rated, unrated and invoiced lines so that
  // one picture shows the different states.
  Charge haul = ChargeOf("CH-1", "CC-1", "2", "410", "Rated by R-1");
  haul.Description = "Port of Long Beach to Ontario DC";
  haul.Unit = "move";
  Charge fuel = ChargeOf("CH-2", "CC-2", "2", "0", "Unrated");
  fuel.Description = "Fuel surcharge";
  fuel.Unit = "move";
  Charge chassis = ChargeOf("CH-3", "CC-3", "3", "35", "Rated by R-4");
  chassis.Unit = "day";
  chassis.Description = "Chassis day";
  Charge prepull = ChargeOf("CH-4", "CC-4", "1", "150", "Rated by R-5");
  prepull.Description = "Pre-pull to yard";
  prepull.State = ChargeState::Invoiced;
  prepull.InvoiceId = "INV-88";
  ports->own = {haul, fuel, chassis, prepull};
  Quote quote;
  quote.Ref = "Q-1042";
  quote.Kind = QuoteKind::Quote;
  quote.CustomerOrganizationId = "ORG-1";
  quote.Equipment = "40HC";
  quote.ContainersExpected = 2;
  quote.Status = QuoteStatus::Sent;
  auto editor = std::make_shared<QuoteEditorPage>(ports, quote, ports, ports, ports);
  editor->SetDispatcher(dispatcher);
  editor->SetOpenTab("Charges");
  auto rating = std::make_shared<FakeRating>();
  editor->SetRating(rating);
  std::vector<base::Task<>> work;
  // Subscribed before the button is pressed so that the task it starts is caught. sub must stay
  // alive until then, and being declared after work it is released before the vector it fills.
  auto sub = editor->Working.SubscribeScoped([&](base::Task<> task) { work.push_back(task); });
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  RenderOn(scene, editor, 1280, 820, "haulvane-quote-editor.png");

  RatedLine pick;
  pick.Key = "1";
  pick.Provenance = "Unrated: 3 rates apply";
  pick.Candidates = ListOf<RateResolution>(
      {CandidateOf("R-11", "62.50"), CandidateOf("R-12", "58.00"), CandidateOf("R-13", "65.25")});
  // Set only after the first picture, so loading cannot have used it. Three candidates with no
  // rate chosen leave the decision to a person, and the pick dialog is expected to appear.
  rating->answer = {pick};
  editor->Charges()->Tab()->PressHeaderAct("Rate lines");
  // Stops the test if the press started nothing, because back() on an empty vector is undefined.
  ASSERT_FALSE(work.empty());
  ASSERT_EQ(RunOn(*dispatcher, work.back()), nullptr);
  ASSERT_NE(editor->Charges()->PickDialog(), nullptr);
  RenderOn(scene, editor, 1280, 820, "haulvane-pick-rate.png");
}

TEST_F(EditorShotsTest, BookingEditorOnItsContainers) {
  auto ports = std::make_shared<FakeBookingPorts>();
  auto orders = std::make_shared<FakeOrderPorts>();
  const auto line = [](std::int32_t seq, std::string size, std::string number) {
    BookingContainer container;
    container.BookingRef = "B-2207";
    container.Seq = seq;
    container.Size = std::move(size);
    container.Number = std::move(number);
    return container;
  };
  ports->containers = {line(1, "40HC", "MSCU1234567"), line(2, "40HC", "MSCU7654321"), line(3, "20GP", "")};
  Order order;
  order.Ref = "O-000311";
  // Matches the booking ref and seq of the first line above, B-2207 and 1. The other two lines
  // have no order in this setup.
  order.ContainerLineId = "B-2207:1";
  BookingOrder onOrder;
  onOrder.Order = order;
  onOrder.Status = ContainerStatus::OutGated;
  orders->bookingOrders = {onOrder};
  Booking booking;
  booking.Ref = "B-2207";
  booking.CustomerOrganizationId = "ORG-1";
  booking.FromQuoteRef = "Q-1042";
  booking.Vessel = "MSC Aurora";
  booking.Status = BookingStatus::Confirmed;
  auto editor = std::make_shared<BookingEditorPage>(ports, booking, orders, ports, ports);
  editor->SetDispatcher(dispatcher);
  editor->SetOpenTab("Containers");
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  RenderOn(scene, editor, 1280, 820, "haulvane-booking-editor.png");
  // Reuses the loaded editor, so the second picture shows the same booking without another load.
  OnTab(*editor, "Booking");
  RenderOn(scene, editor, 1280, 820, "haulvane-booking-editor-header.png");
}

TEST_F(EditorShotsTest, OrderEditorOnItsTrips) {
  auto ports = std::make_shared<FakeOrderPorts>();
  // The trips built with this form a chain in which each starts where the one before ended:
  // terminal T-1 to yard Y-1, on to site S-4 and back to T-1.
  const auto trip = [](std::string ref, std::int32_t seq, TripType type, TripEndKind fromKind,
                       std::string from, TripEndKind toKind, std::string to, TripStatus status,
                       std::string driver) {
    Trip made;
    made.Ref = std::move(ref);
    made.Seq = seq;
    made.Type = type;
    // From and To need a value before their fields can be reached through the arrow, so an empty
    // end is assigned first.
    made.From = TripEnd{};
    made.From->Kind = fromKind;
    made.From->Id = std::move(from);
    made.To = TripEnd{};
    made.To->Kind = toKind;
    made.To->Id = std::move(to);
    // Date and times follow from seq: trip 1 falls on 11 December from 8:00 to 10:30, trip 3 on 13
    // December from 10:00 to 12:30. A seq above 14 would push the end hour past 23.
    made.Date = base::DateOnly::FromYearMonthDay(std::chrono::year{2026} / 12 / (10 + seq));
    made.Start = base::TimeOnly(7 + seq, 0);
    made.End = base::TimeOnly(9 + seq, 30);
    made.Status = status;
    made.DriverId = std::move(driver);
    TripRow row;
    row.Trip = made;
    return row;
  };
  ports->trips = {trip("TR-1", 1, TripType::PullFromTerminal, TripEndKind::Terminal, "T-1", TripEndKind::Yard,
                       "Y-1", TripStatus::Completed, "DRV-1"),
                  trip("TR-2", 2, TripType::DeliverToConsignee, TripEndKind::Yard, "Y-1", TripEndKind::Site,
                       "S-4", TripStatus::Pending, ""),
                  trip("TR-3", 3, TripType::EmptyReturn, TripEndKind::Site, "S-4", TripEndKind::Terminal,
                       "T-1", TripStatus::Pending, "")};
  const auto choice = [](std::string id, std::string name) {
    TripChoice made;
    made.Id = std::move(id);
    made.Name = std::move(name);
    return made;
  };
  // The trips carry bare ids; these choices supply the names that belong to them, so the ids must
  // agree with those used above.
  ports->choices.Terminals = ListOf<TripChoice>({choice("T-1", "Pier 400")});
  ports->choices.Yards = ListOf<TripChoice>({choice("Y-1", "Carson yard")});
  ports->choices.Sites = ListOf<TripChoice>({choice("S-4", "Ontario DC")});
  ports->choices.Drivers = ListOf<TripChoice>({choice("DRV-1", "R. Alvarez")});
  Container box;
  box.Num = "MSCU1234567";
  box.Status = ContainerStatus::AtCustomer;
  box.Chassis = "DCLZ400123";
  ports->container = box;
  Booking booking;
  booking.Ref = "B-2207";
  booking.CustomerOrganizationId = "ORG-1";
  ports->booking = booking;
  Order order;
  order.Ref = "O-000311";
  order.BookingRef = "B-2207";
  order.ContainerLineId = "B-2207:1";
  auto editor = std::make_shared<OrderEditorPage>(ports, order, std::nullopt, ports, ports, ports);
  editor->SetDispatcher(dispatcher);
  editor->SetOpenTab("Trips");
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  RenderOn(scene, editor, 1280, 820, "haulvane-order-editor.png");
}

TEST_F(EditorShotsTest, ContainerEditorWithItsMovesOpen) {
  auto ports = std::make_shared<FakeContainerPorts>();
  Container box;
  box.Num = "MSCU1234567";
  box.Size = "40HC";
  box.Mbl = "MEDU88123456";
  box.PerDiem = base::Decimal(85);
  box.Status = ContainerStatus::OnVessel;
  ports->stored = box;
  auto editor = std::make_shared<ContainerEditorPage>(ports, box, ports, ports);
  editor->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  // Rendered once without a file name, so the editor has been through the scene before its badge
  // is sent a key.
  RenderOn(scene, editor, 1280, 820);
  auto badge = editor->Form()->StatusBadge();
  ASSERT_NE(badge, nullptr);
  tirsane::KeyEvent enter;
  enter.Key = tirsane::Key::Enter;
  // Enter on the badge is what opens the moves. The key must be reported as handled, or the
  // picture below would show them closed.
  EXPECT_TRUE(badge->OnKeyDown(enter));
  RenderOn(scene, editor, 1280, 820, "haulvane-container-editor.png");
}

TEST_F(EditorShotsTest, EquipmentListAndEditor) {
  auto ports = std::make_shared<FakeEquipmentPorts>();
  auto onHire = UnitOf("DCLZ400123", EquipmentStatus::OnHire, "40");
  onHire.OnHireSince = base::DateOnly::FromYearMonthDay(std::chrono::year{2026} / 12 / 1);
  auto due = UnitOf("TRCZ118877", EquipmentStatus::OffHireDue, "35", "TRAC");
  due.OnHireSince = base::DateOnly::FromYearMonthDay(std::chrono::year{2026} / 11 / 20);
  auto shop = UnitOf("FVGZ220011", EquipmentStatus::InShop, "50", "Flexi-Van");
  auto genset = UnitOf("GNSU000042", EquipmentStatus::Idle, "20", "Own fleet");
  genset.Kind = "Genset";
  Container under;
  under.Num = "MSCU1234567";
  EquipmentRow first;
  first.Unit = onHire;
  // Days is written by hand and not derived from OnHireSince, so the two have to be kept in step:
  // 1 December plus 10 days and 20 November plus 21 days both give 11 December.
  first.Days = 10;
  first.UnderContainers = ListOf<Container>({under});
  EquipmentRow second;
  second.Unit = due;
  second.Days = 21;
  EquipmentRow third;
  third.Unit = shop;
  EquipmentRow fourth;
  fourth.Unit = genset;
  ports->rows = {first, second, third, fourth};
  auto page = std::make_shared<EquipmentPage>(ports, ports);
  page->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  // Has to follow the query, which fills the list; before it there would be no first item to
  // select.
  page->View()->List()->SetSelectedItem(page->View()->List()->Items()[0]);
  RenderOn(scene, page, 1280, 820, "haulvane-equipment.png");

  auto editor = std::make_shared<EquipmentEditorPage>(ports, onHire, ports);
  editor->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  // A second scene keeps the editor's picture apart from the list page, which is still held by the
  // fixture's scene.
  tirsane::UiScene other;
  RenderOn(other, editor, 1280, 820, "haulvane-equipment-editor.png");
}

}  // namespace
}  // namespace haulvane_editors_test
