/*
 * Drives the message log page the way its host does: rosters and delivery records go in through
 * Show and Select, control and frame events are invoked by hand, and texts come back through a
 * FrameTexts reader. Most tests share a fixture that builds a fresh page per test, so state
 * carries over between steps of one test but not between tests. The last test puts the page in a
 * scene and renders it, because toasts and pointer hits depend on a drawn layout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "modules/communications/contracts/MessageDetail.h"
#include "modules/communications/screens/FrameTexts.h"
#include "modules/communications/screens/MessageLogPage.h"
#include "modules/communications/screens/MessageTexts.h"
#include "modules/communications/screens/StatusDot.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/Toast.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace communications_test {
namespace {

using modules::communications::Attempt;
using modules::communications::Message;
using modules::communications::MessageDetail;
using modules::communications::MessageLogPage;
using modules::communications::MessageState;

// Local times in the tests' fixed zone (Berlin, UTC+1 in March).
base::DateTimeOffset Local(int hour, int minute, int second) {
  // Builds the instant in UTC with a zero offset, so Local(9, 14, 0) is stored as 08:14:00 and has
  // to read 09:14:00 on the page. The hour must be at least 1, since one is subtracted before the
  // date is made.
  return base::DateTimeOffset(2025, 3, 14, hour - 1, minute, second, base::TimeSpan());
}

// Leaves LastResponse unset, which the blade test relies on for its placeholder body. A test that
// needs a response sets it on the returned message.
Message Sent(std::string id, MessageState state = MessageState::Delivered,
             std::string subject = "Booking moved") {
  Message m;
  m.Id = std::move(id);
  m.Module = "haulvane";
  m.To = {"ops@carrier.example", std::string("Ops")};
  m.Subject = std::move(subject);
  m.ChannelId = "c-mail";
  m.State = state;
  m.AcceptedAt = Local(9, 14, 0);
  // A queued message has no outcome yet, so it keeps no resolution time. Each other state resolves
  // a fraction of a second after acceptance.
  if (state != MessageState::Queued) m.ResolvedAt = m.AcceptedAt + base::TimeSpan::FromMilliseconds(812.6);
  return m;
}

base::wire::List<Message> Roster(std::vector<Message> messages) {
  return base::wire::MakeList(std::move(messages));
}

// Member order matters: the catalogue is installed before the page is built and is removed after
// it, and the text reader is bound to a page that already exists. SetUp runs after all three are
// constructed but before the test body, so times are formatted in the pinned zone.
class MessageLogPageTest : public ::testing::Test {
 protected:
  void SetUp() override { test_support::AdminEdition::Extensions(); }  // pins the time zone
  MarkupInstalled catalogue_;
  MessageLogPage page_;
  FrameTexts texts_{page_};
};

// The counts line names the total just when it differs from the number of rows listed: 3 of 3
// reads "3 in this window", 3 of 1204 reads "3 of 1,204 in this window". With no rows, the total
// also picks the message: 0 means nothing was sent, while 5 means the query hides what there is.
TEST_F(MessageLogPageTest, CountsEmptyStateAndFoot) {
  const struct {
    std::size_t Messages;
    std::int32_t Total;
    std::string Counts;
    std::string Empty;
  } rows[] = {
      {3, 3, "3 in this window", ""},
      {3, 1204, "3 of 1,204 in this window", ""},
      {0, 0, "0 in this window", "Nothing has been sent yet."},
      {0, 5, "0 of 5 in this window",
       "No message in this window matches. Widen the filter or clear the search."},
  };
  // One page takes all four rosters in turn, so each Show must also undo what the previous one
  // left, such as the grid's visibility when the third row empties it.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Counts);
    std::vector<Message> messages;
    for (std::size_t i = 0; i < row.Messages; ++i) messages.push_back(Sent("m" + std::to_string(i)));
    page_.Show(Roster(messages), row.Total);
    EXPECT_EQ(texts_.Title(), "Message log");
    EXPECT_EQ(texts_.Counts(), row.Counts);
    // The foot follows the total and not the listed rows, so the fourth case reads "5 accepted,
    // all time" above an empty grid.
    EXPECT_EQ(page_.Foot()->Text(), base::Format(row.Total, "N0") + " accepted, all time");
    EXPECT_EQ(page_.Messages()->Items().size(), row.Messages);
    EXPECT_EQ(page_.Messages()->IsVisible(), row.Messages > 0);
    EXPECT_EQ(page_.EmptyText()->IsVisible(), row.Messages == 0);
    // The wording is compared just for the rows that supply one; for the others the visibility
    // check above is enough.
    if (!row.Empty.empty()) {
      EXPECT_EQ(page_.EmptyText()->Text(), row.Empty);
    }
  }
  // FrameTexts writes a command as its id, a bar and its label, so this pins both the id that is
  // invoked and the text that is shown.
  EXPECT_EQ(texts_.Commands(), std::vector<std::string>{"export|Export"});
}

TEST_F(MessageLogPageTest, ARosterOfTheSameLengthReplacesTheRows) {
  page_.Show(Roster({Sent("m1"), Sent("m2")}), 2);
  // The second roster has the same length and total as the first. A page that decided by count
  // whether to rebind its grid would still list m1 and m2 here.
  page_.Show(Roster({Sent("m3", MessageState::Failed), Sent("m4")}), 2);
  std::vector<std::string> ids;
  for (const auto& item : page_.Messages()->VisibleItems()) ids.push_back(item.As<Message>()->Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"m3", "m4"}));
}

// Covers three blades in turn: nothing selected, a failed message that can be resent and a
// delivered one that cannot. The delivered record is selected over the failed one, so no text of
// the first may linger.
TEST_F(MessageLogPageTest, BladeOfADeliveryRecord) {
  EXPECT_EQ(texts_.EmptyTitle(), "No message selected");
  EXPECT_EQ(texts_.EmptyBody(), "Click a row to read its delivery record.");
  EXPECT_TRUE(texts_.Actions().empty());

  Message failed = Sent("m1", MessageState::Failed, "");
  Attempt second;
  second.MessageId = "m1";
  // The list holds a single attempt numbered 2, so the expected "Attempt 2" proves that the label
  // comes from Number and not from the position in the list.
  second.Number = 2;
  second.At = Local(9, 15, 2);
  second.Outcome = MessageState::Bounced;
  // Latency is rounded to whole milliseconds for display: 812.6 is expected as "813 ms".
  second.Latency = base::TimeSpan::FromMilliseconds(812.6);
  page_.Select(MessageDetail{failed, base::wire::MakeList<Attempt>({second})});
  // This blade is titled with the recipient's address, whereas the delivered message below is
  // titled with its subject.
  EXPECT_EQ(texts_.BladeTitle(), "ops@carrier.example");
  EXPECT_EQ(texts_.Meta(), "ops@carrier.example \u00b7 haulvane \u00b7 09:14:00");
  const auto sections = texts_.Sections();
  ASSERT_FALSE(sections.empty());
  EXPECT_EQ(sections.front(), "Message: m1");
  EXPECT_EQ(sections.back(), "Attempt 2: Bounced \u00b7 09:15:02 \u00b7 813 ms");
  // Neither the message nor its attempt carries a response, so the body shows a placeholder in its
  // place.
  EXPECT_EQ(texts_.Body(), "(the transport said nothing)");
  EXPECT_EQ(texts_.Notice()->Message(), "A failed send is retried with Resend");
  EXPECT_EQ(texts_.Actions(), std::vector<std::string>{"resend|Resend"});
  EXPECT_EQ(texts_.RuleNote(), "");

  Message delivered = Sent("m2");
  delivered.LastResponse = "250 OK";
  page_.Select(MessageDetail{delivered, base::wire::EmptyList<Attempt>()});
  EXPECT_EQ(texts_.BladeTitle(), "Booking moved");
  EXPECT_EQ(texts_.Body(), "250 OK");
  // An action that is not allowed stays listed with "(off)" after its label, and the rule note
  // gives the reason. For the failed message the action is on and the note is blank.
  EXPECT_EQ(texts_.Actions(), std::vector<std::string>{"resend|Resend (off)"});
  EXPECT_EQ(texts_.RuleNote(), "A delivered message is not resent; send a new one");
}

// A refresh must not close the record being read while its message is still listed. The match is
// by id: m1 survives the shorter roster, then goes with the roster that holds just m2, and the
// blade returns to its empty state without actions.
TEST_F(MessageLogPageTest, ANewRosterKeepsOnlyADetailStillListed) {
  page_.Show(Roster({Sent("m1", MessageState::Failed), Sent("m2")}), 2);
  page_.Select(MessageDetail{Sent("m1", MessageState::Failed), base::wire::EmptyList<Attempt>()});
  page_.Show(Roster({Sent("m1", MessageState::Failed)}), 1);
  ASSERT_TRUE(page_.ShownDetail());
  EXPECT_EQ(texts_.BladeTitle(), "Booking moved");
  EXPECT_EQ(texts_.Actions(), std::vector<std::string>{"resend|Resend"});
  page_.Show(Roster({Sent("m2")}), 1);
  EXPECT_FALSE(page_.ShownDetail());
  EXPECT_EQ(texts_.EmptyTitle(), "No message selected");
  EXPECT_TRUE(texts_.Actions().empty());
}

TEST_F(MessageLogPageTest, FiltersSearchRevealAndClearQuery) {
  std::vector<std::optional<MessageState>> filters;
  std::vector<std::string> searches;
  std::vector<std::string> selected;
  // The subscription handles are kept in locals for the whole test, because a scoped subscription
  // ends with its handle and the later events would go unrecorded.
  auto s1 = page_.FilterChanged.SubscribeScoped(
      [&](const std::optional<MessageState>& s) { filters.push_back(s); });
  auto s2 = page_.SearchRequested.SubscribeScoped([&](const std::string& s) { searches.push_back(s); });
  auto s3 = page_.SelectionChanged.SubscribeScoped([&](const Message& m) { selected.push_back(m.Id); });

  // Index 0 is selected from the start, so setting it again raises nothing: five steps give four
  // recorded filters. The conditional also keeps FilterState from being dereferenced at index 0,
  // where it holds no value.
  for (int index = 0; index < 5; ++index) {
    page_.Filters()->SetSelectedIndex(index);
    EXPECT_EQ(page_.Filters()->Items()[static_cast<std::size_t>(index)],
              index == 0 ? "All" : modules::communications::MessageTexts::State(*page_.FilterState()));
  }
  EXPECT_EQ(filters, (std::vector<std::optional<MessageState>>{MessageState::Delivered, MessageState::Queued,
                                                               MessageState::Bounced, MessageState::Failed}));
  // Setting the text and invoking the box's own event together lead to a single page event; the
  // list checked at the end holds "ops" once.
  page_.Search()->SetText("ops");
  page_.Search()->SearchRequested.Invoke("ops");
  EXPECT_EQ(page_.SearchText(), "ops");

  page_.Show(Roster({Sent("m1"), Sent("m2")}), 2);
  // Reveal reports whether the id is in the current roster. A miss leaves the selection as it was:
  // null before m2 is revealed, still m2 afterwards. A hit selects the row and raises
  // SelectionChanged once.
  EXPECT_FALSE(page_.Reveal("m9"));
  EXPECT_TRUE(page_.Messages()->SelectedItem().IsNull());
  EXPECT_TRUE(page_.Reveal("m2"));
  EXPECT_EQ(selected, std::vector<std::string>{"m2"});
  EXPECT_FALSE(page_.Reveal("m9"));
  EXPECT_EQ(page_.Messages()->SelectedItem().As<Message>()->Id, "m2");

  // Clearing resets the filter and the search text silently. The filter list stays at four entries
  // and the search list at one, so a caller that clears the query has to ask for the new roster
  // itself.
  page_.ClearQuery();
  EXPECT_EQ(page_.Filters()->SelectedIndex(), 0);
  EXPECT_EQ(page_.FilterState(), std::nullopt);
  EXPECT_EQ(page_.SearchText(), "");
  EXPECT_EQ(filters.size(), 4u);
  EXPECT_EQ(searches, std::vector<std::string>{"ops"});
}

TEST_F(MessageLogPageTest, NoticesAndActions) {
  std::vector<std::string> resent;
  int exports = 0;
  auto s1 = page_.ResendRequested.SubscribeScoped([&](const Message& m) { resent.push_back(m.Id); });
  auto s2 = page_.ExportRequested.SubscribeScoped([&] { ++exports; });
  // Without a detail the resend action is ignored.
  page_.Frame()->ActionInvoked.Invoke("resend");
  page_.Select(MessageDetail{Sent("m3", MessageState::Bounced), base::wire::EmptyList<Attempt>()});
  // Ids are matched by exact case, so "Resend" and "Export" do nothing. Of three resend calls just
  // the last counts, as the first came before any record was selected.
  page_.Frame()->ActionInvoked.Invoke("Resend");
  page_.Frame()->ActionInvoked.Invoke("resend");
  page_.Frame()->CommandInvoked.Invoke("export");
  page_.Frame()->CommandInvoked.Invoke("Export");
  EXPECT_EQ(resent, std::vector<std::string>{"m3"});
  EXPECT_EQ(exports, 1);

  EXPECT_EQ(texts_.Notice()->Message(), "Address suppressed by the bounce");
  // An empty text and a missing one both mean there is nothing to say, so the notice belonging to
  // the bounced record stays in place with its Info severity.
  page_.ShowResendNotice(std::string());
  page_.ShowResendNotice(std::nullopt);
  EXPECT_EQ(texts_.Notice()->Message(), "Address suppressed by the bounce");
  EXPECT_EQ(texts_.Notice()->Severity(), tirsane::InfoBarSeverity::Info);
  page_.ShowResendNotice(std::string("Mail relay is paused."));
  EXPECT_EQ(texts_.Notice()->Message(), "Mail relay is paused.");
  EXPECT_EQ(texts_.Notice()->Severity(), tirsane::InfoBarSeverity::Warning);
  // The flag says whether the export failed: false gives Success and true gives Error.
  page_.ShowExportNotice("Exported 2 messages to a.csv", false);
  EXPECT_EQ(texts_.Notice()->Severity(), tirsane::InfoBarSeverity::Success);
  page_.ShowExportNotice("Nothing was exported: disk full.", true);
  EXPECT_EQ(texts_.Notice()->Severity(), tirsane::InfoBarSeverity::Error);
  EXPECT_TRUE(texts_.Notice()->IsOpen());
}

// Stands outside the fixture, so it pins the time zone and installs the catalogue itself, before
// the page is built.
TEST(MessageLogPageSceneTest, ToastOnlyOnceDrawnAndDotsLetClicksThrough) {
  test_support::AdminEdition::Extensions();
  MarkupInstalled catalogue;
  auto page = std::make_shared<MessageLogPage>();
  tirsane::UiScene scene;
  page->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  scene.SetRoot(page);
  // The page is in a scene but has not been drawn, and a toast asked for now is dropped. The same
  // call after the frames below shows one.
  page->ShowQueuedToast();
  EXPECT_FALSE(tirsane::Toast::Current(scene));

  page->Show(Roster({Sent("m1"), Sent("m2", MessageState::Failed)}), 2);
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  // Rendering a few frames lays out the grid and creates its cells, without which there would be
  // no dot to find and no bounds to click.
  for (int i = 0; i < 3; ++i) scene.Render(surface->Canvas(), 0.016f);
  page->ShowQueuedToast();
  ASSERT_TRUE(tirsane::Toast::Current(scene));
  EXPECT_EQ(tirsane::Toast::Current(scene)->Message(), "Back on the queue");

  // The second row's status dot, found where it was drawn.
  const modules::communications::StatusDot* dot = nullptr;
  // Searches the element tree with a stack and stops at the first dot reading "Failed". Just m2 is
  // in that state, so the match belongs to the second row. The raw pointers stay valid because the
  // page keeps its elements while the walk runs.
  std::vector<const tirsane::UiElement*> stack{page.get()};
  while (!stack.empty() && !dot) {
    const auto* element = stack.back();
    stack.pop_back();
    if (const auto* found = dynamic_cast<const modules::communications::StatusDot*>(element);
        found && found->Text() == "Failed")
      dot = found;
    for (const auto& child : element->Children()) stack.push_back(child.get());
  }
  ASSERT_NE(dot, nullptr);
  // The point lies on the dot itself, 6 pixels in from its left edge and halfway down. A dot that
  // took the pointer would leave the grid without a selection.
  const tirsane::gfx::Point at{dot->Bounds().Left + 6, dot->Bounds().MidY()};
  scene.PointerDown({at});
  scene.PointerUp({at});
  ASSERT_FALSE(page->Messages()->SelectedItem().IsNull());
  EXPECT_EQ(page->Messages()->SelectedItem().As<Message>()->Id, "m2");
}

}  // namespace
}  // namespace communications_test
