/*
 * Drives a booking editor page over in-memory booking and order ports, then asserts what it shows,
 * sends and raises. The fixture's Open builds the page, hooks its events into vectors and runs the
 * load to its end, so a test receives a loaded page. Rows seeded in the fakes must be in place
 * before that call, because the load reads them. Later calls on the page go through the same
 * dispatcher, and their effect is read from the fakes' records and the event vectors. The last
 * test builds its page by hand because it must set something before the load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/editors/BookingEditorPage.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "modules/haulvane/screens/editors/OrderFakes.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace haulvane_editors_test {
namespace {

// The values differ from what a new booking shows: "Q-12" instead of "raised directly", and
// UpFront instead of OnEachOrderCompleted. A page that ignored the record would therefore fail the
// checks.
Booking ABooking() {
  Booking booking;
  booking.Ref = "B-7";
  booking.CustomerOrganizationId = "ORG-1";
  booking.FromQuoteRef = "Q-12";
  booking.InvoiceWhen = InvoiceWhen::UpFront;
  return booking;
}

// The line id joins the booking's ref and a container's Seq, so "B-7:1" points at the line with
// Seq 1. A null status stands for an order with no container record. The empty second number shows
// that blanks are dropped from the "containers" cell, which reads just "MSCU1234567".
BookingOrder OrderOn(std::string ref, std::string lineId, std::optional<ContainerStatus> status) {
  Order order;
  order.Ref = std::move(ref);
  order.BookingRef = "B-7";
  order.ContainerLineId = std::move(lineId);
  BookingOrder row;
  row.Order = order;
  row.Status = status;
  row.Numbers = base::wire::MakeList<base::wire::NullableText>({"MSCU1234567", ""});
  return row;
}

BookingContainer LineOf(std::int32_t seq, std::string size, std::string number) {
  BookingContainer line;
  line.BookingRef = "B-7";
  line.Seq = seq;
  line.Size = std::move(size);
  line.Number = std::move(number);
  return line;
}

class BookingEditorPageTest : public ::testing::Test {
 protected:
  // One fake is passed for three of the parameters, so saves and moves are recorded in the same
  // object. With withOrders false the page gets a null order port, which it must tolerate.
  std::shared_ptr<BookingEditorPage> Open(std::optional<Booking> booking, bool withOrders = true) {
    auto editor = std::make_shared<BookingEditorPage>(ports, std::move(booking),
                                                      withOrders ? orders : nullptr, ports, ports);
    editor->SetDispatcher(dispatcher);
    subscriptions.push_back(
        editor->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(task); }));
    subscriptions.push_back(editor->Closed.SubscribeScoped([this](bool flag) { closed.push_back(flag); }));
    subscriptions.push_back(editor->RaiseOrderRequested.SubscribeScoped(
        [this](const std::string& ref) { raised.push_back(ref); }));
    // ASSERT_EQ cannot be used in a function that returns a value, so a failed load is reported
    // here and the test carries on.
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }
  // Asks the collection for a derived cell rather than reading the stored row. A column that
  // derives nothing gives "", while an unknown key gives "<no column>", so a misspelt key cannot
  // pass for an empty cell.
  std::string Cell(BookingEditorPage& editor, std::size_t row, const std::string& key) {
    const auto& line = editor.Containers()->Values().at(row);
    for (const auto& column : editor.Containers()->Contract().Columns)
      if (column.Key == key)
        return editor.Containers()->Derive(line, static_cast<std::int32_t>(row), column).value_or("");
    return "<no column>";
  }

  std::shared_ptr<FakeBookingPorts> ports = std::make_shared<FakeBookingPorts>();
  std::shared_ptr<FakeOrderPorts> orders = std::make_shared<FakeOrderPorts>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> work;
  std::vector<bool> closed;
  std::vector<std::string> raised;
  // Declared after the vectors its handlers write to, so it is destroyed before them.
  std::vector<base::EventSubscription> subscriptions;
};

TEST_F(BookingEditorPageTest, ANewBookingIsBookedAndRaisesNoOrder) {
  auto editor = Open(std::nullopt);
  EXPECT_EQ(editor->Title(), "New booking");
  EXPECT_EQ(editor->Form()->StatusBadge()->Current(), nullptr);
  EXPECT_EQ(editor->InvoiceWhenBox()->SelectedItem(), "On each order completed");
  EXPECT_EQ(editor->ReadOnlyField("From quote")->Text(), "raised directly");

  // Invokes the event directly, without a button. An unsaved booking has no reference to raise an
  // order against, so the page sets a hint and raises nothing.
  editor->Orders()->ActRequested.Invoke("raise", -1);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(editor->Hint(), BookingEditorPage::SaveFirst);

  ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
  ASSERT_EQ(ports->saves.size(), 1u);
  EXPECT_TRUE(ports->saves[0].Create);
  EXPECT_EQ(ports->saves[0].Booking->Status, BookingStatus::Booked);
  EXPECT_EQ(ports->saves[0].Booking->InvoiceWhen, InvoiceWhen::OnEachOrderCompleted);
}

TEST_F(BookingEditorPageTest, ContainerNumbersAreCheckedAndStoredAsTyped) {
  auto editor = Open(ABooking());
  EXPECT_EQ(editor->ReadOnlyField("From quote")->Text(), "Q-12");
  EXPECT_EQ(editor->InvoiceWhenBox()->SelectedItem(), "Up front");
  struct Case {
    std::vector<markup::CollectionTab::Line> rows;
    std::optional<std::string> refusal;
  };
  // The first case passes the check despite lower case and spaces, and is stored unchanged. The
  // third has a bad number in its first row and a blank size in its second, yet the size message
  // is expected: sizes are checked across the lines before numbers. The last shows that a number
  // may be left out, which is sent as empty text.
  const std::vector<Case> cases = {
      {{{{"size", "40HC"}, {"containerNumber", "abcu 123456 7"}}}, std::nullopt},
      {{{{"size", "40HC"}, {"containerNumber", "ABCU12345"}}},
       "A container number is four letters and seven digits (ISO 6346)."},
      {{{{"size", "40HC"}, {"containerNumber", "ABCU12345"}},
        {{"size", " "}, {"containerNumber", "MSCU1234567"}}},
       "Each container line needs a size."},
      {{{{"size", "20GP"}}}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The page and the fake are shared by the cases, so an earlier save would otherwise satisfy or
    // break the next count.
    ports->saves.clear();
    auto rows = c.rows;
    editor->Containers()->Show(&rows);
    ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
    if (c.refusal) {
      EXPECT_TRUE(ports->saves.empty());
      EXPECT_EQ(editor->LastRefusal(), c.refusal);
    } else {
      ASSERT_EQ(ports->saves.size(), 1u);
      const auto& sent = *ports->saves[0].Containers;
      ASSERT_EQ(sent.size(), c.rows.size());
      EXPECT_EQ(sent[0]->LineId, std::nullopt);
      EXPECT_EQ(base::wire::TextOf(sent[0]->Number),
                c.rows[0].count("containerNumber") ? *c.rows[0].at("containerNumber") : "");
    }
  }
}

TEST_F(BookingEditorPageTest, LinesShowTheirNumberingAndTheirOpenOrder) {
  ports->containers = {LineOf(1, "40HC", "MSCU1234567"), LineOf(2, "40HC", " "), LineOf(3, "20GP", "")};
  orders->bookingOrders = {OrderOn("O-1", "B-7:1", ContainerStatus::OutGated),
                           OrderOn("O-2", "B-7:2", ContainerStatus::Returned),
                           OrderOn("O-3", "B-7:1", std::nullopt)};
  orders->bookingOrders[0].Current = Trip{};
  orders->bookingOrders[0].Current->Type = TripType::DeliverToConsignee;
  auto editor = Open(ABooking());
  EXPECT_EQ(Cell(*editor, 0, "status"), "numbered");
  EXPECT_EQ(Cell(*editor, 1, "status"), "to be advised");
  EXPECT_EQ(Cell(*editor, 0, "onOrder"), "O-1");
  EXPECT_EQ(Cell(*editor, 1, "onOrder"), "\u2014");
  EXPECT_EQ(Cell(*editor, 2, "onOrder"), "\u2014");

  const auto& rows = editor->Orders()->Values();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("wo"), "O-1");
  EXPECT_EQ(rows[0].at("containers"), "MSCU1234567");
  EXPECT_EQ(rows[0].at("currentTrip"), "Deliver to consignee");
  EXPECT_EQ(rows[0].at("status"), "Out-gated");
  EXPECT_EQ(rows[2].at("currentTrip"), "\u2014");
  EXPECT_EQ(rows[2].at("status"), "No container record");

  editor->Orders()->ActRequested.Invoke("raise", -1);
  EXPECT_EQ(raised, std::vector<std::string>{"B-7"});
  ASSERT_EQ(RunOn(*dispatcher, editor->RefreshOrdersAsync()), nullptr);
  // One read came from the load inside Open and one from the refresh.
  EXPECT_EQ(orders->orderReads, 2);

  // Without the order port, nothing is on order and nothing reloads.
  auto bare = Open(ABooking(), false);
  EXPECT_TRUE(bare->Orders()->Values().empty());
  EXPECT_EQ(Cell(*bare, 0, "onOrder"), "\u2014");
  ASSERT_EQ(RunOn(*dispatcher, bare->RefreshOrdersAsync()), nullptr);
  // The count is still 2: neither opening nor refreshing the page without a port touched the fake.
  EXPECT_EQ(orders->orderReads, 2);
}

TEST_F(BookingEditorPageTest, MovesNameAStatusExactly) {
  auto editor = Open(ABooking());
  // Wrong case and an unknown name both finish without an exception, but neither reaches the
  // transition port.
  ASSERT_EQ(RunOn(*dispatcher, editor->MoveAsync("confirmed")), nullptr);
  ASSERT_EQ(RunOn(*dispatcher, editor->MoveAsync("Shipped")), nullptr);
  EXPECT_TRUE(ports->moves.empty());
  ASSERT_EQ(RunOn(*dispatcher, editor->MoveAsync("Confirmed")), nullptr);
  EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Tone, tirsane::StatusTone::Pass);
  ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
  EXPECT_EQ(ports->saves.at(0).Booking->Status, BookingStatus::Confirmed);
  // Closed with true after the save; a later Cancel reports the stored move too.
  editor->Form()->Frame()->CancelRequested.Invoke();
  EXPECT_EQ(closed, (std::vector<bool>{true, true}));
}

TEST_F(BookingEditorPageTest, OpensOnTheTabAskedFor) {
  // Open would load at once, and the tab has to be named before LoadAsync runs.
  auto editor = std::make_shared<BookingEditorPage>(ports, ABooking(), orders, ports, ports);
  editor->SetDispatcher(dispatcher);
  editor->SetOpenTab("Charges");
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  EXPECT_EQ(editor->Form()->Frame()->TabLabels()[editor->Form()->Frame()->Tabs()->SelectedIndex()],
            "Charges");
}

}  // namespace
}  // namespace haulvane_editors_test
