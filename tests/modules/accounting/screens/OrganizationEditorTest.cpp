/*
 * Checks the organization form's layout, role controls, cancel question and save cycle against a
 * fake store and a fake host. The editor hands its asynchronous work out as tasks through an
 * event; the fixture collects them, and they progress when a test runs them on the frame
 * dispatcher. Saved and cancelled events are logged as strings in one list, so a test can check
 * both what happened and in what order. Each test has to call Edit to load a record before it
 * reads or changes the controls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "markup/contracts/RecordFormGrid.h"
#include "modules/accounting/screens/AccountingScreenFakes.h"
#include "modules/accounting/screens/parties/OrganizationEditor.h"
#include "modules/accounting/screens/shared/FormSectionGrid.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

class OrganizationEditorTest : public ::testing::Test {
 protected:
  // Creates an editor wired to the fixture's dispatcher and listeners. The subscriptions are
  // parked in the fixture, since a scoped subscription held only in this function would end on
  // return.
  std::shared_ptr<OrganizationEditor> Editor() {
    auto editor = std::make_shared<OrganizationEditor>(organizations, host);
    editor->SetDispatcher(dispatcher);
    work.push_back(
        editor->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    work.push_back(
        editor->Saved.SubscribeScoped([this](const Organization& o) { events.push_back("saved " + *o.Id); }));
    work.push_back(editor->Cancelled.SubscribeScoped([this] { events.push_back("cancelled"); }));
    return editor;
  }
  // Runs each collected task and expects it to finish without an exception. The list is not
  // cleared, so a later call goes over earlier tasks again. A failed assertion here leaves this
  // helper only; the calling test goes on.
  void Settle() {
    // Indexed, with the size read again each round and the task copied out, because running a task
    // may append to the vector and move its elements.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      const base::Task<> task = tasks[i];
      ASSERT_EQ(RunOn(*dispatcher, task), nullptr);
    }
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeOrganizations> organizations = std::make_shared<FakeOrganizations>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  std::vector<std::string> events;
  std::vector<base::EventSubscription> work;
};

// The narrowest width with two section columns.
float TwoColumnWidth() {
  // The search starts at 400 and goes up one unit at a time, so a narrower width that already had
  // two columns would not be found.
  float width = 400;
  while (markup::RecordFormGrid::ColumnsFor(width) < 2 && width < 4000) width += 1;
  // If no width below 4000 gives two columns the loop stops there, and this value then does not
  // meet the function's promise.
  return width;
}

TEST_F(OrganizationEditorTest, OneColumnStacksEachPairAndTwoColumnsSetItSideBySide) {
  auto editor = Editor();
  editor->Edit(Org("O-1", "Acme"), false);
  // Guards the premise: the coordinates below hold only while a width of 500 gives a single
  // column.
  ASSERT_LT(markup::RecordFormGrid::ColumnsFor(500), 2);
  tirsane::UiElement::Place(*editor, Rect::FromXYWH(10, 20, 500, 700));
  editor->Layout();
  // 500 less a margin of 16 on each side. The left edge used below is likewise the editor's 10
  // plus 16.
  EXPECT_EQ(editor->ContentColumn(), 468);
  const float x = 26;
  // Texts fit their height to their lines: their top-left and width are what was placed.
  const auto at = [](const tirsane::UiElement& e) {
    return std::tuple(e.Bounds().Left, e.Bounds().Top, e.Bounds().Right);
  };
  EXPECT_EQ(at(*editor->Title()), std::tuple(x, 28.0f, x + 468));
  EXPECT_EQ(editor->Tabs()->Bounds(), Rect::FromLTRB(10, 54, 510, 90));
  // Fields are 28 high with a gap of 12, so each top lies 40 below the last: 114, 154, 194 and on
  // to 314.
  EXPECT_EQ(editor->NameBox()->Bounds(), Rect::FromLTRB(x, 114, x + 468, 142));
  EXPECT_EQ(editor->StatusBox()->Bounds(), Rect::FromLTRB(x, 154, x + 468, 182));
  EXPECT_EQ(editor->TradingNameBox()->Bounds(), Rect::FromLTRB(x, 194, x + 468, 222));
  EXPECT_EQ(editor->TaxIdBox()->Bounds(), Rect::FromLTRB(x, 234, x + 468, 262));
  EXPECT_EQ(editor->PhoneBox()->Bounds(), Rect::FromLTRB(x, 274, x + 468, 302));
  EXPECT_EQ(editor->EmailBox()->Bounds(), Rect::FromLTRB(x, 314, x + 468, 342));
  // No role yet: the hint has text, and the enable buttons sit under it.
  EXPECT_EQ(at(*editor->Hint()), std::tuple(x, 366.0f, x + 468));
  // The two buttons are 180 wide and 8 apart, which puts the second at x + 188.
  EXPECT_EQ(editor->EnableCustomer()->Bounds(), Rect::FromLTRB(x, 394, x + 180, 422));
  EXPECT_EQ(editor->EnableVendor()->Bounds(), Rect::FromLTRB(x + 188, 394, x + 368, 422));
  EXPECT_EQ(editor->RoleStatus()->Bounds(), Rect::FromLTRB(x, 434, x + 200, 462));
  EXPECT_EQ(editor->CopyAddress()->Bounds(), Rect::FromLTRB(x + 208, 434, x + 468, 462));
  // The footer is anchored to the right and bottom: the editor ends at 510, less 16 gives 494.
  // Cancel ends 8 to the left of Save, at 390.
  EXPECT_EQ(editor->Save()->Bounds(), Rect::FromLTRB(398, 678, 494, 706));
  EXPECT_EQ(editor->Cancel()->Bounds(), Rect::FromLTRB(302, 678, 390, 706));

  const float wide = TwoColumnWidth();
  // Gives the record a role before the second layout, so that the hint empties and its space can
  // be seen to close up.
  editor->EnableRole(PartyRoleKind::Customer);
  tirsane::UiElement::Place(*editor, Rect::FromXYWH(0, 0, wide, 700));
  editor->Layout();
  const float field = FormSectionGrid::PairSlotSpanningTwo();
  EXPECT_EQ(editor->NameBox()->Bounds(), Rect::FromLTRB(16, 94, 16 + field, 122));
  // The second column starts after the 16 margin, one field width and a gap of 12, hence 28 +
  // field.
  EXPECT_EQ(editor->StatusBox()->Bounds(), Rect::FromLTRB(28 + field, 94, 28 + 2 * field, 122));
  EXPECT_EQ(editor->TradingNameBox()->Bounds(), Rect::FromLTRB(16, 134, 16 + field, 162));
  EXPECT_EQ(editor->TaxIdBox()->Bounds(), Rect::FromLTRB(28 + field, 134, 28 + 2 * field, 162));
  EXPECT_EQ(editor->PhoneBox()->Bounds(), Rect::FromLTRB(16, 174, 16 + field, 202));
  // A role exists: the hint is empty and takes no room.
  EXPECT_TRUE(editor->Hint()->Bounds().IsEmpty());
  // The last field row ends at 202 and the buttons start 24 below it, the gap that stood above the
  // hint in the one-column case.
  EXPECT_EQ(editor->EnableCustomer()->Bounds(), Rect::FromLTRB(16, 226, 196, 254));

  // With no width, every child must end up empty, including those that still had bounds from the
  // layout before.
  tirsane::UiElement::Place(*editor, Rect::FromXYWH(0, 0, 0, 700));
  editor->Layout();
  for (const auto& child : editor->Children()) EXPECT_TRUE(child->Bounds().IsEmpty());
}

TEST_F(OrganizationEditorTest, RoleControlsFollowTheRolesAndTheStatus) {
  auto editor = Editor();
  editor->Edit(OrganizationEditor::Blank(), true);
  EXPECT_EQ(editor->Title()->Text(), "Organizations \u00B7 New");
  EXPECT_EQ(editor->Hint()->Text(),
            "Enabling a role is permanent. Inactive is the way back, and it keeps the history.");
  // With no role there is no role status to choose, so the control stays disabled until one is
  // enabled.
  EXPECT_FALSE(editor->RoleStatus()->IsEnabled());
  editor->EnableCustomer()->Clicked.Invoke();
  EXPECT_FALSE(editor->EnableCustomer()->IsEnabled());
  EXPECT_TRUE(editor->EnableVendor()->IsEnabled());
  EXPECT_TRUE(editor->RoleStatus()->IsEnabled());
  EXPECT_EQ(editor->Hint()->Text(), "");
  EXPECT_TRUE(editor->IsDirty());
  // Index 1 makes the organization inactive. That pulls the role status to its own index 1 and
  // locks it, and the hint changes to give the reason.
  editor->StatusBox()->SetSelectedIndex(1);
  EXPECT_FALSE(editor->RoleStatus()->IsEnabled());
  EXPECT_EQ(editor->RoleStatus()->SelectedIndex(), 1);
  EXPECT_EQ(editor->Hint()->Text(), "An inactive organization holds no active roles.");
  // The tabs and the role status change nothing else.
  editor->Tabs()->SetSelectedIndex(2);
  EXPECT_EQ(editor->Current().Status, PartyStatus::Inactive);
}

TEST_F(OrganizationEditorTest, CancelAsksOnlyAfterAChange) {
  auto editor = Editor();
  editor->Edit(Org("O-1", "Acme"), false);
  EXPECT_EQ(editor->Title()->Text(), "Organizations \u00B7 Acme");
  EXPECT_FALSE(editor->IsDirty());
  editor->Cancel()->Clicked.Invoke();
  Settle();
  EXPECT_TRUE(host->questions.empty());
  EXPECT_EQ(events, (std::vector<std::string>{"cancelled"}));

  editor->NameBox()->SetText("Acme Ltd");
  // The host will answer no to the question, so the editor must stay open and raise no second
  // cancelled event.
  host->answer = false;
  editor->RequestBack();
  Settle();
  ASSERT_EQ(host->questions.size(), 1u);
  EXPECT_EQ(host->questions[0].Title, "Discard these changes?");
  EXPECT_EQ(host->questions[0].Message, "Nothing has been saved yet.");
  EXPECT_EQ(host->questions[0].Confirm, "Discard");
  EXPECT_EQ(events.size(), 1u);
}

// Changed: a second Save while the first is with the store stores nothing more.
TEST_F(OrganizationEditorTest, SavePressedTwiceStoresOnce) {
  auto editor = Editor();
  editor->Edit(OrganizationEditor::Blank(), true);
  editor->NameBox()->SetText("Acme");
  editor->TaxIdBox()->SetText("GB123");
  // Holds the store's answer back, so the second press arrives while the first save is still
  // pending.
  organizations->held = true;
  editor->Save()->Clicked.Invoke();
  editor->Save()->Clicked.Invoke();
  ASSERT_EQ(organizations->saves.size(), 1u);
  EXPECT_FALSE(editor->Save()->IsEnabled());
  // A copy of what was sent, given an id below and returned as the store's answer. The saved event
  // must carry that id, O-5.
  Organization stored = organizations->saves[0];
  EXPECT_EQ(*stored.Name, "Acme");
  EXPECT_EQ(stored.TaxId, "GB123");
  stored.Id = "O-5";
  organizations->heldSaves.front().SetResult(stored);
  // Completing the held save is not enough: the editor's remaining work runs on the dispatcher,
  // and only then is Save enabled and the form no longer dirty.
  Settle();
  EXPECT_TRUE(editor->Save()->IsEnabled());
  EXPECT_FALSE(editor->IsDirty());
  EXPECT_EQ(events, (std::vector<std::string>{"saved O-5"}));

  // A failed save comes back to Save and stays changed.
  editor->NameBox()->SetText("Acme 2");
  editor->Save()->Clicked.Invoke();
  // The store is still holding saves, so back() is this second save; the one already answered
  // remains at the front.
  organizations->heldSaves.back().SetException(std::make_exception_ptr(std::runtime_error("relay down")));
  // Settle cannot be used here because it expects every task to succeed, whereas this one has to
  // hand back the exception.
  EXPECT_NE(RunOn(*dispatcher, tasks.back()), nullptr);
  EXPECT_TRUE(editor->Save()->IsEnabled());
  EXPECT_TRUE(editor->IsDirty());
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(OrganizationEditorTest, DrawsTheEditorInTwoColumns) {
  auto editor = Editor();
  Organization acme = Org("O-1", "Acme Freight", {Role(PartyRoleKind::Customer, true, "Net 30", "1200")});
  acme.TradingName = "Acme";
  acme.TaxId = "GB 123 4567 89";
  acme.Phone = "+44 20 7946 0000";
  acme.Email = "accounts@acme.test";
  editor->Edit(acme, false);
  tirsane::UiScene scene;
  scene.SetRoot(editor);
  tirsane::UiElement::Place(*editor, Rect::FromXYWH(0, 0, 1224, 820));
  // Stops the test before it draws a picture that would not show the two-column form.
  ASSERT_GE(editor->SectionColumns(), 2);
  auto surface = tirsane::gfx::Surface::Create(1224, 820);
  // Each nesting level of the form measures from the level below's last frame: a few frames settle it.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/accounting-organization-editor.png");
}

}  // namespace
}  // namespace accounting_screens_test
