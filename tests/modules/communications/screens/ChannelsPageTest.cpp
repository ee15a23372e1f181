/*
 * Drives the channels page on its own, without the module around it. A test hands the page a list
 * through Show, works the filter, the grid selection or an action, and reads the result back from
 * the page's controls and from FrameTexts. The page turns the switch action into an event, which a
 * test must subscribe to before invoking the action. A selection survives a new list by id, but
 * not a filter that hides its row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/communications/screens/ChannelsPage.h"
#include "modules/communications/screens/FrameTexts.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FootStrip.h"

namespace communications_test {
namespace {

using modules::communications::Channel;
using modules::communications::ChannelsPage;

// The id is used twice, so it is copied rather than moved. A missing paused reason and an empty
// one are different inputs: the empty one still means paused.
Channel Make(std::string id, bool enabled, std::optional<std::string> paused = std::nullopt,
             double rate = 0) {
  return Channel{.Id = id,
                 .Name = "Channel " + id,
                 .Transport = "smtp",
                 .Enabled = enabled,
                 .PausedReason = std::move(paused),
                 .AcceptedPerMinute = rate};
}

// Five channels: two sending, one off, one off with a reason, one on but paused.
base::wire::List<Channel> Five() {
  return base::wire::MakeList<Channel>({Make("a", true, std::nullopt, 10), Make("b", true, std::nullopt, 9),
                                        Make("c", false), Make("d", false, std::string("Bounced too often.")),
                                        Make("e", true, std::string("Quota reached."), 1234.56)});
}

// Reads the rows from the grid, so it gives what the filter left, in the grid's order, not the
// list the page was given.
std::vector<std::string> ShownIds(const ChannelsPage& page) {
  std::vector<std::string> ids;
  for (const auto& item : page.Grid()->Items()) ids.push_back(item.As<Channel>()->Id);
  return ids;
}

// The declaration order matters: the catalogue is set up before the page is built and outlives it,
// and the texts take the page, so they come last.
class ChannelsPageTest : public ::testing::Test {
 protected:
  MarkupInstalled catalogue_;
  ChannelsPage page_;
  FrameTexts texts_{page_};
};

TEST_F(ChannelsPageTest, BeforeTheFirstListAndWithNone) {
  EXPECT_EQ(page_.EmptyText()->Text(), "No channel is configured yet.");
  // One of the two from the start: the sentence would otherwise lie across the grid's header, and
  // before the install has answered it is not yet true.
  EXPECT_FALSE(page_.EmptyText()->IsVisible());
  EXPECT_TRUE(page_.Grid()->IsVisible());
  EXPECT_EQ(texts_.EmptyTitle(), "Nothing selected");
  EXPECT_EQ(texts_.EmptyBody(), "Pick a channel to see how it is doing.");
  // The entry reads as id, bar, label; "(off)" marks a command that can't be used, here because no
  // row is selected.
  EXPECT_EQ(texts_.Commands(), std::vector<std::string>{"configure|Configure (off)"});
  // The page is named before the install answers; no count stands for a list not read.
  EXPECT_EQ(texts_.Title(), "Channels");
  EXPECT_EQ(texts_.Counts(), "");

  // An empty list is an answer, unlike no list yet: the count appears and the sentence takes the
  // grid's place.
  page_.Show(base::wire::EmptyList<Channel>());
  EXPECT_EQ(texts_.Title(), "Channels");
  EXPECT_EQ(texts_.Counts(), "0 configured");
  EXPECT_EQ(page_.Foot()->Text(), "0 sending");
  EXPECT_TRUE(page_.EmptyText()->IsVisible());
  EXPECT_FALSE(page_.Grid()->IsVisible());
  EXPECT_EQ(page_.EmptyText()->Text(), "No channel is configured yet.");
}

TEST_F(ChannelsPageTest, FiltersByState) {
  page_.Show(Five());
  // Filter 1 keeps what is sending, 2 what has a paused reason and 3 what is switched off, so "d",
  // which is off with a reason, appears under both 2 and 3. The foot counts over the whole list
  // and stays at 2 whatever the filter.
  const struct {
    int Filter;
    std::vector<std::string> Ids;
    std::string Counts;
  } rows[] = {{0, {"a", "b", "c", "d", "e"}, "5 configured"},
              {1, {"a", "b"}, "2 of 5 configured"},
              {2, {"d", "e"}, "2 of 5 configured"},
              {3, {"c", "d"}, "2 of 5 configured"}};
  for (const auto& row : rows) {
    page_.Filters()->SetSelectedIndex(row.Filter);
    EXPECT_EQ(ShownIds(page_), row.Ids) << row.Filter;
    EXPECT_EQ(texts_.Counts(), row.Counts) << row.Filter;
    EXPECT_EQ(page_.Foot()->Text(), "2 sending");
  }
  page_.Filters()->SetSelectedIndex(0);
  // One sending channel and the paused filter: the list is not empty but nothing matches, which
  // needs a different sentence from having no channel.
  page_.Show(base::wire::MakeList<Channel>({Make("a", true)}));
  page_.Filters()->SetSelectedIndex(2);
  EXPECT_FALSE(page_.Grid()->IsVisible());
  EXPECT_TRUE(page_.EmptyText()->IsVisible());
  EXPECT_EQ(page_.EmptyText()->Text(), "No channel is in this state.");
}

TEST_F(ChannelsPageTest, StatesRatesAndTheNumericOrder) {
  // A paused reason wins over the switch, so "d" reads Paused although it is off, and an empty
  // reason is enough, as "e" shows. Rates round to one decimal: 1234.56 gives 1,234.6.
  const struct {
    Channel Row;
    std::string State;
    int Tone;
    std::string Rate;
  } rows[] = {{Make("a", true, std::nullopt, 1234.56), "Sending", 0, "1,234.6/min"},
              {Make("c", false), "Off", 1, "0.0/min"},
              {Make("d", false, std::string("x")), "Paused", 3, "0.0/min"},
              {Make("e", true, std::string("")), "Paused", 3, "0.0/min"}};
  for (const auto& row : rows) {
    EXPECT_EQ(ChannelsPage::StateOf(row.Row), (std::pair<std::string, int>{row.State, row.Tone}))
        << row.Row.Id;
    EXPECT_EQ(ChannelsPage::RateText(row.Row), row.Rate) << row.Row.Id;
  }
  // "10.0/min" sorts after "9.0/min".
  const auto& rate = *page_.Grid()->Columns()[3];
  EXPECT_EQ(rate.Header, "Accepted");
  const tirsane::Item nine = Make("b", true, std::nullopt, 9), ten = Make("a", true, std::nullopt, 10);
  // As text, "10.0/min" would come first because '1' sorts before '9'; the comparer has to go by
  // the rate itself.
  EXPECT_LT(rate.Comparer(nine, ten), 0);
  EXPECT_GT(rate.Comparer(ten, nine), 0);
}

TEST_F(ChannelsPageTest, SelectionBladeAndSwitch) {
  std::vector<std::pair<std::string, bool>> switched;
  // Declared after the vector its handler writes to, so the subscription is destroyed first.
  auto subscription = page_.EnabledChanged.SubscribeScoped(
      [&](const Channel& c, bool on) { switched.emplace_back(c.Id, on); });
  page_.Show(Five());
  page_.Grid()->SetSelectedItem(page_.Grid()->Items()[4]);
  EXPECT_EQ(texts_.BladeTitle(), "Channel e");
  EXPECT_EQ(texts_.Meta(), "smtp \u00b7 e");
  // Channel "e" is switched on and still not sending, because it has a paused reason; the reason
  // itself is the blade's body.
  EXPECT_EQ(texts_.Sections(), (std::vector<std::string>{"Transport: smtp", "Switch: On", "Sending: No",
                                                         "Accepted: 1,234.6/min"}));
  EXPECT_EQ(texts_.Body(), "Quota reached.");
  EXPECT_EQ(texts_.Actions(), std::vector<std::string>{"disable|Turn off"});
  EXPECT_EQ(texts_.Commands(), std::vector<std::string>{"configure|Configure"});
  page_.Frame()->ActionInvoked.Invoke("disable");
  // Action ids match by exact case. This one must raise nothing, which the final comparison proves
  // by finding two events in total.
  page_.Frame()->ActionInvoked.Invoke("Disable");

  // A fresh list keeps the selection by id and shows the new values.
  auto changed = Five();
  // Changes a copy of the rows, so the page gets a new list instead of one altered behind its
  // back.
  auto copy = *changed;
  copy[4].Enabled = false;
  page_.Show(base::wire::MakeList(copy));
  EXPECT_EQ(texts_.Actions(), std::vector<std::string>{"enable|Turn on"});
  EXPECT_EQ(texts_.Sections()[1], "Switch: Off");
  page_.Frame()->ActionInvoked.Invoke("enable");
  EXPECT_EQ(switched, (std::vector<std::pair<std::string, bool>>{{"e", false}, {"e", true}}));

  // Hidden by the filter: the selection goes.
  page_.Filters()->SetSelectedIndex(1);
  EXPECT_EQ(texts_.EmptyTitle(), "Nothing selected");
  EXPECT_EQ(texts_.Commands(), std::vector<std::string>{"configure|Configure (off)"});
  EXPECT_EQ(texts_.Body(), "");
}

TEST_F(ChannelsPageTest, ANullListIsRefused) {
  page_.Show(Five());
  try {
    page_.Show(nullptr);
    FAIL() << "a null list was shown";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "channels");
  }
  // The null must be refused before anything is replaced, so the earlier five channels are still
  // there.
  EXPECT_EQ(page_.Channels()->size(), 5u);
}

}  // namespace
}  // namespace communications_test
