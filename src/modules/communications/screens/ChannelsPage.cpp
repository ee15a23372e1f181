/*
 * Shows the channel list in a filtered grid, with the selected channel described in the frame's
 * blade. Show stores a list and calls Refresh, which rebuilds the rows, restores the selection and
 * updates the header, foot and empty sentence, then ends in ShowSelection. A filter change enters
 * at Refresh and a selection change at ShowSelection. Commands and switches only raise events; the
 * page's own list changes when the owner calls Show again.
 */
#include "modules/communications/screens/ChannelsPage.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/frames/BladeAction.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/communications/screens/RowColumns.h"
#include "modules/communications/screens/StatusDot.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FootStrip.h"

namespace modules::communications {

using tirsane::GridLength;

namespace {

// The numbers are positions in FilterLabels, so both must change together. Index 0 and any
// unexpected index admit everything. The tests are separate, so a disabled channel that also has a
// pause reason passes both 2 and 3.
bool Admits(int filter, const Channel& channel) {
  switch (filter) {
    case 1:
      return channel.IsSending();
    case 2:
      return channel.PausedReason.has_value();
    case 3:
      return !channel.Enabled;
    default:
      return true;
  }
}

}  // namespace

const std::vector<std::string>& ChannelsPage::FilterLabels() {
  static const std::vector<std::string> labels = {"All", "Sending", "Paused", "Off"};
  return labels;
}

std::pair<std::string, int> ChannelsPage::StateOf(const Channel& channel) {
  // The order decides: sending comes first, then a missing reason means off. A channel that is not
  // sending but has a reason reads "Paused", even when its switch is off.
  if (channel.IsSending()) return {"Sending", 0};
  if (!channel.PausedReason) return {"Off", 1};
  return {"Paused", 3};
}

std::string ChannelsPage::RateText(const Channel& channel) {
  return base::Format(channel.AcceptedPerMinute, "N1") + "/min";
}

ChannelsPage::ChannelsPage()
    : filters_(std::make_shared<tirsane::SegmentedControl>()),
      grid_(std::make_shared<tirsane::DataGrid>()),
      empty_(std::make_shared<tirsane::TextBlock>()),
      foot_(std::make_shared<tirsane::FootStrip>()) {
  auto band = std::make_shared<tirsane::Grid>();
  band->SetColumnSpacing(8);
  band->SetRowSpacing(0);
  band->SetPaddingHorizontal(16);
  band->SetRows({GridLength::Star(1)});
  band->SetColumns({GridLength::Star(1), RowColumns::Pixels(260)});
  filters_->Items() = FilterLabels();
  // Set before the handlers are attached below, so this first choice does not run Refresh.
  filters_->SetSelectedIndex(0);
  band->Add(filters_, 0, 1);

  grid_->Columns().push_back(RowColumns::Of<Channel>("name", "Channel", RowColumns::Pixels(200),
                                                     [](const Channel& c) { return c.Name; }));
  grid_->Columns().push_back(RowColumns::Of<Channel>("transport", "Transport", RowColumns::Pixels(120),
                                                     [](const Channel& c) { return c.Transport; }));
  auto state = RowColumns::Of<Channel>("state", "State", RowColumns::Pixels(120),
                                       [](const Channel& c) { return StateOf(c).first; });
  state->CellTemplate = StatusDot::Cell([](const tirsane::Item& item) {
    const Channel* channel = item.As<Channel>();
    // An item that holds no channel gets an empty label and tone 0 instead of a null dereference.
    return channel ? StateOf(*channel) : std::pair<std::string, int>{};
  });
  grid_->Columns().push_back(state);
  auto rate = RowColumns::Of<Channel>("rate", "Accepted", RowColumns::Pixels(110), RateText);
  // Sorts by the number, since as text "10.0/min" would come before "9.0/min".
  rate->Comparer = RowColumns::ByNumber<Channel>(
      [](const Channel& c) -> std::optional<double> { return c.AcceptedPerMinute; });
  grid_->Columns().push_back(rate);
  grid_->Columns().push_back(
      RowColumns::Of<Channel>("why", "Why it stopped", GridLength::Star(1),
                              [](const Channel& c) { return c.PausedReason.value_or(""); }));
  grid_->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid_->SetHeightUnit(tirsane::SizeUnit::Percent);
  grid_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));

  empty_->SetFontSize(12.5f);
  empty_->SetText("No channel is configured yet.");
  // Until the install has answered, the empty grid stands in the sentence's place: the sentence states
  // a fact only a read can tell, and never lies across the grid's header.
  empty_->SetIsVisible(false);

  auto list = std::make_shared<tirsane::Grid>();
  list->SetColumnSpacing(0);
  list->SetRowSpacing(0);
  list->SetRows({GridLength::Star(1)});
  list->SetColumns({GridLength::Star(1)});
  list->Add(grid_, 0, 0);
  // Shares the grid's cell, so the two rely on visibility to avoid being drawn over each other.
  list->Add(empty_, 0, 0);

  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));
  foot_->SetGrid(grid_);

  Mount(list, foot_, band);
  Frame()->HidePrimary();

  filters_->SelectionChanged.Subscribe([this](int) { Refresh(); });
  grid_->SelectionChanged.Subscribe([this](const tirsane::Item&) { ShowSelection(); });
  Frame()->CommandInvoked.Subscribe([this](const std::string& name) {
    const Channel* channel = Selected();
    if (name != "configure" || !channel) return;
    // Copied before the event is raised: a listener may call Show, which replaces the row this
    // pointer leads to.
    const Channel chosen = *channel;
    ConfigureRequested.Invoke(chosen);
  });
  Frame()->ActionInvoked.Subscribe([this](const std::string& name) {
    const Channel* channel = Selected();
    // Other action names and clicks without a selection are ignored. The flag raised is the wanted
    // state, and the channel still carries its old one.
    if (!channel || (name != "enable" && name != "disable")) return;
    const Channel chosen = *channel;
    EnabledChanged.Invoke(chosen, name == "enable");
  });
  // The title stands before the install answers; the count waits for its list.
  Frame()->ShowHeader("Channels", "", "");
  // Fills the blade with its "Nothing selected" state, as no row exists yet.
  ShowSelection();
}

ChannelsPage::~ChannelsPage() = default;

const Channel* ChannelsPage::Selected() const {
  // Null when nothing is selected. The pointer leads into the grid's item, so don't keep it across
  // a change of the rows.
  return grid_->SelectedItem().As<Channel>();
}

void ChannelsPage::Show(base::wire::List<Channel> channels) {
  CheckDrawThread();
  // Checked before the assignment, so channels_ is never null and Refresh can dereference it
  // freely.
  if (!channels) throw base::ArgumentNullException("channels");
  channels_ = std::move(channels);
  // Must precede Refresh, which reads it to decide whether the empty sentence may show.
  answered_ = true;
  Refresh();
}

void ChannelsPage::Refresh() {
  std::optional<std::string> selectedId;
  // Keeps a copy of the id, because replacing the rows below can end the life of the selected
  // item.
  if (const Channel* selected = Selected()) selectedId = selected->Id;

  const int filter = filters_->SelectedIndex();
  std::vector<tirsane::Item> shown;
  for (const Channel& channel : *channels_)
    if (Admits(filter, channel)) shown.emplace_back(channel);
  grid_->Items() = shown;
  // A list of the same length would otherwise keep showing the old rows.
  grid_->Refresh();

  // Stays empty when the selected channel is gone or filtered out, which clears the selection. The
  // match is by id, so a channel whose other values changed remains selected; with duplicate ids
  // the first row wins.
  tirsane::Item reselect;
  if (selectedId)
    for (const tirsane::Item& item : shown)
      if (item.As<Channel>()->Id == *selectedId) {
        reselect = item;
        break;
      }
  grid_->SetSelectedItem(reselect);

  const auto count = static_cast<std::int32_t>(shown.size());
  const auto all = static_cast<std::int32_t>(channels_->size());
  // With five channels and two shown this reads "2 of 5 configured"; when the filter admits all
  // five it reads "5 configured".
  Frame()->ShowHeader("Channels",
                      count == all ? std::to_string(all) + " configured"
                                   : std::to_string(count) + " of " + std::to_string(all) + " configured",
                      "");
  // Counts over the whole list, so the foot does not change with the filter.
  const auto sending =
      std::count_if(channels_->begin(), channels_->end(), [](const Channel& c) { return c.IsSending(); });
  foot_->SetText(std::to_string(sending) + " sending");
  foot_->SetSelectedNoun("selected");
  // Tells an empty install apart from a filter that matches nothing.
  empty_->SetText(all == 0 ? "No channel is configured yet." : "No channel is in this state.");
  // "No channel is configured" needs the install's list: until it came the list stays blank.
  // Exactly one of the two is shown.
  empty_->SetIsVisible(count == 0 && answered_);
  grid_->SetIsVisible(!empty_->IsVisible());
  // Called directly so the blade takes the new values of a channel that stayed selected, without
  // relying on the grid to report a change.
  ShowSelection();
}

void ChannelsPage::ShowSelection() {
  const Channel* channel = Selected();
  // The command stays listed without a selection, but disabled.
  const std::vector<markup::MainViewFrame::Command> commands = {
      {"configure", "Configure", channel != nullptr}};
  auto& frame = *Frame();
  frame.ShowCommands(&commands);
  if (!channel) {
    frame.ShowEmpty("Nothing selected", std::nullopt, std::string("Pick a channel to see how it is doing."));
    // Empty lists and bodies are passed on purpose, to clear what the previously selected channel
    // left in the blade.
    const std::vector<markup::MainViewFrame::Fact> none;
    frame.ShowSections(&none);
    const std::vector<markup::BladeAction> noActions;
    frame.ShowActions(&noActions);
    frame.ShowBody(std::nullopt, std::nullopt);
    return;
  }
  frame.ShowBlade(channel->Name, StateOf(*channel).first, channel->Transport + " \u00b7 " + channel->Id);
  const std::vector<markup::MainViewFrame::Fact> sections = {{"Transport", channel->Transport},
                                                             {"Switch", channel->Enabled ? "On" : "Off"},
                                                             {"Sending", channel->IsSending() ? "Yes" : "No"},
                                                             {"Accepted", RateText(*channel)}};
  frame.ShowSections(&sections);
  // The other branch clears the body, or the last paused channel's reason would stay under this
  // one.
  if (channel->PausedReason)
    frame.ShowBody(std::string("Why it stopped"), *channel->PausedReason);
  else
    frame.ShowBody(std::nullopt, std::nullopt);
  // Offers only the opposite of the switch. It follows Enabled rather than the shown state, so a
  // paused channel that is switched on offers "Turn off". The names must match those the
  // ActionInvoked handler accepts.
  const std::vector<markup::BladeAction> actions = {channel->Enabled
                                                        ? markup::BladeAction{"disable", "Turn off"}
                                                        : markup::BladeAction{"enable", "Turn on"}};
  frame.ShowActions(&actions);
}

}  // namespace modules::communications
