/*
 * Drives a fault list page through its own methods and events, with no install behind it, and
 * checks what a user would read. Test data goes in through Show, Prepare with ShowPrepared,
 * ShowApps and SetOccurrences. Choices go in through the filter controls, the grid's selection and
 * the frame's action event. The fixture's readers then fetch text back from the header, blade,
 * grid and foot line. State builds up on the page within a test, so the order of calls matters:
 * groups must be shown before one is selected, and a case in a loop inherits the filters of the
 * case before it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/monitor/screens/FaultsPage.h"
#include "modules/monitor/support/MonitorSamples.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/Badge.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/theme/Theme.h"

namespace modules::monitor {
namespace {

using monitor_screens_test::Group;
using monitor_screens_test::GroupList;
using monitor_screens_test::Texts;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// What the page's frame shows, read back from its header and blade.
class FaultsPageTest : public ::testing::Test {
 protected:
  // Stamps are drawn in local time, so the zone is pinned and any value in the environment is
  // overwritten. An acknowledgement at 10:05 UTC is expected as 11:05 further down. This body runs
  // after page_ is built, but before a test shows any group.
  FaultsPageTest() { ::setenv("TZ", test_support::AdminEdition::TimeZone, 1); }

  // Answers the text of the header's count label as it stands, so a test also catches a count left
  // over from an earlier Show.
  std::string Counts() const {
    return page_.Frame()
        ->Frame()
        ->Components()
        .at("header")
        ->Component()
        .Find<tirsane::Label>("countsLabel")
        ->Text();
  }
  // T must be the control's real type, since the lookup goes by type and name together. The blade
  // is fetched anew on each call, so callers hold no pointer from before a redraw.
  template <class T>
  std::shared_ptr<T> Blade(std::string_view name) const {
    return page_.Frame()->Frame()->Components().at("blade")->Component().Find<T>(name);
  }
  // The frame's empty state as drawn while nothing is selected: its title and body, or "|" when it is
  // not shown.
  std::string Empty() const {
    // The getter can answer null when no empty state has been made yet. Null and made-but-hidden
    // both give "|", so tests need not care which of the two it is.
    const auto& empty = page_.Frame()->EmptyStateIfMade();
    if (!empty || !empty->IsVisible()) return "|";
    return empty->Title()->Text() + "|" + empty->Body()->Text();
  }
  // Row order is kept, because tests compare whole lists and also pick rows by position.
  Pairs Sections() const {
    Pairs pairs;
    for (const auto& row : Blade<tirsane::KeyValueGrid>("sectionsGrid")->Rows())
      pairs.emplace_back(row->Key, row->Value);
    return pairs;
  }
  // Joins key and caption, as in "resolve:Reopen", since the caption changes with the group's
  // flags while the key, which the action event carries, stays the same.
  std::vector<std::string> Actions() const {
    std::vector<std::string> labels;
    for (const auto& item : Blade<tirsane::CommandBar>("actionBar")->PrimaryItems())
      labels.push_back(item->Key() + ":" + item->Text);
    return labels;
  }
  // A closed bar reads as "" whatever message it may still hold, so an old text cannot pass for a
  // notice on show.
  std::string Notice() const {
    auto bar = Blade<tirsane::InfoBar>("noticeBar");
    return bar->IsOpen() ? bar->Message() : "";
  }
  // Lists what passed the filter, in the grid's item order. The items are wrapped values, hence
  // the As before the fingerprint can be read.
  std::vector<std::string> Visible() const {
    std::vector<std::string> fingerprints;
    for (const auto& item : page_.Groups()->Items())
      fingerprints.push_back(item.As<FaultGroup>()->Fingerprint);
    return fingerprints;
  }
  // The index counts the items the filter let through, not the groups handed to Show. One past the
  // end throws from at() instead of selecting nothing.
  void Select(std::size_t index) { page_.Groups()->SetSelectedItem(page_.Groups()->Items().at(index)); }
  // Raises the box's event directly, so the filter changes without any typing into the box.
  void Search(const std::string& text) { page_.Search()->SearchRequested.Invoke(text); }

  // GoogleTest builds a new fixture for each test, so filters, selection and occurrences never
  // pass from one test to the next.
  FaultsPage page_;
};

// Makes an Error group with one occurrence whose message ends in its fingerprint, as in "The
// invoice run stopped: ack". Searches can therefore single out one group by that ending.
FaultGroup Flagged(std::string fingerprint, bool acknowledged, bool resolved) {
  FaultGroup group = Group(std::move(fingerprint), FaultLevel::Error, 1);
  group.Acknowledged = acknowledged;
  group.Resolved = resolved;
  return group;
}

TEST_F(FaultsPageTest, StartsEmptyWithNothingSelected) {
  // Nothing was read yet (or every read failed): no count stands as if one had been read.
  EXPECT_EQ(Counts(), "");
  EXPECT_EQ(page_.Foot()->Text(), "");
  // Nothing was read yet, so the page does not say that nothing faulted.
  EXPECT_FALSE(page_.EmptyText()->IsVisible());
  // Grid and empty text are both hidden before the first Show. After it exactly one of them is
  // expected to be visible, which the next test checks case by case.
  EXPECT_FALSE(page_.Groups()->IsVisible());
  EXPECT_EQ(Empty(), "Nothing selected|Pick a fault to see where it comes from.");
  EXPECT_FALSE(Blade<tirsane::Badge>("badge")->IsVisible());
  EXPECT_TRUE(Sections().empty());
  EXPECT_TRUE(Actions().empty());
  EXPECT_EQ(Notice(), "");
  // No app at all stands for "All apps", the first option of the app filter.
  EXPECT_EQ(page_.App(), std::nullopt);
  EXPECT_EQ(page_.MinLevel(), FaultLevel::Warning);
  EXPECT_TRUE(page_.IncludeResolved());
  EXPECT_EQ(page_.LevelFilter()->Items(),
            (std::vector<std::string>{"Warning and above", "Error and above", "Critical only"}));

  // Other tests reach columns by position (0 level, 3 first seen, 5 state, 6 count), so a change
  // of order here has to be carried over to them.
  std::vector<std::string> headers;
  for (const auto& column : page_.Groups()->Columns()) headers.push_back(column->Id + "|" + column->Header);
  EXPECT_EQ(headers,
            (std::vector<std::string>{"level|Level", "problem|Problem", "origin|Origin", "first|First seen",
                                      "last|Last seen", "state|State", "count|Count"}));
}

// The header counts groups and turns to "3 of 5 faults" once the filter hides some. The foot adds
// up occurrences over all groups and ignores the filter.
TEST_F(FaultsPageTest, CountsFollowTheFiltersOverEveryGroup) {
  struct Case {
    const char* name;
    std::vector<FaultGroup> groups;
    // 0 shows all, 1 open, 2 acknowledged and 3 resolved.
    int segment;
    std::string search;
    std::vector<std::string> visible;
    std::string counts;
    std::string foot;
    std::string empty;  // "" when the grid shows
  };
  // Covers the four combinations of the two flags, plus a group that differs in module, level and
  // count. The occurrences add up to 4 × 1 + 1,234 = 1,238, which also exercises the thousands
  // separator.
  const std::vector<FaultGroup> flags{Flagged("new", false, false), Flagged("ack", true, false),
                                      Flagged("res", false, true), Flagged("both", true, true),
                                      Group("gate", FaultLevel::Warning, 1234, "gate", "Scales")};
  // The last two cases tell the empty texts apart: groups exist but none match, against no groups
  // at all. With no groups the header reads "0 faults", not "0 of 0", even under the Open segment.
  const std::vector<Case> cases{
      {"one group",
       {Group("a", FaultLevel::Error, 3)},
       0,
       "",
       {"a"},
       "1 fault",
       "3 occurrences in this window",
       ""},
      {"all",
       flags,
       0,
       "",
       {"new", "ack", "res", "both", "gate"},
       "5 faults",
       "1,238 occurrences in this window",
       ""},
      // "Open" keeps acknowledged groups and drops resolved ones.
      {"open", flags, 1, "", {"new", "ack", "gate"}, "3 of 5 faults", "1,238 occurrences in this window", ""},
      // "Acknowledged" keeps them even when resolved.
      {"acknowledged",
       flags,
       2,
       "",
       {"ack", "both"},
       "2 of 5 faults",
       "1,238 occurrences in this window",
       ""},
      {"resolved", flags, 3, "", {"res", "both"}, "2 of 5 faults", "1,238 occurrences in this window", ""},
      // The origin's module alone, in another case.
      {"search by module",
       flags,
       0,
       "sCALES",
       {"gate"},
       "1 of 5 faults",
       "1,238 occurrences in this window",
       ""},
      {"search by message",
       flags,
       0,
       "run stopped: ack",
       {"ack"},
       "1 of 5 faults",
       "1,238 occurrences in this window",
       ""},
      {"nothing matches",
       flags,
       3,
       "nowhere",
       {},
       "0 of 5 faults",
       "1,238 occurrences in this window",
       "No fault matches this filter."},
      {"no groups",
       {},
       1,
       "",
       {},
       "0 faults",
       "0 occurrences in this window",
       "Nothing has faulted in this window."}};
  for (const Case& c : cases) {
    // Segment and search are both set for each case because the page keeps them from the case
    // before. They come ahead of Show, so Show itself has to apply the filter already in force.
    page_.StateFilter()->SetSelectedIndex(c.segment);
    Search(c.search);
    page_.Show(GroupList(c.groups));
    EXPECT_EQ(Visible(), c.visible) << c.name;
    EXPECT_EQ(Counts(), c.counts) << c.name;
    EXPECT_EQ(page_.Foot()->Text(), c.foot) << c.name;
    EXPECT_EQ(page_.EmptyText()->IsVisible(), !c.empty.empty()) << c.name;
    EXPECT_EQ(page_.Groups()->IsVisible(), c.empty.empty()) << c.name;
    if (!c.empty.empty()) {
      EXPECT_EQ(page_.EmptyText()->Text(), c.empty) << c.name;
    }
  }
}

// An answer is made into items off the frame under the filter of its request; one that lands after the
// filter changed shows what the new filter lets through, as one made on the frame would.
TEST_F(FaultsPageTest, AnAnswerMadeUnderAnotherFilterLandsFilteredByTheCurrentOne) {
  // Each group has one occurrence, so the foot reads 4 in every case, whatever either filter
  // hides.
  const std::vector<FaultGroup> flags{Flagged("new", false, false), Flagged("ack", true, false),
                                      Flagged("res", false, true), Flagged("both", true, true)};
  struct Case {
    const char* name;
    int segmentAtRequest;
    std::string searchAtRequest;
    int segmentAtLanding;
    std::string searchAtLanding;
    std::vector<std::string> visible;
    std::string counts;
  };
  // The last case is the strictest: under segment 2 and "ack" just one group passes, yet all four
  // must appear after landing. The prepared answer therefore has to carry the groups its own
  // filter left out.
  for (const Case& c : {Case{"unchanged", 1, "", 1, "", {"new", "ack"}, "2 of 4 faults"},
                        Case{"segment changed", 0, "", 3, "", {"res", "both"}, "2 of 4 faults"},
                        Case{"search changed", 0, "", 0, "stopped: both", {"both"}, "1 of 4 faults"},
                        Case{"both cleared", 2, "ack", 0, "", {"new", "ack", "res", "both"}, "4 faults"}}) {
    page_.StateFilter()->SetSelectedIndex(c.segmentAtRequest);
    Search(c.searchAtRequest);
    // Prepare is static and gets the filter as an argument, so it reads nothing from the page. The
    // filter is changed between this call and ShowPrepared to play the part of a user acting while
    // an answer is on its way.
    FaultsPage::Prepared prepared = FaultsPage::Prepare(GroupList(flags), page_.CurrentFilter());
    page_.StateFilter()->SetSelectedIndex(c.segmentAtLanding);
    Search(c.searchAtLanding);
    page_.ShowPrepared(std::move(prepared));
    EXPECT_EQ(Visible(), c.visible) << c.name;
    EXPECT_EQ(Counts(), c.counts) << c.name;
    EXPECT_EQ(page_.Foot()->Text(), "4 occurrences in this window") << c.name;
  }
}

TEST_F(FaultsPageTest, FilterEventsAndTheAppOptions) {
  // Collects the includeResolved value of each event, so both the number of events and what they
  // carry can be compared.
  std::vector<bool> raised;
  page_.FilterChanged.Subscribe([&](bool includeResolved) { raised.push_back(includeResolved); });
  page_.ShowApps(Texts({"billing", "gate"}));
  EXPECT_TRUE(raised.empty()) << "replacing the options under All apps";
  EXPECT_EQ(page_.AppFilter()->Items(), (std::vector<std::string>{"All apps", "billing", "gate"}));

  // Index 2 is "gate" in the list of "All apps", "billing" and "gate". This pick accounts for the
  // single event expected below: moving the choice to its new place, or dropping it, must add
  // none.
  page_.AppFilter()->SetSelectedIndex(2);
  EXPECT_EQ(page_.App(), "gate");
  page_.ShowApps(Texts({"gate", "yard"}));  // still offered: kept at its new place
  EXPECT_EQ(page_.AppFilter()->SelectedIndex(), 1);
  EXPECT_EQ(page_.App(), "gate");
  page_.ShowApps(Texts({"yard"}));  // gone: back to All apps
  EXPECT_EQ(page_.App(), std::nullopt);
  EXPECT_EQ(page_.AppFilter()->SelectedIndex(), 0);
  EXPECT_EQ(raised, std::vector<bool>{true});

  // Open leaves resolved groups out, so the event carries false. The level change repeats that
  // false because the segment has not moved, and Resolved then brings true.
  page_.StateFilter()->SetSelectedIndex(1);
  page_.LevelFilter()->SetSelectedIndex(2);
  page_.StateFilter()->SetSelectedIndex(3);
  EXPECT_EQ(raised, (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(page_.MinLevel(), FaultLevel::Critical);
  // A search is the page's own business.
  Search("gate");
  EXPECT_EQ(raised.size(), 4u);
}

TEST_F(FaultsPageTest, BladeShowsTheGroupAndItsLatestOccurrence) {
  // Carries a stamp for the acknowledgement but none for the resolution, so the blade shows time
  // and name for the first and a bare "Yes" for the second.
  FaultGroup both = Flagged("fp-both", true, true);
  both.Count = 1234;
  both.Acknowledgement = FaultStamp{*base::DateTimeOffset::TryParseIso("2025-03-14T10:05:00+00:00"), "ana"};
  FaultGroup fresh = Group("fp-new", FaultLevel::Critical, 2);
  page_.Show(GroupList({both, fresh}));
  Select(0);
  EXPECT_EQ(Blade<tirsane::Label>("identLabel")->Text(), "System.InvalidOperationException");
  EXPECT_EQ(Blade<tirsane::Badge>("badge")->Text(), "Error");
  EXPECT_EQ(Blade<tirsane::Label>("metaLabel")->Text(), "billing · Invoices · 14 Mar 09:00 – 14 Mar 10:00");
  // No occurrences loaded: no versions, no count of them, no context.
  EXPECT_EQ(Sections(), (Pairs{{"Problem", "The invoice run stopped: fp-both"},
                               {"Fingerprint", "fp-both"},
                               {"Occurrences", "1,234"},
                               {"Acknowledged", "14 Mar 11:05 · by ana"},
                               {"Resolved", "Yes"}}));
  EXPECT_EQ(Blade<tirsane::TextBlock>("bodyText")->Text(), "(no stack trace was captured)");
  // The captions name what a press would do: a group that already has both flags offers to take
  // them back.
  EXPECT_EQ(Actions(),
            (std::vector<std::string>{"acknowledge:Unacknowledge", "resolve:Reopen", "copy:Copy"}));
  EXPECT_EQ(FaultsPage::StateText(both), "Acknowledged, resolved");
  EXPECT_EQ(page_.Groups()->Columns()[5]->ValueSelector(page_.Groups()->Items()[0]),
            "Acknowledged, resolved");

  // The first fault in the list counts as the latest and supplies the stack trace and the context
  // rows.
  Fault latest;
  latest.Version = "2.4.1";
  latest.StackTrace = "   at Billing.Run()";
  latest.Context =
      base::wire::MakeMap<std::optional<std::string>>({{"Invoice", "INV-7"}, {"Batch", std::nullopt}});
  Fault older;
  older.Version = "2.4.0";
  Fault oldest;
  oldest.Version = "2.4.1";
  // Four faults are loaded, but their versions 2.4.1, 2.4.0, 2.4.1 and none at all come out as
  // "2.4.1, 2.4.0": repeats and blanks are dropped and the first order is kept. "Loaded" still
  // counts all four.
  page_.SetOccurrences({latest, older, oldest, Fault{}});
  page_.ShowSelection();
  const Pairs sections = Sections();
  // Five rows stand as before and four are added: versions, loaded, and one for each context
  // entry, where a missing value shows as empty text. This must be fatal, since the next check
  // steps five rows into the list.
  ASSERT_EQ(sections.size(), 9u);
  EXPECT_EQ(
      Pairs(sections.begin() + 5, sections.end()),
      (Pairs{
          {"Versions", "2.4.1, 2.4.0"}, {"Loaded", "4 most recent"}, {"Invoice", "INV-7"}, {"Batch", ""}}));
  EXPECT_EQ(Blade<tirsane::Label>("bodyTitle")->Text(), "Stack trace");
  EXPECT_EQ(Blade<tirsane::TextBlock>("bodyText")->Text(), "   at Billing.Run()");

  Select(1);
  EXPECT_EQ(Actions(), (std::vector<std::string>{"acknowledge:Acknowledge", "resolve:Resolve", "copy:Copy"}));
  // Row 3 follows Problem, Fingerprint and Occurrences, and a group without the flag reads "No"
  // there.
  EXPECT_EQ(Sections()[3], (std::pair<std::string, std::string>{"Acknowledged", "No"}));
}

TEST_F(FaultsPageTest, CopiedNoticeStaysWithItsGroup) {
  page_.Show(GroupList({Group("a", FaultLevel::Error, 1), Group("b", FaultLevel::Error, 1)}));
  Select(0);
  // The optional is dereferenced, so a group has to be selected first.
  page_.ShowCopied(*page_.SelectedGroup());
  EXPECT_EQ(Notice(), "Copied fingerprint, type and message.");
  EXPECT_EQ(Blade<tirsane::InfoBar>("noticeBar")->Severity(), tirsane::InfoBarSeverity::Success);
  // Drawing the same selection again must not close the notice; a move to another group does, and
  // coming back does not restore it.
  page_.ShowSelection();
  EXPECT_EQ(Notice(), "Copied fingerprint, type and message.");
  Select(1);
  EXPECT_EQ(Notice(), "");
  Select(0);
  EXPECT_EQ(Notice(), "") << "forgotten once another group was selected";
}

// Groups are matched by fingerprint across answers: "b" moves from place 1 to place 0 and stays
// selected with its new count of 5. The old occurrences are dropped and the selection is announced
// once more, so a listener gets the chance to load them again.
TEST_F(FaultsPageTest, ShowKeepsTheSelectionAndAnnouncesItAgain) {
  std::vector<std::string> selected;
  page_.SelectionChanged.Subscribe([&](const FaultGroup& group) { selected.push_back(group.Fingerprint); });
  page_.Show(GroupList({Group("a", FaultLevel::Error, 1), Group("b", FaultLevel::Error, 1)}));
  Select(1);
  page_.SetOccurrences({Fault{}});
  page_.Show(GroupList({Group("b", FaultLevel::Error, 5), Group("c", FaultLevel::Error, 1)}));
  EXPECT_EQ(page_.SelectedGroup()->Count, 5);
  EXPECT_TRUE(page_.Occurrences().empty());
  Search("stopped");  // the same groups, filtered again: no new selection
  page_.StateFilter()->SetSelectedIndex(1);
  EXPECT_EQ(selected, (std::vector<std::string>{"b", "b"}));
  // This matches the message of "c" alone, so "b" is filtered out and the selection is cleared.
  // The event carries a group, and with none to carry it is not raised.
  Search("stopped: c");  // the selection leaves the view
  EXPECT_FALSE(page_.SelectedGroup());
  EXPECT_EQ(Empty(), "Nothing selected|Pick a fault to see where it comes from.");
  EXPECT_EQ(selected.size(), 2u);
}

TEST_F(FaultsPageTest, ActionsRaiseTheOppositeFlagForTheSelection) {
  std::vector<std::string> raised;
  page_.AcknowledgedChanged.Subscribe([&](const FaultGroup& g, bool value) {
    raised.push_back("ack " + g.Fingerprint + (value ? " on" : " off"));
  });
  page_.ResolvedChanged.Subscribe([&](const FaultGroup& g, bool value) {
    raised.push_back("res " + g.Fingerprint + (value ? " on" : " off"));
  });
  page_.CopyRequested.Subscribe([&](const FaultGroup& g) { raised.push_back("copy " + g.Fingerprint); });
  // Must add nothing to the list, because there is no group to act on yet.
  page_.Frame()->ActionInvoked.Invoke("acknowledge");  // nothing selected
  page_.Show(GroupList({Flagged("x", true, false)}));
  Select(0);
  // Action names are matched exactly: "Copy" with a capital and the unknown "delete" raise
  // nothing. The group is acknowledged but not resolved, so the first two actions ask for off and
  // on.
  for (const char* name : {"acknowledge", "resolve", "copy", "Copy", "delete"})
    page_.Frame()->ActionInvoked.Invoke(name);
  EXPECT_EQ(raised, (std::vector<std::string>{"ack x off", "res x on", "copy x"}));
}

// The page widths the host leaves in the standard window and in the small one, and a narrower one:
// the fixed columns keep their widths, the message keeps its floor, and the rest scrolls sideways.
TEST_F(FaultsPageTest, TheMessageKeepsAReadableFloorAndANarrowListScrollsSideways) {
  page_.Show(monitor_screens_test::SampleGroups(3));
  for (float width : {1000.0f, 744.0f, 520.0f}) {
    SCOPED_TRACE(width);
    // Column widths are worked out from the bounds during Layout, so the page is placed at each
    // width and laid out before anything is measured.
    tirsane::UiElement::Place(page_, tirsane::gfx::Rect::FromXYWH(0, 0, width, 700));
    page_.Layout();
    const auto& grid = *page_.Groups();
    // The loop reads ColumnWidths by the same index as VisibleColumns, so the column count is
    // settled first.
    ASSERT_EQ(grid.VisibleColumns().size(), 7u);
    for (std::size_t i = 0; i < grid.VisibleColumns().size(); ++i) {
      const auto& column = *grid.VisibleColumns()[i];
      // The problem column is held to the page's own floor; the others are held to the width they
      // declare.
      const float floor = column.Id == "problem" ? FaultsPage::ProblemFloor : column.Width.Value;
      EXPECT_GE(grid.ColumnWidths()[i], floor) << column.Id;
    }
    // The half pixel absorbs rounding: content 0.4 wider than the body needs no bar, content 0.6
    // wider does.
    EXPECT_EQ(grid.NeedsHorizontalBar(), grid.ContentWidth() > grid.BodyWidth() + 0.5f);
  }
}

// The name is looked for with its quotes, so an error about 'groups' does not pass for one about
// 'group'. A call that throws nothing is recorded and the loop goes on to the next case.
TEST_F(FaultsPageTest, MissingInputsAreNamed) {
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  for (const Case& c :
       {Case{"apps", [&] { page_.ShowApps(nullptr); }}, Case{"groups", [&] { page_.Show(nullptr); }},
        Case{"group", [&] { page_.ShowCopied(std::nullopt); }}}) {
    try {
      c.call();
      ADD_FAILURE() << c.name;
    } catch (const base::ArgumentNullException& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("'") + c.name + "'"), std::string::npos) << e.what();
    }
  }
}

TEST_F(FaultsPageTest, LevelCellAndSortsByValue) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  EXPECT_EQ(FaultsPage::LevelColor(FaultLevel::Critical, colors), colors.StatusFail);
  EXPECT_EQ(FaultsPage::LevelColor(FaultLevel::Error, colors), colors.StatusNew);
  EXPECT_EQ(FaultsPage::LevelColor(FaultLevel::Warning, colors), colors.TextMuted);
  // Counts 9 and 10 are chosen because numeric and text order disagree on them.
  page_.Show(GroupList({Group("a", FaultLevel::Critical, 9), Group("b", FaultLevel::Warning, 10)}));
  const auto& columns = page_.Groups()->Columns();
  const auto& cell = columns[0]->CellTemplate;
  ASSERT_TRUE(cell);
  // Create answers a factory, which is then called to make the cell. Bind answers the function
  // that fills that cell from an item, here for row 0.
  auto element = cell->Create()();
  cell->Bind()(*element, page_.Groups()->Items()[0], 0);
  // The factory's slot holds the cell it made, and the cell the label.
  std::shared_ptr<tirsane::Label> label;
  // A depth-first search through the children that stops at the first label, so the test does not
  // depend on how deeply the cell nests it.
  std::vector<std::shared_ptr<tirsane::UiElement>> open{element};
  while (!open.empty() && !label) {
    auto next = open.back();
    open.pop_back();
    label = std::dynamic_pointer_cast<tirsane::Label>(next);
    for (const auto& child : next->Children()) open.push_back(child);
  }
  ASSERT_TRUE(label);
  EXPECT_EQ(label->Text(), "Critical");
  EXPECT_EQ(label->FontSize(), 12.5f);
  EXPECT_EQ(label->Color(), colors.StatusFail);
  // 9 occurrences sort before 10, though "10" sorts first as text.
  const auto& items = page_.Groups()->Items();
  EXPECT_LT(columns[6]->Comparer(items[0], items[1]), 0);
  EXPECT_EQ(columns[6]->ValueSelector(items[1]), "10");
  EXPECT_EQ(columns[3]->ValueSelector(items[1]), "14 Mar 09:00");
}

}  // namespace
}  // namespace modules::monitor
