/*
 * Builds the message log from search and filter controls, a grid with its empty text, a foot strip
 * and the frame's blade, and keeps them in step with what the owner passes in. Control and frame
 * events are narrowed to a filter, a text or a message and raised again for the owner. Results
 * come back through Show, which fills the grid, and Select, which fills the blade; picking a row
 * only raises SelectionChanged, and the blade waits for Select. read_, shown_, total_ and detail_
 * remember what was last shown.
 */
#include "modules/communications/screens/MessageLogPage.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "markup/frames/BladeAction.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/communications/screens/MessageTexts.h"
#include "modules/communications/screens/RowColumns.h"
#include "modules/communications/screens/StatusDot.h"
#include "tirsane/controls/InfoBarSeverity.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/Toast.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/scene/UiScene.h"

namespace modules::communications {

using tirsane::GridLength;

namespace {

constexpr const char* NoValue = "\u2014";

// The log's columns shrink to nothing rather than stopping at the grid's default minimum.
std::shared_ptr<tirsane::DataGridColumn> LogColumn(std::string id, std::string header, GridLength width,
                                                   std::function<std::string(const Message&)> text) {
  auto column = RowColumns::Of<Message>(std::move(id), std::move(header), width, std::move(text));
  column->MinWidth = 0;
  return column;
}

// The number behind the latency cell, for sorting; a message without a latency gives no number,
// where the cell shows the dash.
std::optional<double> LatencyMilliseconds(const Message& m) {
  const auto latency = m.Latency();
  if (!latency) return std::nullopt;
  return latency->TotalMilliseconds();
}

}  // namespace

// The order is tied to the states array in FilterState, which maps a label's index to a state;
// change both together.
const std::vector<std::string>& MessageLogPage::FilterLabels() {
  static const std::vector<std::string> labels = {"All", "Delivered", "Queued", "Bounced", "Failed"};
  return labels;
}

MessageLogPage::MessageLogPage()
    : search_(std::make_shared<tirsane::SearchBox>()),
      filters_(std::make_shared<tirsane::SegmentedControl>()),
      grid_(std::make_shared<tirsane::DataGrid>()),
      empty_(std::make_shared<tirsane::TextBlock>()),
      foot_(std::make_shared<tirsane::FootStrip>()) {
  auto filterBar = std::make_shared<tirsane::Grid>();
  filterBar->SetRows({GridLength::Star(1)});
  filterBar->SetColumns({RowColumns::Pixels(220), GridLength::Star(1), RowColumns::Pixels(300)});
  filterBar->SetColumnSpacing(8);
  filterBar->SetRowSpacing(0);
  filterBar->SetPaddingHorizontal(16);
  filters_->Items() = FilterLabels();
  // Set before the SelectionChanged subscription below, so building the page raises no
  // FilterChanged.
  filters_->SetSelectedIndex(0);
  filterBar->Add(search_, 0, 0);
  filterBar->Add(filters_, 0, 2);

  grid_->Columns().push_back(LogColumn("time", "Time", RowColumns::Pixels(84),
                                       [](const Message& m) { return MessageTexts::Clock(m.AcceptedAt); }));
  grid_->Columns().push_back(
      LogColumn("module", "Module", RowColumns::Pixels(110), [](const Message& m) { return m.Module; }));
  grid_->Columns().push_back(LogColumn("recipient", "Recipient", RowColumns::Pixels(230),
                                       [](const Message& m) { return m.To.Address; }));
  grid_->Columns().push_back(
      LogColumn("channel", "Channel", RowColumns::Pixels(90), [](const Message& m) { return m.ChannelId; }));
  auto status = LogColumn("status", "Status", RowColumns::Pixels(110),
                          [](const Message& m) { return MessageTexts::State(m.State); });
  // The template draws the state as text with a tone, both from the same State value. An item that
  // holds no Message yields an empty text and tone 0.
  status->CellTemplate = StatusDot::Cell([](const tirsane::Item& item) {
    const Message* m = item.As<Message>();
    if (!m) return std::pair<std::string, int>{};
    return std::pair{MessageTexts::State(m->State), StatusDot::ToneFor(m->State)};
  });
  grid_->Columns().push_back(status);
  auto latency = LogColumn("latency", "Latency", RowColumns::Pixels(80), [](const Message& m) {
    const auto latency = m.Latency();
    return latency ? MessageTexts::Milliseconds(*latency) : std::string(NoValue);
  });
  // Sorting uses the raw milliseconds: compared as text, "1200 ms" would come before "90 ms".
  latency->Comparer = RowColumns::ByNumber<Message>(LatencyMilliseconds);
  grid_->Columns().push_back(latency);
  grid_->Columns().push_back(
      LogColumn("subject", "Subject", GridLength::Star(1), [](const Message& m) { return m.Subject; }));
  grid_->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid_->SetHeightUnit(tirsane::SizeUnit::Percent);
  grid_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  empty_->SetFontSize(12.5f);

  auto list = std::make_shared<tirsane::Grid>();
  list->SetRows({GridLength::Star(1)});
  list->SetColumns({GridLength::Star(1)});
  list->SetColumnSpacing(0);
  list->SetRowSpacing(0);
  // The grid and the empty text share one cell, so Show and ShowUnreadable make one visible and
  // hide the other.
  list->Add(grid_, 0, 0);
  list->Add(empty_, 0, 0);

  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));
  foot_->SetGrid(grid_);

  // Mount creates the frame, so it must run before the Frame() calls that follow.
  Mount(list, foot_, filterBar);
  const std::vector<markup::MainViewFrame::Command> commands = {{"export", "Export", true}};
  Frame()->ShowCommands(&commands);
  Frame()->HidePrimary();

  // ClearQuery sets clearing_ while it resets the filter, which keeps that change from reaching
  // the owner as a new query.
  filters_->SelectionChanged.Subscribe([this](int) {
    if (!clearing_) FilterChanged.Invoke(FilterState());
  });
  search_->SearchRequested.Subscribe([this](const std::string& text) { SearchRequested.Invoke(text); });
  grid_->SelectionChanged.Subscribe([this](const tirsane::Item& item) {
    if (const Message* message = item.As<Message>()) {
      // A copy, because a handler may call Show, which clears the grid items that message points
      // into.
      const Message selected = *message;
      SelectionChanged.Invoke(selected);
    }
  });
  Frame()->CommandInvoked.Subscribe([this](const std::string& name) {
    if (name == "export") ExportRequested.Invoke();
  });
  Frame()->ActionInvoked.Subscribe([this](const std::string& name) {
    // Resend needs a shown detail. The message is copied out of detail_ because a handler may call
    // Select and replace it.
    if (name != "resend" || !detail_) return;
    const Message message = detail_->Message;
    ResendRequested.Invoke(message);
  });

  // Puts the blade in its no-selection state from the start; it writes to the frame, so it comes
  // after Mount.
  Select(std::nullopt);
}

MessageLogPage::~MessageLogPage() = default;

// Index 0 is "All" and has no state, so the states are shifted by one: index 1 gives states[0],
// Delivered, and index 4 gives states[3], Failed. An index outside 1 to 4 also counts as no
// filter.
std::optional<MessageState> MessageLogPage::FilterState() const {
  static const MessageState states[] = {MessageState::Delivered, MessageState::Queued, MessageState::Bounced,
                                        MessageState::Failed};
  const int index = filters_->SelectedIndex();
  if (index <= 0 || index > static_cast<int>(std::size(states))) return std::nullopt;
  return states[index - 1];
}

std::string MessageLogPage::SearchText() const {
  return search_->Text();
}

// Does nothing once a roster has been shown, so a later failed read leaves the last good rows in
// place.
void MessageLogPage::ShowUnreadable(const std::string& why) {
  CheckDrawThread();
  if (read_) return;
  Frame()->ShowHeader("Message log", "", "");
  empty_->SetText("No messages could be read, so the log is empty. " + why);
  empty_->SetIsVisible(true);
  grid_->SetIsVisible(false);
}

void MessageLogPage::Show(base::wire::List<Message> messages, std::int32_t total) {
  CheckDrawThread();
  read_ = true;
  // shown_ is dereferenced below, so a null list is replaced by the empty one.
  shown_ = messages ? std::move(messages) : base::wire::EmptyList<Message>();
  total_ = total;
  grid_->Items().clear();
  for (const Message& message : *shown_) grid_->Items().emplace_back(message);
  // A roster of the same length would otherwise keep showing the old rows.
  grid_->Refresh();

  // With 50 rows and a total of 50 the header reads "50 in this window"; with 50 rows and a total
  // of 300 it reads "50 of 300 in this window".
  const auto count = static_cast<std::int32_t>(shown_->size());
  const std::string counts =
      total == count ? base::Format(total, "N0") + " in this window"
                     : base::Format(count, "N0") + " of " + base::Format(total, "N0") + " in this window";
  Frame()->ShowHeader("Message log", counts, "");
  foot_->SetText(base::Format(total, "N0") + " accepted, all time");
  foot_->SetSelectedNoun("selected");

  // The total tells the two empty cases apart: rows exist but none match, or nothing was sent. The
  // text is set on every call but is visible only when the list is empty.
  empty_->SetText(total != 0 ? "No message in this window matches. Widen the filter or clear the search."
                             : "Nothing has been sent yet.");
  empty_->SetIsVisible(shown_->empty());
  grid_->SetIsVisible(!shown_->empty());

  // The blade must not describe a message that is no longer listed. id refers into detail_, which
  // Select resets, so it can't be used after that call.
  if (detail_) {
    const std::string& id = detail_->Message.Id;
    const bool listed =
        std::any_of(shown_->begin(), shown_->end(), [&](const Message& m) { return m.Id == id; });
    if (!listed) Select(std::nullopt);
  }
}

// Rewrites every part of the blade in both branches, so that nothing of the previous message stays
// behind: without a detail the sections, actions, body and notice are each cleared explicitly.
void MessageLogPage::Select(const std::optional<MessageDetail>& detail) {
  CheckDrawThread();
  detail_ = detail;
  auto& frame = *Frame();
  if (!detail) {
    frame.ShowEmpty("No message selected", std::nullopt,
                    std::string("Click a row to read its delivery record."));
    const std::vector<markup::MainViewFrame::Fact> none;
    frame.ShowSections(&none);
    const std::vector<markup::BladeAction> noActions;
    frame.ShowActions(&noActions);
    frame.ShowBody(std::nullopt, std::nullopt);
    frame.ShowNotice(std::nullopt, std::nullopt);
    return;
  }
  const Message& m = detail->Message;
  // A message without a subject is titled by its recipient's address.
  frame.ShowBlade(m.Subject.empty() ? m.To.Address : m.Subject, MessageTexts::State(m.State),
                  m.To.Address + " \u00b7 " + m.Module + " \u00b7 " + MessageTexts::Clock(m.AcceptedAt));
  // The record's own facts come first, then one line per attempt in list order; Attempts may be
  // null, which adds none.
  std::vector<markup::MainViewFrame::Fact> sections = detail->Facts();
  if (detail->Attempts)
    for (const Attempt& attempt : *detail->Attempts)
      sections.emplace_back("Attempt " + std::to_string(attempt.Number),
                            MessageTexts::State(attempt.Outcome) + " \u00b7 " +
                                MessageTexts::Clock(attempt.At) + " \u00b7 " +
                                MessageTexts::Milliseconds(attempt.Latency));
  frame.ShowSections(&sections);
  frame.ShowBody(std::string("Response"), m.LastResponse && !m.LastResponse->empty()
                                              ? *m.LastResponse
                                              : std::string("(the transport said nothing)"));
  frame.ShowNotice(std::nullopt, detail->StateNote(), tirsane::InfoBarSeverity::Info);
  // The refusal travels with the action, so a Resend that isn't allowed is still listed along with
  // its reason.
  const auto [allowed, refusal] = detail->ResendState();
  const std::vector<markup::BladeAction> actions = {{"resend", "Resend", allowed, refusal}};
  frame.ShowActions(&actions);
}

// Searches only the rows of the last Show, so a message outside the current filter isn't found.
// The first row with the id wins.
bool MessageLogPage::Reveal(const std::string& messageId) {
  CheckDrawThread();
  for (const tirsane::Item& item : grid_->Items()) {
    const Message* message = item.As<Message>();
    if (!message || message->Id != messageId) continue;
    // A copy: the selection's handlers may replace the items.
    const tirsane::Item found = item;
    grid_->SetSelectedItem(found);
    return true;
  }
  return false;
}

void MessageLogPage::ClearQuery() {
  CheckDrawThread();
  // The flag is reset in a destructor, so it is cleared even if one of the calls below throws;
  // left set, it would silence FilterChanged for good.
  struct Clearing {
    bool& flag;
    explicit Clearing(bool& f) : flag(f) { flag = true; }
    ~Clearing() { flag = false; }
  } clearing(clearing_);
  filters_->SetSelectedIndex(0);
  search_->SetText("");
}

void MessageLogPage::ShowQueuedToast() {
  CheckDrawThread();
  if (tirsane::UiScene* scene = Scene())
    tirsane::Toast::Show(*scene, "Back on the queue", std::nullopt, {}, 4, tirsane::InfoBarSeverity::Success);
}

// Uses the blade notice that Select also writes, so a later Select replaces this text with the
// message's own note or clears it.
void MessageLogPage::ShowExportNotice(const std::string& text, bool failed) {
  CheckDrawThread();
  Frame()->ShowNotice(std::nullopt, text,
                      failed ? tirsane::InfoBarSeverity::Error : tirsane::InfoBarSeverity::Success);
}

void MessageLogPage::ShowResendNotice(const std::optional<std::string>& text) {
  CheckDrawThread();
  if (text && !text->empty()) Frame()->ShowNotice(std::nullopt, *text, tirsane::InfoBarSeverity::Warning);
}

}  // namespace modules::communications
