/*
 * Drives a collection tab through three ways of authoring: lines edited in table cells, lines
 * edited in a dialog and records linked through a picker. The tests build a tab from a parsed
 * contract, mostly hand it lines with Show, then act through its methods or its inner controls and
 * compare the lines, the table cells and the events raised. Callbacks such as Derive, RowRule and
 * PickerRows are set before the Show or the click that has to use them.
 */
#include "markup/frames/CollectionTab.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Exceptions.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/LabelTexts.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/IDialogContent.h"

namespace markup {

// Hands out the tab's inner controls, so that tests can press the add button and look at single
// cells. It stands in markup itself and not in the unnamed namespace below, where it would be a
// different type that a friend declaration in CollectionTab could not name.
class CollectionTabTestAccess {
 public:
  static tirsane::Grid& Table(const CollectionTab& tab) { return *tab.grid_; }
  static const std::shared_ptr<tirsane::Button>& AddButton(const CollectionTab& tab) {
    return tab.addButton_;
  }
  static const std::shared_ptr<tirsane::TextBlock>& EmptyText(const CollectionTab& tab) {
    return tab.emptyText_;
  }
  static const std::shared_ptr<tirsane::Label>& RefusalText(const CollectionTab& tab) {
    return tab.refusalText_;
  }
};

namespace {

using Access = CollectionTabTestAccess;
using Line = CollectionTab::Line;

// The static local parses the fixture on the first call, and later calls share that one contract.
// A file that cannot be read leaves the stream empty, so Parse is then given an empty text.
std::shared_ptr<const RecordFormContract> Order() {
  static const auto contract = [] {
    std::ifstream in(std::string(QX_MARKUP_TEST_DIR) + "/contracts/order.form.json");
    std::stringstream text;
    text << in.rdbuf();
    return std::make_shared<const RecordFormContract>(RecordFormContract::Parse(text.str()));
  }();
  return contract;
}

// Finds the tab by its label and returns null when there is none; the tests use the result
// unchecked, so the label must exist in the contract. It must also belong to a collection tab,
// because the optional Collection is dereferenced. The pointer handed to CollectionTab shares
// ownership of the whole contract while pointing at the collection inside it, which keeps the
// contract alive for as long as that pointer is held.
std::shared_ptr<CollectionTab> Tab(const std::shared_ptr<const RecordFormContract>& contract,
                                   const std::string& label, bool parentSaved = true) {
  for (const RecordFormTab& tab : contract->Tabs())
    if (tab.Label == label)
      return std::make_shared<CollectionTab>(
          label, std::shared_ptr<const RecordFormCollection>(contract, &*tab.Collection), parentSaved);
  return nullptr;
}

// The element at a table cell (row 0 is the header).
std::shared_ptr<tirsane::UiElement> At(const CollectionTab& tab, int row, int column) {
  // The first child at the cell wins, and visibility is not looked at. An empty cell gives null.
  for (const auto& child : Access::Table(tab).Children())
    if (child->GridRow() == row && child->GridColumn() == column) return child;
  return nullptr;
}

// A missing cell and a cell holding some other control both read "(not text)", so a wrong layout
// fails as a text comparison and not as a null dereference.
std::string TextAt(const CollectionTab& tab, int row, int column) {
  auto label = std::dynamic_pointer_cast<tirsane::Label>(At(tab, row, column));
  return label ? label->Text() : "(not text)";
}

// With parentSaved false the tab has to explain itself in a label, disable its add button and word
// the empty text for a record that does not exist yet. Show is not called here, so these hold
// straight after construction.
TEST(CollectionTabTest, ANewRecordCannotTakeLinesThatAreNotEmbedded) {
  auto tab = Tab(Order(), "Legs", false);
  const auto texts = testing::LabelTexts(*tab);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "available once the record is saved"), texts.end());
  EXPECT_FALSE(Access::AddButton(*tab)->IsEnabled());
  EXPECT_FALSE(tab->CanAdd());
  EXPECT_EQ(Access::EmptyText(*tab)->Text(),
            "Nothing here yet. A line cannot exist without the record it belongs to.");
  EXPECT_TRUE(Access::EmptyText(*tab)->IsVisible());
  EXPECT_THROW(CollectionTab("x", nullptr, true), base::ArgumentNullException);
}

TEST(CollectionTabTest, InlineLinesNumberEditAndRemove) {
  auto tab = Tab(Order(), "Containers");
  std::vector<Line> lines{{{"number", "A1"}}, {{"number", "B2"}}, {{"number", "C3"}}};
  tab->Show(&lines);
  // No Derive is set yet, so column 0 shows the line's position counted from 1. After the first
  // line is removed, B2 and C3 are renumbered to 1 and 2.
  EXPECT_EQ((std::vector<std::string>{TextAt(*tab, 1, 0), TextAt(*tab, 2, 0), TextAt(*tab, 3, 0)}),
            (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(Access::EmptyText(*tab)->IsVisible());
  int changed = 0;
  tab->Changed.Subscribe([&] { ++changed; });
  tab->RemoveAt(0);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ((std::vector<std::string>{TextAt(*tab, 1, 0), TextAt(*tab, 2, 0)}),
            (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(tab->Values()[0].at("number"), "B2");
  tab->RemoveAt(5);  // outside the lines
  EXPECT_EQ(changed, 1);

  // A cell edit writes on every keystroke and recomputes only that line's derived cells.
  int derived = 0;
  tab->Derive = [&](const Line& line, std::int32_t,
                    const RecordFormCollectionColumn& column) -> std::optional<std::string> {
    // Counts calls for every column, also those answered with nullopt, so the total checked below
    // would show any needless recomputing.
    ++derived;
    if (column.Key != "position") return std::nullopt;
    auto number = line.find("number");
    return number == line.end() || !number->second ? "" : *number->second;
  };
  // Derive was set after the first Show, so the lines are shown again to draw the derived cells
  // with it. The counter is then reset to leave out the calls made while drawing.
  tab->Show(&tab->Values());
  derived = 0;
  auto editor = std::dynamic_pointer_cast<tirsane::TextBox>(At(*tab, 1, 1));
  ASSERT_NE(editor, nullptr);
  editor->SetText("B");
  editor->SetText("BX");
  // One change from the removal and one from each of the two SetText calls: showing the lines
  // again raised none.
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(tab->Values()[0].at("number"), "BX");
  EXPECT_EQ(TextAt(*tab, 1, 0), "BX");
  EXPECT_EQ(TextAt(*tab, 2, 0), "C3");
  EXPECT_EQ(derived, 2);              // line 1's one derived cell, twice
  EXPECT_EQ(editor, At(*tab, 1, 1));  // not rebuilt
}

TEST(CollectionTabTest, ReadOnlyRowRuleLocksTheLine) {
  auto tab = Tab(Order(), "Containers");
  // The {number} in the rule's text is filled from the line, so A1 reads "Released A1".
  tab->RowRule = [](const Line& line) -> std::optional<RecordFormRowRule> {
    if (line.contains("released")) return RecordFormRowRule{"released", "Released {number}", true};
    return std::nullopt;
  };
  std::vector<Line> lines{{{"number", "A1"}, {"released", "true"}}, {{"number", "B2"}}};
  tab->Show(&lines);
  // The actions cell comes after the contract's columns, so its index equals their count.
  const int actions = static_cast<int>(tab->Contract().Columns.size());
  EXPECT_EQ(TextAt(*tab, 1, 1), "A1");  // a text cell, not an editor
  EXPECT_NE(std::dynamic_pointer_cast<tirsane::TextBox>(At(*tab, 2, 1)), nullptr);
  EXPECT_EQ(TextAt(*tab, 1, actions), "Released A1");
  EXPECT_TRUE(tab->Locked(lines[0]).has_value());
  // Removing or editing a locked line does nothing: both lines are still there afterwards.
  tab->RemoveAt(0);
  tab->EditAt(0);
  EXPECT_EQ(tab->Values().size(), 2u);
  // The remove action's own condition: a released line may not go.
  EXPECT_FALSE(tab->Allows(tab->RemoveAction(), 0));
  EXPECT_TRUE(tab->Allows(tab->RemoveAction(), 1));
  // With two lines, index 2 lies outside them and the answer is false, whereas a null action
  // throws.
  EXPECT_FALSE(tab->Allows(tab->RemoveAction(), 2));
  EXPECT_THROW(tab->Allows(nullptr, 0), base::ArgumentNullException);
}

TEST(CollectionTabTest, RequiredCellsAndAddRefusal) {
  auto tab = Tab(Order(), "Containers");
  std::vector<Line> lines{{{"reefer", "true"}},
                          {{"reefer", "true"}, {"setPoint", "-18"}},
                          {{"reefer", "TRUE"}},
                          {{"reefer", "true"}, {"setPoint", "  "}}};
  tab->Show(&lines);
  EXPECT_EQ(tab->RequiredMissing(),
            (std::vector<std::string>{"Containers \u203a line 1: Set point is required.",
                                      "Containers \u203a line 4: Set point is required."}));

  EXPECT_TRUE(tab->CanAdd());
  // The refusal both blocks adding and shows its text; an empty string lifts it and hides the
  // label again.
  tab->SetAddRefusal("Rate the order first.");
  EXPECT_FALSE(tab->CanAdd());
  EXPECT_TRUE(Access::RefusalText(*tab)->IsVisible());
  EXPECT_EQ(Access::RefusalText(*tab)->Text(), "Rate the order first.");
  tab->SetAddRefusal("");
  EXPECT_TRUE(tab->CanAdd());
  EXPECT_FALSE(Access::RefusalText(*tab)->IsVisible());

  // Inline add appends an empty line.
  int changed = 0;
  tab->Changed.Subscribe([&] { ++changed; });
  Access::AddButton(*tab)->Clicked.Invoke();
  EXPECT_EQ(tab->Values().size(), 5u);
  EXPECT_EQ(changed, 1);

  int ruleChanges = 0;
  tab->RuleChanged.Subscribe([&] { ++ruleChanges; });
  tab->SetRuleBroken(true);
  // Setting the flag to the value it already has raises nothing, so two calls give one
  // RuleChanged.
  tab->SetRuleBroken(true);
  EXPECT_EQ(ruleChanges, 1);
  EXPECT_EQ(tab->RuleRefusal(), "Each container is numbered once.");
}

TEST(CollectionTabTest, ThePickerLinksRecordsNotYetLinked) {
  auto contract = std::make_shared<const RecordFormContract>(RecordFormContract::Parse(R"({
    "label": "Order",
    "tabs": [{
      "label": "Bookings", "kind": "collection", "authoring": "link",
      "columns": [{"key": "booking", "label": "Booking", "width": "1fr"}],
      "rowActions": [{"act": "add", "label": "Link"}, {"act": "remove", "label": "Unlink"}],
      "picker": {"control": "LookupBox", "width": 320, "key": "bookingId", "label": "Link a booking",
                 "options": {"source": "bookings", "filter": "not already linked", "composedLabel": "{number}",
                             "holds": "booking_id"}}
    }]})"));
  auto tab = Tab(contract, "Bookings");
  // The picker takes the id from "booking_id", the field named by "holds", while "booking" matches
  // the key of the table column.
  auto row = [](const char* id, const char* number) -> tirsane::LookupBox::Row {
    return std::make_shared<tirsane::DictionaryRow>(
        tirsane::DictionaryRow::Fields{{"booking_id", id}, {"number", number}, {"booking", number}});
  };
  // Offers both records regardless of what is linked; leaving out b1, which the line already
  // holds, is up to the tab. That is why one row is expected in the picker.
  tab->PickerRows = [&](const RecordFormPicker&) {
    return CollectionTab::Rows{row("b1", "BK-1"), row("b2", "BK-2")};
  };
  std::vector<Line> lines{{{"bookingId", "b1"}}};
  tab->Show(&lines);
  EXPECT_EQ(tab->LinkKey(), "bookingId");
  std::vector<std::string> acts;
  tab->ActRequested.Subscribe(
      [&](const std::string& act, std::int32_t index) { acts.push_back(act + std::to_string(index)); });
  Access::AddButton(*tab)->Clicked.Invoke();
  // An add belongs to no existing line, so it is raised with index -1: the expected text is "add"
  // followed by "-1".
  EXPECT_EQ(acts, std::vector<std::string>{"add-1"});
  EXPECT_TRUE(tab->IsPicking());
  ASSERT_EQ(tab->Picker()->Rows().size(), 1u);
  EXPECT_EQ(tab->Picker()->IdOf(tab->Picker()->Rows()[0]), "b2");
  EXPECT_EQ(tab->Picker()->Placeholder(), "Link a booking");

  // Choosing a row ends the pick and appends a line. The row's "booking_id" is stored under the
  // picker's key "bookingId", and its "booking" field fills the column of the same key.
  tab->Picker()->SetSelectedIndex(0);
  EXPECT_FALSE(tab->IsPicking());
  ASSERT_EQ(tab->Values().size(), 2u);
  EXPECT_EQ(tab->Values()[1].at("bookingId"), "b2");
  EXPECT_EQ(tab->Values()[1].at("booking"), "BK-2");

  // A refusal while the picker shows cancels the pick.
  Access::AddButton(*tab)->Clicked.Invoke();
  // Both records are linked by now, yet the pick still starts.
  EXPECT_TRUE(tab->IsPicking());
  tab->SetAddRefusal("Closed for the season.");
  EXPECT_FALSE(tab->IsPicking());
  EXPECT_TRUE(Access::AddButton(*tab)->IsVisible());
}

// A collection edited in a dialog, with a required item and an optional quantity. The dialog's
// title serves for adding; for an edit the test expects the label of the edit action instead.
std::shared_ptr<const RecordFormContract> LinesContract() {
  return std::make_shared<const RecordFormContract>(RecordFormContract::Parse(R"({
    "label": "Quote",
    "tabs": [{
      "label": "Lines", "kind": "collection", "authoring": "dialog",
      "columns": [{"key": "item", "label": "Item", "width": "1fr"}, {"key": "qty", "label": "Quantity", "width": "80px"}],
      "rowActions": [{"act": "add", "label": "Add line"}, {"act": "edit", "label": "Edit line"}, {"act": "remove", "label": "Remove"}],
      "dialog": {"title": "Add line",
                 "fields": [{"key": "item", "label": "Item", "control": "TextBox", "required": true},
                            {"key": "qty", "label": "Quantity", "control": "TextBox"}]}
    }]})"));
}

TEST(CollectionTabTest, TheLineDialogEditsAndAddsLines) {
  tirsane::testing::ControlHarness h(1280, 820);
  auto tab = Tab(LinesContract(), "Lines");
  // The tab is placed in the harness scene, where the dialogs it opens are counted later through
  // h.scene.
  h.root->AddChild(tab);
  std::vector<Line> lines{{{"item", "Bolts"}}, {{"item", "Nuts"}, {"qty", "4"}}};
  tab->Show(&lines);
  h.Frame();
  std::vector<std::int32_t> opened;
  tab->DialogOpening.Subscribe(
      [&](const std::shared_ptr<RecordForm>&, std::int32_t index) { opened.push_back(index); });

  tab->EditAt(1);
  ASSERT_NE(tab->OpenDialogView(), nullptr);
  EXPECT_EQ(tab->OpenDialogView()->Title(), "Edit line");
  EXPECT_EQ(tab->DialogRow(), 1);
  EXPECT_EQ(tab->DialogForm()->ValueOf("qty"), "4");
  // Filling the form from the line does not count as an edit.
  EXPECT_FALSE(tab->DialogForm()->Frame()->IsDirty());
  const float preferred =
      dynamic_cast<tirsane::IDialogContent&>(*tab->OpenDialogView()->Content()).PreferredHeight();
  // For a harness 820 high, the height the content asks for has to lie between 142 and 672 (820 -
  // 148).
  EXPECT_GE(preferred, 142);
  EXPECT_LE(preferred, 820 - 148);
  tab->DialogForm()->SetValue("qty", "6");
  tab->OpenDialogView()->Buttons()[1]->Clicked.Invoke();
  EXPECT_EQ(tab->Values()[1].at("qty"), "6");
  EXPECT_EQ(tab->OpenDialogView(), nullptr);
  EXPECT_TRUE(h.scene.Dialogs().empty());

  Access::AddButton(*tab)->Clicked.Invoke();
  EXPECT_EQ(tab->OpenDialogView()->Title(), "Add line");
  // -1 stands for a new line here and is also the value once no dialog is open, so OpenDialogView
  // has to be checked to tell the two apart.
  EXPECT_EQ(tab->DialogRow(), -1);
  EXPECT_EQ(tab->DialogRule(), "Item is required.");
  EXPECT_FALSE(tab->OpenDialogView()->Buttons()[1]->IsEnabled());
  // Invoking the event goes past the disabled button, so this shows that the save handler itself
  // refuses while the rule is unmet.
  tab->OpenDialogView()->Buttons()[1]->Clicked.Invoke();  // Save waits
  EXPECT_EQ(tab->Values().size(), 2u);
  tab->DialogForm()->SetValue("item", "Washers");
  tab->OpenDialogView()->Buttons()[1]->Clicked.Invoke();
  ASSERT_EQ(tab->Values().size(), 3u);
  EXPECT_EQ(tab->Values()[2].at("item"), "Washers");
  EXPECT_EQ(opened, (std::vector<std::int32_t>{1, -1}));

  // Escape closes the dialog through the scene and forgets it.
  tab->EditAt(0);
  h.Frame();
  h.Key(tirsane::Key::Escape);
  EXPECT_EQ(tab->OpenDialogView(), nullptr);
  EXPECT_EQ(tab->DialogRow(), -1);
}

TEST(CollectionTabTest, HeaderActsFollowTheRecord) {
  auto tab = Tab(Order(), "Containers");
  std::optional<std::string> customer;
  // The lambda captures customer by reference, so setting it later changes what the tab reads. The
  // three presses below run without a customer, with one, and with HeaderActEnabled answering
  // false; the second alone raises "rate".
  tab->RecordValue = [&](const std::string& key) { return key == "customerId" ? customer : std::nullopt; };
  tab->RefreshHeaderActs();
  EXPECT_FALSE(tab->HeaderActAllowed("rate"));
  std::vector<std::string> acts;
  tab->ActRequested.Subscribe([&](const std::string& act, std::int32_t) { acts.push_back(act); });
  tab->PressHeaderAct("rate");
  customer = "org-1";
  // No RefreshHeaderActs comes between setting the customer and this press, so the press has to
  // judge by the record's present value.
  tab->PressHeaderAct("rate");
  tab->HeaderActEnabled = [](const RecordFormHeaderAct&) { return false; };
  tab->PressHeaderAct("rate");
  EXPECT_EQ(acts, std::vector<std::string>{"rate"});
  EXPECT_FALSE(tab->HeaderActAllowed("nothing"));
}

}  // namespace
}  // namespace markup
