/*
 * Drives a RecordFormFrame the way its owner and a user would and reads the outcome from the
 * controls in its header, footer and body. Width decides the number of section columns, and with
 * it the root grid and the flow of the sections. Edits in tracked controls make the form dirty,
 * and that one state feeds the dirty label or trail note, the Save button and the question asked
 * on leaving. Saving takes two steps: the button raises SaveRequested, and the owner answers with
 * MarkSaved.
 */
#include "markup/frames/RecordFormFrame.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/shell/BreadcrumbTrail.h"

namespace markup {
namespace {

using tirsane::testing::ControlHarness;

std::shared_ptr<tirsane::Panel> Section(std::int32_t span, bool visible = true) {
  auto section = std::make_shared<tirsane::Panel>();
  section->SetGridColumnSpan(span);
  section->SetIsVisible(visible);
  return section;
}

// A body grid of sections in authored order (row i), each with its span.
std::shared_ptr<tirsane::Grid> Body(const std::vector<std::shared_ptr<tirsane::Panel>>& sections) {
  auto grid = std::make_shared<tirsane::Grid>();
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // The row set here is the only record of the authored order, and the frame flows the sections
    // from it. Two sections with the same row would leave their order open.
    sections[i]->SetGridRow(static_cast<std::int32_t>(i));
    grid->AddChild(sections[i]);
  }
  return grid;
}

// Gives row and column per section in list order, not in the order of placement, so expected cells
// can be written next to the sections they belong to.
std::vector<std::pair<int, int>> Cells(const std::vector<std::shared_ptr<tirsane::Panel>>& sections) {
  std::vector<std::pair<int, int>> cells;
  for (const auto& s : sections) cells.emplace_back(s->GridRow(), s->GridColumn());
  return cells;
}

// Looks up a control by name inside the component of a region. An unknown region throws from at().
template <class T>
std::shared_ptr<T> Named(const RecordFormFrame& frame, const char* region, const char* name) {
  return frame.Frame()->Components().at(region)->Component().Find<T>(name);
}

// Reads the label in the header. With a list crumb set the state is shown as the trail's note
// instead, and this text is empty.
std::string DirtyLabel(const RecordFormFrame& frame) {
  return Named<tirsane::Label>(frame, "header", "dirtyLabel")->Text();
}

// Tells whether Save can be clicked, not whether it is visible; ReadOnly hides the button, and
// that is checked through IsVisible.
bool SaveShown(const RecordFormFrame& frame) {
  return Named<tirsane::Button>(frame, "footer", "saveButton")->IsEnabled();
}

TEST(RecordFormFrameTest, WidthChoosesColumnsAndBreakpoint) {
  struct Case {
    float width;
    int columns;
    std::size_t rootColumns;  // the fixed columns kept plus the remainder
  };
  auto frame = RecordFormFrame::Build(std::make_shared<tirsane::Panel>());
  // The root has one column more than the form has section columns, for the remainder. 1100 comes
  // twice to show that columns dropped at 800 and 500 return.
  for (const Case& c : {Case{1100, 3, 4}, Case{800, 2, 3}, Case{500, 1, 2}, Case{1100, 3, 4}}) {
    frame->ApplyWidth(c.width);
    EXPECT_EQ(frame->Columns(), c.columns) << c.width;
    EXPECT_EQ(frame->Frame()->Root()->Columns().size(), c.rootColumns) << c.width;
    // The body always reaches the remainder column.
    const auto& body = frame->Frame()->Placed().at("body");
    // Start plus span equals the number of root columns exactly when the body ends in the last
    // one: at 800 that sum is 3.
    EXPECT_EQ(body->GridColumn() + body->GridColumnSpan(), static_cast<int>(c.rootColumns)) << c.width;
  }
  EXPECT_THROW(RecordFormFrame::Build(nullptr), base::ArgumentNullException);
}

TEST(RecordFormFrameTest, SectionsFlowFromTheirAuthoredOrder) {
  auto frame = RecordFormFrame::Build(std::make_shared<tirsane::Panel>());

  std::vector<std::shared_ptr<tirsane::Panel>> four{Section(1), Section(1), Section(1), Section(1)};
  auto grid = Body(four);
  frame->ShowBody(grid);
  frame->ApplyWidth(1100);
  // Four sections of span 1 fill row 0 with three and wrap the fourth to row 1, so the grid gets
  // two rows.
  EXPECT_EQ(Cells(four), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));
  EXPECT_EQ(grid->Columns().size(), 3u);
  EXPECT_EQ(grid->Columns()[0], (tirsane::GridLength{338, tirsane::GridUnitType::Pixel}));
  EXPECT_EQ(grid->ColumnSpacing(), 12);
  EXPECT_EQ(grid->Rows().size(), 2u);

  // Re-flowing at two columns starts again from the authored order, not from the last placement.
  frame->ApplyWidth(800);
  EXPECT_EQ(Cells(four), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  frame->ApplyWidth(1100);
  EXPECT_EQ(Cells(four), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));

  std::vector<std::shared_ptr<tirsane::Panel>> wide{Section(1), Section(2), Section(1)};
  // ShowBody flows the new grid at once for the width applied last, here 1100; no further
  // ApplyWidth is needed.
  frame->ShowBody(Body(wide));
  // There are three columns, so the section of span 2 would fit beside the first. It is still
  // expected on a row of its own, and the section after it starts another row.
  EXPECT_EQ(Cells(wide), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(wide[1]->GridColumnSpan(), 2);
  frame->ApplyWidth(500);
  // The span is cut to the single column available; a span of 2 would reach past the grid.
  EXPECT_EQ(wide[1]->GridColumnSpan(), 1);

  // A hidden section keeps its place but takes no column; a last row of hidden sections adds no track.
  std::vector<std::shared_ptr<tirsane::Panel>> hidden{Section(1), Section(1, false), Section(1),
                                                      Section(2, false)};
  auto hiddenGrid = Body(hidden);
  frame->ApplyWidth(1100);
  frame->ShowBody(hiddenGrid);
  // The hidden second section is given (0, 1) without using it up, so the third lands on the same
  // cell. The hidden wide one gets row 1, but the grid keeps a single track.
  EXPECT_EQ(Cells(hidden), (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 1}, {1, 0}}));
  EXPECT_EQ(hiddenGrid->Rows().size(), 1u);
}

TEST(RecordFormFrameTest, TabsNeedLabels) {
  auto frame = RecordFormFrame::Build(std::make_shared<tirsane::Panel>());
  // Valid tabs are shown first, so the check after the loop can prove that a refused list leaves
  // them in place.
  frame->ShowTabs({"Order", "Lines"});
  // Three ways to fail: no labels at all, a label of spaces, and one empty label after a good one.
  // A single blank entry refuses the whole list.
  for (const std::vector<std::string>& labels :
       {std::vector<std::string>{}, std::vector<std::string>{"  "}, std::vector<std::string>{"Order", ""}}) {
    try {
      frame->ShowTabs(labels);
      ADD_FAILURE() << labels.size();
    } catch (const base::ArgumentException& e) {
      EXPECT_STREQ(e.what(),
                   "A record's tabs each need a label; a blank tab reads as a rule, not a control. "
                   "(Parameter 'labels')");
    }
  }
  EXPECT_EQ(frame->TabLabels(), (std::vector<std::string>{"Order", "Lines"}));

  std::vector<std::string> raised;
  // Subscribed after the tabs are shown, so the list holds just the change made on the next line.
  // The event carries the label, not the index.
  frame->TabChanged.Subscribe([&](const std::string& label) { raised.push_back(label); });
  frame->Tabs()->SetSelectedIndex(1);
  EXPECT_EQ(raised, std::vector<std::string>{"Lines"});
}

TEST(RecordFormFrameTest, EditingSavingAndTheSaveButton) {
  auto box = std::make_shared<tirsane::TextBox>();
  auto body = std::make_shared<tirsane::Panel>();
  body->AddChild(box);
  auto frame = RecordFormFrame::Build(body);
  // TrackEdits searches the tree below the body and returns the number of controls it tracks, here
  // the one text box.
  EXPECT_EQ(frame->TrackEdits(body), 1);
  EXPECT_EQ(frame->TrackEdits(body), 1);  // tracked once, however often asked
  // Being new affects two things checked below: Save is enabled before any change, and the first
  // saved note says "Created".
  frame->SetIsNew(true);
  frame->ShowHeader("PO-17", "Acme", std::nullopt);
  EXPECT_EQ(DirtyLabel(*frame), "");
  EXPECT_TRUE(SaveShown(*frame));  // a new record may be saved clean

  int saves = 0;
  frame->SaveRequested.Subscribe([&] { ++saves; });
  box->SetText("a");
  EXPECT_EQ(DirtyLabel(*frame), "unsaved changes");
  frame->ShowDirty(true, "edited");  // a second change would not overwrite this text
  box->SetText("ab");
  EXPECT_EQ(DirtyLabel(*frame), "edited");

  // The saved note names the record from the header shown under a list crumb.
  frame->SetListCrumb("Orders");
  frame->ShowHeader("PO-17", "Acme", std::nullopt);
  // The click raises SaveRequested but the form stays dirty until MarkSaved, because only the
  // owner knows whether the save worked.
  Named<tirsane::Button>(*frame, "footer", "saveButton")->Clicked.Invoke();
  EXPECT_EQ(saves, 1);
  // After this the record no longer counts as new, which is why the next save is noted as "Saved
  // PO-17".
  frame->MarkSaved();
  EXPECT_EQ(frame->Trail()->Note(), "Created PO-17");
  EXPECT_FALSE(frame->Trail()->NoteIsWarning());
  EXPECT_FALSE(frame->IsDirty());
  box->SetText("abc");
  EXPECT_EQ(frame->SavedNote(), "");  // a change drops the note
  EXPECT_EQ(frame->Trail()->Note(), "unsaved changes");
  Named<tirsane::Button>(*frame, "footer", "saveButton")->Clicked.Invoke();
  frame->MarkSaved();
  EXPECT_EQ(frame->Trail()->Note(), "Saved PO-17");
  frame->MarkSaved();  // not after a Save: the note stays as it was
  EXPECT_EQ(frame->SavedNote(), "Saved PO-17");

  // An existing record's Save waits for the first change, as long as the owner allows it.
  frame->SetRequiresChanges(true);
  frame->ApplySave();
  EXPECT_FALSE(SaveShown(*frame));
  box->SetText("abcd");
  EXPECT_TRUE(SaveShown(*frame));
  // The owner's refusal outranks the dirty state: the form has changes, yet Save is disabled while
  // the hint explains why.
  frame->ShowFooter("Customer is required.", false);
  EXPECT_FALSE(SaveShown(*frame));
  EXPECT_EQ(Named<tirsane::Label>(*frame, "footer", "hintLabel")->Text(), "Customer is required.");

  // The text changes inside the callback and the form is clean afterwards, so filling the controls
  // from a record does not count as an edit.
  frame->LoadRecord([&] { box->SetText("loaded"); });
  EXPECT_FALSE(frame->IsDirty());
  EXPECT_THROW(frame->LoadRecord(nullptr), base::ArgumentNullException);
}

TEST(RecordFormFrameTest, LeavingADirtyFormAsks) {
  struct Case {
    const char* name;
    int answer;  // index of the clicked button, -1 for Escape
    bool cancelled;
  };
  for (const Case& c :
       {Case{"Keep editing", 0, false}, Case{"Discard", 1, true}, Case{"Escape", -1, false}}) {
    // The question is a dialog on a scene, so the frame's root has to hang under the harness root
    // before Cancel is clicked. A new harness per case keeps dialogs from carrying over.
    ControlHarness h(1280, 820);
    auto box = std::make_shared<tirsane::TextBox>();
    auto body = std::make_shared<tirsane::Panel>();
    body->AddChild(box);
    auto frame = RecordFormFrame::Build(body);
    frame->TrackEdits(body);
    frame->SetNoun("order");
    h.root->AddChild(frame->Frame()->Root());
    frame->Frame()->Root()->SetBounds(h.root->Bounds());
    h.Frame();

    std::vector<std::string> events;
    // The event records whether the form was dirty when it was raised. That shows the order on
    // Discard: the state is cleared and Discarded raised before CancelRequested goes out.
    frame->CancelRequested.Subscribe(
        [&] { events.push_back(frame->IsDirty() ? "cancel dirty" : "cancel clean"); });
    frame->Discarded.Subscribe([&] { events.push_back("discarded"); });
    auto cancel = Named<tirsane::Button>(*frame, "footer", "cancelButton");
    cancel->Clicked.Invoke();  // clean: leaves at once
    EXPECT_EQ(events, std::vector<std::string>{"cancel clean"}) << c.name;
    events.clear();

    box->SetText("x");
    cancel->Clicked.Invoke();
    ASSERT_EQ(h.scene.Dialogs().size(), 1u) << c.name;
    auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(h.scene.Dialogs()[0].Element);
    // The noun set above appears in the message as "the order".
    EXPECT_EQ(dialog->Title(), "Discard changes?");
    EXPECT_EQ(
        std::dynamic_pointer_cast<tirsane::TextBlock>(dialog->Content())->Text(),
        "This form holds unsaved changes. Nothing has been written, so discarding leaves the order exactly "
        "as it was.");
    ASSERT_EQ(dialog->Buttons().size(), 2u);
    EXPECT_EQ(dialog->Buttons()[0]->Text(), "Keep editing");
    EXPECT_EQ(dialog->Buttons()[1]->Text(), "Discard");
    // The cast to an unsigned index happens only for real buttons; -1 would turn into a huge
    // index, so it stands for the Escape key.
    if (c.answer >= 0)
      dialog->Buttons()[static_cast<std::size_t>(c.answer)]->Clicked.Invoke();
    else
      h.Key(tirsane::Key::Escape);
    h.Frame();
    // Keep editing and Escape raise no event and leave the form dirty; Escape must never discard.
    EXPECT_EQ(events, c.cancelled ? (std::vector<std::string>{"discarded", "cancel clean"})
                                  : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(frame->IsDirty(), !c.cancelled) << c.name;
  }

  // Off any scene a dirty form cannot be left: the request is dropped.
  auto box = std::make_shared<tirsane::TextBox>();
  auto frame = RecordFormFrame::Build(box);
  frame->TrackEdits(box);
  box->SetText("x");
  bool left = false;
  frame->Leave([&] { left = true; });
  EXPECT_FALSE(left);
}

TEST(RecordFormFrameTest, AListCrumbMovesThePlaceIntoTheTrail) {
  auto box = std::make_shared<tirsane::TextBox>();
  auto frame = RecordFormFrame::Build(box);
  frame->TrackEdits(box);
  // Fetched before the list crumb is set, because that call takes the button out of the header.
  // The pointer kept here still allows its missing parent to be checked.
  auto back = Named<tirsane::Button>(*frame, "header", "backButton");
  frame->SetListCrumb("Orders");
  frame->ShowHeader("PO-17", "Acme", "Draft");
  EXPECT_EQ(tirsane::BreadcrumbTrail::Of(frame->Frame()->Root().get()), frame->Trail());
  // The header's title becomes the last crumb, after the list's own name.
  EXPECT_EQ(frame->Trail()->Items(), (std::vector<std::string>{"Orders", "PO-17"}));
  EXPECT_EQ(back->Parent(), nullptr);
  EXPECT_TRUE(Named<tirsane::UiElement>(*frame, "header", "stateBadge")->IsVisible());

  box->SetText("x");
  // The unsaved text moves to the trail as a warning and the header label stays empty, so it is
  // not shown twice.
  EXPECT_EQ(DirtyLabel(*frame), "");
  EXPECT_EQ(frame->Trail()->Note(), "unsaved changes");
  EXPECT_TRUE(frame->Trail()->NoteIsWarning());

  // A crumb click leaves like the back button: a clean form goes at once.
  frame->ShowDirty(false, std::nullopt);
  int backs = 0;
  frame->BackRequested.Subscribe([&] { ++backs; });
  frame->Trail()->Click(0);
  EXPECT_EQ(backs, 1);
}

TEST(RecordFormFrameTest, ReadOnlyHidesSaveCancelAndTheDirtyLabel) {
  auto box = std::make_shared<tirsane::TextBox>();
  auto frame = RecordFormFrame::Build(box);
  frame->TrackEdits(box);
  frame->ReadOnly();
  EXPECT_FALSE(Named<tirsane::Button>(*frame, "footer", "saveButton")->IsVisible());
  EXPECT_FALSE(Named<tirsane::Button>(*frame, "footer", "cancelButton")->IsVisible());
  EXPECT_FALSE(Named<tirsane::Label>(*frame, "header", "dirtyLabel")->IsVisible());
  // Tracking goes on in a read-only form: a changed control still makes it dirty, though nothing
  // in the header or footer shows it.
  box->SetText("x");
  EXPECT_TRUE(frame->IsDirty());
}

TEST(RecordFormFrameTest, CommandsAndCrumbsReachTheHeader) {
  auto frame = RecordFormFrame::Build(std::make_shared<tirsane::Panel>());
  std::vector<RecordFormFrame::Command> commands{{"print", "Print", true}, {"copy", "Copy", false}};
  frame->SetCommands("header", &commands);
  frame->SetCommands("nowhere", &commands);  // no such component: nothing happens
  std::vector<std::string> invoked;
  frame->CommandInvoked.Subscribe([&](const std::string& name) { invoked.push_back(name); });
  // The bar raises the item's key and the frame passes it on as the command name.
  Named<tirsane::CommandBar>(*frame, "header", "commandBar")->ItemInvoked.Invoke("print");
  EXPECT_EQ(invoked, std::vector<std::string>{"print"});
  // A region without a component is ignored, but a missing command list is an error.
  EXPECT_THROW(frame->SetCommands("header", nullptr), base::ArgumentNullException);

  std::vector<std::string> crumbs{"Haulage", "Orders"};
  frame->ShowCrumbs(&crumbs);
  EXPECT_EQ(frame->Trail()->Items(), crumbs);
  // Drawn once, in the header: no trail for the shell to draw a second time above the page.
  EXPECT_EQ(tirsane::BreadcrumbTrail::Find(frame->Frame()->Root().get()), nullptr);
  EXPECT_THROW(frame->ShowCrumbs(nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace markup
