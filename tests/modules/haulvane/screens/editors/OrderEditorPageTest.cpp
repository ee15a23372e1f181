/*
 * Exercises the order editor from construction to save, with one fake behind all of its ports.
 * Tests set the fake's booking, container, trips and choices first, because the editor reads them
 * in LoadAsync, which Open runs. They then check the status badge, the read-only fields and the
 * trips tab, press save or back through the form's events, and compare what the ports received. An
 * editor opened without an order raises a new one from a booking, while one opened with an order
 * collects its trip changes into a single save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "modules/haulvane/screens/editors/OrderEditorPage.h"
#include "modules/haulvane/screens/editors/OrderFakes.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/StatusOption.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace haulvane_editors_test {
namespace {

Order AnOrder() {
  Order order;
  order.Ref = "O-000017";
  order.BookingRef = "B-7";
  order.CustomerOrganizationId = "ORG-1";
  order.ContainerLineId = "B-7:1";
  return order;
}

// Customer and bill-to are different organizations here, so a mix-up between the two roles shows
// up in the picks.
Booking TheBooking() {
  Booking booking;
  booking.Ref = "B-7";
  booking.CustomerOrganizationId = "ORG-2";
  RecordParty billTo;
  billTo.Role = "billTo";
  billTo.OrganizationId = "ORG-1";
  booking.Parties = ListOf<RecordParty>({billTo});
  return booking;
}

// The row's own end names, "Pier T" and "Ontario DC", are unlike the name a test gives the T-1
// choice, which lets a test tell where the displayed text came from.
TripRow TripOf(std::string ref, std::int32_t seq, TripStatus status, std::string from = "T-1") {
  Trip trip;
  trip.Ref = std::move(ref);
  trip.OrderRef = "O-000017";
  trip.Seq = seq;
  trip.Status = status;
  trip.From = TripEnd{};
  trip.From->Kind = TripEndKind::Terminal;
  trip.From->Id = std::move(from);
  trip.To = TripEnd{};
  trip.To->Kind = TripEndKind::Site;
  trip.To->Id = "S-4";
  trip.Start = base::TimeOnly(8, 0);
  trip.End = base::TimeOnly(10, 30);
  TripRow row;
  row.Trip = trip;
  row.From = "Pier T";
  row.To = "Ontario DC";
  return row;
}

class OrderEditorPageTest : public ::testing::Test {
 protected:
  // Give an order to edit it, or no order and a booking reference to raise one. With neither, the
  // editor still opens but can't save.
  std::shared_ptr<OrderEditorPage> Open(std::optional<Order> order,
                                        std::optional<std::string> bookingRef = {}) {
    auto editor = std::make_shared<OrderEditorPage>(ports, std::move(order), std::move(bookingRef), ports,
                                                    ports, ports);
    editor->SetDispatcher(dispatcher);
    subscriptions.push_back(
        editor->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(task); }));
    subscriptions.push_back(editor->Closed.SubscribeScoped([this](bool flag) { closed.push_back(flag); }));
    subscriptions.push_back(editor->PickDriverRequested.SubscribeScoped(
        [this](const std::string& trip) { picked.push_back(trip); }));
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }
  // Labels come back in the badge's order, so comparisons against a list check the order too.
  static std::vector<std::string> Offered(OrderEditorPage& editor) {
    std::vector<std::string> offered;
    for (const auto& option : editor.Form()->StatusBadge()->Transitions()) offered.push_back(option->Value);
    return offered;
  }
  Container ContainerIn(ContainerStatus status, std::optional<ContainerStatus> prior = {}) {
    Container container;
    container.Num = "MSCU1234567";
    container.Status = status;
    container.PriorStatus = prior;
    container.Chassis = "CH-204";
    return container;
  }

  std::shared_ptr<FakeOrderPorts> ports = std::make_shared<FakeOrderPorts>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> work;
  std::vector<bool> closed;
  std::vector<std::string> picked;
  std::vector<base::EventSubscription> subscriptions;
};

TEST_F(OrderEditorPageTest, MissingPortsAreRefusedInOrder) {
  // Returns the exception's message, or "no failure" when nothing is thrown, so a constructor that
  // wrongly succeeds fails the text search instead of passing unnoticed.
  const auto name = [](auto build) {
    try {
      build();
    } catch (const base::ArgumentNullException& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  EXPECT_NE(name([&] {
              OrderEditorPage(nullptr, std::nullopt, std::nullopt, nullptr, nullptr, nullptr);
            }).find("transitions"),
            std::string::npos);
  // Each step supplies one more port than the last, which shows the order of the checks:
  // transitions, then the queries, then the commands.
  EXPECT_NE(name([&] {
              OrderEditorPage(nullptr, std::nullopt, std::nullopt, nullptr, nullptr, ports);
            }).find("service"),
            std::string::npos);
  EXPECT_NE(name([&] {
              OrderEditorPage(ports, std::nullopt, std::nullopt, nullptr, nullptr, ports);
            }).find("the order editor saves through IOrderCommands"),
            std::string::npos);
}

TEST_F(OrderEditorPageTest, AnOrderWithoutAContainerRecordOffersNoMoves) {
  auto editor = Open(AnOrder());
  ASSERT_NE(editor->Form()->StatusBadge()->Current(), nullptr);
  EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Text, "No container record");
  EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Tone, tirsane::StatusTone::Warn);
  // The fake has no container set, and without one there is no status to move from.
  EXPECT_TRUE(Offered(*editor).empty());
  EXPECT_EQ(editor->ReadOnlyKey("wo")->Text(), "O-000017");
  EXPECT_EQ(editor->ReadOnlyKey("chassisUnitId")->Text(), "\u2014");
}

TEST_F(OrderEditorPageTest, TheLifecycleDecidesTheMovesOffered) {
  struct Case {
    ContainerStatus status;
    std::optional<ContainerStatus> prior;
    std::vector<std::string> offered;
    tirsane::StatusTone tone;
  };
  // A held container goes back to where it was: with a prior status of out-gated that is the one
  // move offered, and without a prior status it is Available. A returned container has nowhere
  // left to go.
  const std::vector<Case> cases = {
      {ContainerStatus::Held, ContainerStatus::OutGated, {"Out-gated"}, tirsane::StatusTone::Fail},
      {ContainerStatus::Held, std::nullopt, {"Available"}, tirsane::StatusTone::Fail},
      {ContainerStatus::OnVessel, std::nullopt, {"Available", "Held"}, tirsane::StatusTone::New},
      {ContainerStatus::Returned, std::nullopt, {}, tirsane::StatusTone::Pass},
  };
  for (const Case& c : cases) {
    // Set before Open, since the editor reads the container while loading; each case therefore
    // needs a new editor.
    ports->container = ContainerIn(c.status, c.prior);
    auto editor = Open(AnOrder());
    EXPECT_EQ(Offered(*editor), c.offered) << base::EnumToString(c.status);
    EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Tone, c.tone) << base::EnumToString(c.status);
  }
  EXPECT_EQ(OrderEditorPage::TryParse("Out-gated"), ContainerStatus::OutGated);
  // The displayed label is what parses; the enumerator's own spelling, without the hyphen, does
  // not.
  EXPECT_EQ(OrderEditorPage::TryParse("OutGated"), std::nullopt);
}

TEST_F(OrderEditorPageTest, AMoveStoredThenCancelReloadsTheList) {
  ports->container = ContainerIn(ContainerStatus::OutGated);
  auto editor = Open(AnOrder());
  EXPECT_EQ(editor->ReadOnlyKey("chassisUnitId")->Text(), "CH-204");
  ASSERT_EQ(RunOn(*dispatcher, editor->MoveAsync("Held")), nullptr);
  EXPECT_EQ(ports->moves, std::vector<ContainerStatus>{ContainerStatus::Held});
  EXPECT_EQ(editor->Status(), ContainerStatus::Held);
  // The fake fills in the prior status when it moves to Held, and the editor takes it from that
  // answer. This is what makes Out-gated the single move offered next.
  EXPECT_EQ(editor->PriorStatus(), ContainerStatus::OutGated);
  EXPECT_EQ(Offered(*editor), std::vector<std::string>{"Out-gated"});
  editor->Form()->Frame()->BackRequested.Invoke();
  // Back closes with true although save was never pressed: the move is already stored, so the list
  // behind must be read again.
  EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(OrderEditorPageTest, ANewOrderIsRaisedAloneAndRefusesLinesItWouldLose) {
  ports->booking = TheBooking();
  auto editor = Open(std::nullopt, "B-7");
  EXPECT_EQ(editor->Title(), "New order");
  EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Text, "Available");
  // Available is shown as the starting status, but there is no stored order to move yet.
  EXPECT_TRUE(Offered(*editor).empty());
  EXPECT_EQ(editor->ReadOnlyKey("wo")->Text(), OrderEditorPage::NewReference);
  // The booking names ORG-2, which the fake's organizations resolve to this name.
  EXPECT_EQ(editor->ReadOnlyKey("customerId")->Text(), "Harbor Goods");
  EXPECT_EQ(editor->Picks().at("customer").first, "ORG-2");
  EXPECT_EQ(editor->Picks().at("billTo").first, "ORG-1");
  // Trips and charges need a stored order to belong to, so both tabs refuse new lines until the
  // first save.
  EXPECT_EQ(editor->TripsTab()->AddRefusal(), OrderEditorPage::SaveOrderFirst);
  EXPECT_EQ(editor->Charges()->Tab()->AddRefusal(), OrderEditorPage::SaveOrderFirst);
  EXPECT_FALSE(editor->TripsTab()->CanAdd());

  // The booking's own bill-to is not copied onto the order.
  EXPECT_TRUE(editor->Read().Parties->size() == 1u);
  EXPECT_EQ(editor->Read().Parties->at(0)->Role, "customer");

  // Two presses while the install raises it: one order.
  ports->raiseGate = std::make_shared<base::TaskCompletionSource<bool>>();
  editor->Form()->Frame()->SaveRequested.Invoke();
  editor->Form()->Frame()->SaveRequested.Invoke();
  // The gate keeps the first raise unanswered, so the second press arrives while it is under way
  // and must not start another task.
  ASSERT_EQ(work.size(), 1u);
  // The gate has to open before the task is run to its end, because the raise waits on it.
  ports->raiseGate->TrySetResult(true);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  ASSERT_EQ(ports->raised.size(), 1u);
  EXPECT_EQ(ports->raised[0].BookingRef, "B-7");
  EXPECT_EQ(ports->raised[0].CustomerOrganizationId, "ORG-2");
  // A new order goes through the raise command alone, not a raise followed by a save.
  EXPECT_TRUE(ports->saves.empty());
  EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(OrderEditorPageTest, ARaiseRefusalLeavesSaveOff) {
  // With neither an order nor a booking there is nothing to raise from, so the hint explains why
  // and save is off.
  auto orphan = Open(std::nullopt);
  EXPECT_EQ(orphan->Hint(), OrderEditorPage::NoBooking);
  EXPECT_FALSE(orphan->Form()->Frame()->SaveEnabled());
}

TEST_F(OrderEditorPageTest, TripsAreLinesAndASaveSendsOnlyTheirChanges) {
  // One completed trip and two pending ones. T-9 is deliberately absent from the terminal choices
  // below.
  ports->trips = {TripOf("TR-1", 1, TripStatus::Completed), TripOf("TR-2", 2, TripStatus::Pending, "T-9"),
                  TripOf("TR-3", 3, TripStatus::Pending)};
  TripChoice terminal;
  terminal.Id = "T-1";
  terminal.Name = "Pier 400";
  ports->choices.Terminals = ListOf<TripChoice>({terminal});
  auto editor = Open(AnOrder());
  auto tab = editor->TripsTab();
  ASSERT_EQ(tab->Values().size(), 3u);
  // The completed trip gets a rule that makes its line read-only; the pending ones get none.
  ASSERT_TRUE(tab->RowRule(tab->Values()[0]));
  EXPECT_TRUE(tab->RowRule(tab->Values()[0])->ReadOnly);
  EXPECT_EQ(tab->RowRule(tab->Values()[0])->When, "status != 'Pending'");
  EXPECT_FALSE(tab->RowRule(tab->Values()[1]));

  const markup::RecordFormCollectionColumn route{.Key = "route"};
  const markup::RecordFormCollectionColumn window{.Key = "window"};
  EXPECT_EQ(tab->Derive(tab->Values()[0], 0, route), "Pier 400 \u2192 Ontario DC");
  // An end no choice names reads as the loaded row named it.
  EXPECT_EQ(tab->Derive(tab->Values()[1], 1, route), "Pier T \u2192 Ontario DC");
  EXPECT_EQ(tab->Derive(tab->Values()[1], 1, window), "08:00\u201310:30");
  // A start without an end is not a window, so a dash is shown instead of half a range.
  EXPECT_EQ(tab->Derive({{"window.start", "08:00"}}, 0, window), "\u2014");
  // Sequences 1, 2 and 3 lead to 4, and an empty list starts at 1.
  EXPECT_EQ(OrderTrips::NextSeq(tab->Values()), 4);
  EXPECT_EQ(OrderTrips::NextSeq({}), 1);

  auto lines = tab->Values();
  // After this erase TR-3 sits at index 1, which the next edit relies on.
  lines.erase(lines.begin() + 1);  // TR-2 deleted
  lines[1]["seq"] = "9";           // TR-3: only its sequence
  lines[0]["driverId"] = "DRV-1";  // TR-1 edited
  // An end is written as kind and identifier around a colon, so "yard:Y-1" must come back as an
  // end of kind Yard.
  lines.push_back({{"type", "Empty return"}, {"from", "site:S-4"}, {"to", "yard:Y-1"}});
  lines.push_back({{"type", "Teleport"}});
  // The edited copy has no effect on the save until it is shown in the tab.
  tab->Show(&lines);
  const OrderSave save = editor->Save();
  EXPECT_EQ(*save.RemovedTrips, (std::vector<base::wire::NullableText>{"TR-2"}));
  // TR-3 differs by its sequence alone and is not sent as an edit, leaving TR-1 as the single
  // entry.
  ASSERT_EQ(save.EditedTrips->size(), 1u);
  EXPECT_EQ(save.EditedTrips->at(0)->Ref, "TR-1");
  EXPECT_EQ(save.EditedTrips->at(0)->Draft->DriverId, "DRV-1");
  ASSERT_EQ(save.RaisedTrips->size(), 2u);
  EXPECT_EQ(save.RaisedTrips->at(0)->Type, TripType::EmptyReturn);
  EXPECT_EQ(save.RaisedTrips->at(0)->To->Kind, TripEndKind::Yard);
  // An unknown trip type doesn't drop the line: it is still raised, with its type left empty.
  EXPECT_EQ(save.RaisedTrips->at(1)->Type, std::nullopt);
}

TEST_F(OrderEditorPageTest, PickDriverNeedsAnOpenTrip) {
  ports->trips = {TripOf("TR-1", 1, TripStatus::Completed)};
  auto done = Open(AnOrder());
  // With -1 in place of a row index, the page looks for a trip itself. The completed TR-1 doesn't
  // qualify, so a hint appears and no request goes out.
  done->TripsTab()->ActRequested.Invoke("Pick driver", -1);
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(done->Hint(), OrderEditorPage::NoDriverToPick);

  ports->trips.push_back(TripOf("TR-2", 2, TripStatus::Pending));
  // A second editor is needed because the first loaded its trips before TR-2 was added. This one
  // passes over TR-1 and asks for a driver for TR-2.
  auto open = Open(AnOrder());
  open->TripsTab()->ActRequested.Invoke("Pick driver", -1);
  EXPECT_EQ(picked, std::vector<std::string>{"TR-2"});
}

}  // namespace
}  // namespace haulvane_editors_test
